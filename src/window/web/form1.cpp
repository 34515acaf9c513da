// SPDX-License-Identifier: MIT
#include "window/web/form1.h"

#include <vector>

#include "window/layout.h"
#include "window/phone_typing.h"
#include "window/text_fit.h"
#include "window/web/page.h"

namespace window::web {

using sheet::CellId;

namespace {

int IndexOf(CellId cell) { return static_cast<int>(sheet::CellIndex(cell)); }

}  // namespace

Form1::Form1(sheet::CellSheet& sheet) : sheet_(sheet) {
  page::BindForm();
  subscription_ = sheet_.AddChangeListener([this](CellId cell) { ShowSheetText(cell); });
  // The page takes keys before its program runs: what was typed meanwhile is kept.
  for (const CellId cell : layout::TabOrder()) {
    if (!page::BoxText(IndexOf(cell)).empty()) OnBoxEdited(cell);
  }
}

std::optional<CellId> Form1::CellOf(int element) const { return sheet::CellAt(element); }

bool Form1::ShowsWholeTextOf(int element) const {
  return tip_cell_ && CellOf(element) == tip_cell_;
}

void Form1::OnBoxEdited(CellId cell) {
  const std::string typed = page::BoxText(IndexOf(cell));
  // A phone's decimal keypad may type "," for the point: the box shows the point at once. A
  // physical keyboard's comma stays a comma, read as the desktop programs read it.
  const bool keypad = typed.find(',') != std::string::npos && page::PointerIsCoarse();
  const std::string text = keypad ? WithDecimalPoints(typed) : typed;
  if (text != typed) page::ReplaceTypedText(IndexOf(cell), text);
  sheet_.SetText(cell, text);
  // The cell may have kept less than was typed (a paste past its length): show what it kept.
  ShowSheetText(cell);
}

void Form1::ShowSheetText(CellId cell) {
  page::ShowBoxText(IndexOf(cell), sheet_.GetText(cell));
  FitText(cell);
}

void Form1::FitTexts() {
  if (to_fit_.none()) return;
  std::vector<int> too_wide;
  for (int box = 0; box < sheet::kCellCount; ++box) {
    if (to_fit_.test(static_cast<std::size_t>(box))) page::SetBoxTextPixels(box, 0);
  }
  const int focused = page::FocusedBox();
  for (int box = 0; box < sheet::kCellCount; ++box) {
    if (!to_fit_.test(static_cast<std::size_t>(box)) || box == focused) continue;
    if (page::BoxTextWidth(box, 0) > page::BoxRoom(box)) too_wide.push_back(box);
  }
  to_fit_.reset();
  if (too_wide.empty()) return;
  const bool phone = page::NarrowerThan(layout::TwipsToPixels(layout::kClientWidth));
  const int floor = phone ? fit::kPhoneFloorPixels : fit::kDesktopFloorPixels;
  for (const int box : too_wide) {
    const int normal = page::BoxTextPixels(box);
    page::SetBoxTextPixels(box, normal);  // the narrower margin
    page::SetBoxTextPixels(
        box, fit::FittingPixels(normal, floor, page::BoxRoom(box),
                                [box](int pixels) { return page::BoxTextWidth(box, pixels); }));
  }
}

void Form1::ShowWholeText(CellId cell) {
  // A text that shows whole needs no help.
  if (!page::ShowWholeText(IndexOf(cell))) return HideWholeText();
  tip_cell_ = cell;
}

void Form1::HideWholeText() {
  page::HideWholeText();
  tip_cell_.reset();
}

}  // namespace window::web
