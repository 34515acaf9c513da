// SPDX-License-Identifier: MIT
#include "window/weixin/form1.h"

#include "window/layout.h"
#include "window/text_fit.h"
#include "window/weixin/box_metrics.h"
#include "window/weixin/page.h"
#include "window/weixin/page_data.h"

namespace window::weixin {

using sheet::CellId;

namespace {

constexpr int kNone = -1;

int IndexOf(CellId cell) { return static_cast<int>(sheet::CellIndex(cell)); }

}  // namespace

Form1::Form1(sheet::CellSheet& sheet) : sheet_(sheet) {
  subscription_ = sheet_.AddChangeListener([this](CellId cell) { ShowSheetText(cell); });
}

void Form1::Show() {
  shown_ = true;
  // A phone's page keeps its width: WeChat's pages turn with the phone only where the
  // package asks, and this one does not.
  window_width_ = page::WindowWidth();
  for (const CellId cell : layout::TabOrder()) ShowSheetText(cell);
}

std::optional<CellId> Form1::CellOf(int element) const { return sheet::CellAt(element); }

void Form1::OnBoxEdited(CellId cell, const std::string& text) {
  edited_ = cell;
  sheet_.SetText(cell, text);
  edited_.reset();
  if (sheet_.GetText(cell) == text) {
    typed_ahead_.set(sheet::CellIndex(cell));
  } else {
    // The one text a box being typed in is given: what its cell kept, as a result's rule
    // blanks a first "0" and a paste keeps the cell's length. The box takes it from the
    // event's answer; the page's data follows where it held another text.
    typed_ahead_.reset(sheet::CellIndex(cell));
    page::ReplaceTypedText(sheet_.GetText(cell));
    ShowSheetText(cell);
  }
}

void Form1::OnBoxFocused(CellId cell, bool select) {
  focused_ = cell;
  FitText(cell);
  page::SetNumber(data::kFocus, IndexOf(cell));
  page::SetNumber(data::kSelected, select ? IndexOf(cell) : kNone);
  if (select) {
    // The box counts its text in UTF-16 units, as JavaScript does: two for a character
    // past the first 65,536, one for every other.
    int length = 0;
    for (const char c : sheet_.GetText(cell)) {
      const auto byte = static_cast<unsigned char>(c);
      if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
    }
    page::SetNumber(data::kSelectionEnd, length);
  }
}

void Form1::OnBoxLeft(CellId cell) {
  SendTypedText(cell);
  if (focused_ != cell) return;
  focused_.reset();
  FitText(cell);
  page::SetNumber(data::kFocus, kNone);
  page::SetNumber(data::kSelected, kNone);
}

void Form1::ShowWholeText(CellId cell) {
  const std::string& text = sheet_.GetText(cell);
  if (text.empty()) return HideWholeText();
  tip_cell_ = cell;
  page::SetText(data::kTip, text);
  page::SetNumber(data::kTipCell, IndexOf(cell));
}

void Form1::HideWholeText() {
  if (!tip_cell_) return;
  tip_cell_.reset();
  page::SetText(data::kTip, "");
}

void Form1::ShowSheetText(CellId cell) {
  if (!shown_ || edited_ == cell) return;  // Show sends every text; the box shows its edit
  typed_ahead_.reset(sheet::CellIndex(cell));
  page::SetText(data::TextKey(sheet::CellIndex(cell)), sheet_.GetText(cell));
  FitText(cell);
  if (tip_cell_ == cell) ShowWholeText(cell);
}

void Form1::FitText(CellId cell) {
  const std::string& text = sheet_.GetText(cell);
  const double box =
      layout::NarrowBoxPlacement(cell).twips.width * RpxPerTwip() * window_width_ / kScreenRpx;
  const auto room = [box](int padding) { return box - 2 * (kBoxBorderPixels + padding); };
  const auto width = [&text](int pixels) { return fit::BoundWidth(text, pixels); };
  const int normal = layout::kPhoneBoxTextPixels;
  std::string style;  // the stylesheet's
  if (focused_ != cell && width(normal) > room(kBoxPaddingPixels)) {
    style = "font-size:" +
            std::to_string(fit::FittingPixels(normal, fit::kPhoneFloorPixels,
                                              room(kFittedPaddingPixels), width)) +
            "px;padding:0 " + std::to_string(kFittedPaddingPixels) + "px";
  }
  page::SetText(data::StyleKey(sheet::CellIndex(cell)), style);
}

void Form1::SendTypedText(CellId cell) {
  const std::size_t index = sheet::CellIndex(cell);
  if (!typed_ahead_.test(index)) return;
  typed_ahead_.reset(index);
  page::SetText(data::TextKey(index), sheet_.GetText(cell));
}

void Form1::BringDataLevel() {
  if (typed_ahead_.none()) return;
  for (const CellId cell : layout::TabOrder()) SendTypedText(cell);
  Update();
}

void Form1::Update() {
  if (shown_) page::Update();
}

}  // namespace window::weixin
