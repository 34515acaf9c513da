// SPDX-License-Identifier: MIT
#include "window/weixin/form1.h"

#include "window/layout.h"
#include "window/phone_typing.h"
#include "window/text_fit.h"
#include "window/weixin/box_metrics.h"
#include "window/weixin/page.h"
#include "window/weixin/page_data.h"

namespace window::weixin {

using sheet::CellId;

namespace {

int IndexOf(CellId cell) { return static_cast<int>(sheet::CellIndex(cell)); }

constexpr CellId kFirstBox{sheet::Column::Text1, 0};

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

void Form1::FocusFirstBox() {
  page::SetNumber(data::kFocus, IndexOf(kFirstBox));
  holds_first_focus_ = true;
}

void Form1::OnBoxFocused(CellId cell, bool arrived_from_another_column) {
  focused_ = cell;
  focused_text_ = sheet_.GetText(cell);
  // Nothing goes back to the box: WeChat selects a text only where it set the focus itself,
  // and a focus sent now would reach the view after the user had moved on. The first key
  // replaces the text here instead (OnBoxEdited).
  arrival_text_.reset();
  if (arrived_from_another_column) arrival_text_ = focused_text_;
  FitText(cell);
}

void Form1::OnBoxEdited(CellId cell, const std::string& typed) {
  std::string text = WithDecimalPoints(typed);
  if (arrival_text_ && focused_ == cell) text = FirstKeyOverArrival(*arrival_text_, text);
  arrival_text_.reset();
  edited_ = cell;
  sheet_.SetText(cell, text);
  edited_.reset();
  const std::string& kept = sheet_.GetText(cell);
  if (focused_ == cell) focused_text_ = kept;
  if (kept == typed) {
    typed_ahead_.set(sheet::CellIndex(cell));
  } else {
    // The one text a box being typed in is given: what its cell took in place of what was
    // typed. The box takes it from the event's answer; the page's data follows where it
    // held another text.
    typed_ahead_.reset(sheet::CellIndex(cell));
    page::ReplaceTypedText(kept);
    ShowSheetText(cell);
  }
}

bool Form1::OnBoxLeft(CellId cell, const std::optional<std::string>& shown) {
  // What the box shows, as the program last heard: its events', or its cell's.
  const std::string known = focused_ == cell ? focused_text_ : sheet_.GetText(cell);
  if (focused_ == cell) {
    focused_.reset();
    arrival_text_.reset();
  }
  if (holds_first_focus_ && cell == kFirstBox) {
    holds_first_focus_ = false;
    page::SetNumber(data::kFocus, -1);
  }
  const bool taken = shown && *shown != known;
  if (taken) {
    // The page's data first learns what the box shows: where the cell keeps another text (a
    // result blanked), that text would otherwise be no change to the data, and the box
    // would go on showing what it brought.
    page::SetText(data::TextKey(sheet::CellIndex(cell)), *shown);
    Update();
    sheet_.SetText(cell, WithDecimalPoints(*shown));
    ShowSheetText(cell);
  }
  SendTypedText(cell);
  FitText(cell);
  return taken;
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
  if (arrival_text_ && focused_ == cell) arrival_text_ = sheet_.GetText(cell);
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
  // The texts of this event too: a box left sends its own, which a pass that empties it
  // again in the same setData would cancel, leaving the view with what was typed.
  for (const CellId cell : layout::TabOrder()) SendTypedText(cell);
  Update();
}

void Form1::Update() {
  if (shown_) page::Update();
}

}  // namespace window::weixin
