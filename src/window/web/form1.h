// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_WEB_FORM1_H_
#define VELMORA_WINDOW_WEB_FORM1_H_

#include <bitset>
#include <optional>

#include "sheet/cell_sheet.h"

namespace window::web {

// The page's one form: the 58 cell boxes (<input>), the labels and the clear button
// (<button>) that the page already holds (markup.h), in the element with id "Form1". Each
// box shows its cell and turns the user's edits into SetText; the page keeps no copy of the
// cells.
class Form1 {
 public:
  // Binds to `sheet`, which must outlive the form; texts typed before are its first.
  explicit Form1(sheet::CellSheet& sheet);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // The cell whose box `element` (a page::Target or a cell's index) is, if it is one.
  std::optional<sheet::CellId> CellOf(int element) const;

  // The user changed the box's text: it becomes its cell's text, with a comma typed as a
  // decimal point.
  void OnBoxEdited(sheet::CellId cell);
  // The box's text is to be drawn whole, smaller where it is too wide, unless it is being
  // typed in: its text changed, the box took or left the focus, or the page its size. The
  // boxes are fitted together once the event is handled (FitTexts): all the page's changes
  // first, then what it lays out, so it lays itself out once, not once a box.
  void FitText(sheet::CellId cell) { to_fit_.set(sheet::CellIndex(cell)); }
  void FitAllTexts() { to_fit_.set(); }
  void FitTexts();
  // Shows the box's whole text under it, when it does not fit, until HideWholeText.
  void ShowWholeText(sheet::CellId cell);
  void HideWholeText();
  // Whether the whole text shown is that of the box `element`.
  bool ShowsWholeTextOf(int element) const;

 private:
  void ShowSheetText(sheet::CellId cell);

  sheet::CellSheet& sheet_;
  std::optional<sheet::CellId> tip_cell_;  // whose text the tip shows
  std::bitset<sheet::kCellCount> to_fit_;  // by the cell's index
  // Last, so the sheet stops telling the form before anything else of it goes.
  sheet::CellSheet::Subscription subscription_;
};

}  // namespace window::web

#endif  // VELMORA_WINDOW_WEB_FORM1_H_
