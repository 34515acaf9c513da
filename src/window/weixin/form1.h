// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_WEIXIN_FORM1_H_
#define VELMORA_WINDOW_WEIXIN_FORM1_H_

#include <bitset>
#include <optional>
#include <string>

#include "sheet/cell_sheet.h"

namespace window::weixin {

// The mini program's one page as the form: its WXML (markup.h) binds each box to the page's
// data, and the form sets that data from the sheet. The user's edits become SetText; what
// changes meanwhile goes to the page in one setData once the event is handled, after the
// typed texts the page's data lacks, where a pass or a clear needs them (BringDataLevel). No
// copy of the cells is kept.
//
// WeChat runs the page's view apart from this program: a value sent to the box being typed
// in arrives after the next key and puts an older text back. So a box's typing is never
// sent back to it; the page's data catches up once the box is left, or before the sheet
// changes its texts (BringDataLevel).
class Form1 {
 public:
  // Binds to `sheet`, which must outlive the form.
  explicit Form1(sheet::CellSheet& sheet);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // The page has started: it shows the form, from every cell's text on.
  void Show();

  // The cell of the box whose index is `element`, if it is one (-1 is none).
  std::optional<sheet::CellId> CellOf(int element) const;

  // Gives the first box the focus, as the page starts: the one focus the program sets. It
  // is let go once that box is left: WeChat gives the keyboard back to a box whose focus
  // stays set whenever the page's data is set again.
  void FocusFirstBox();
  // The box has the keyboard focus, which the user put there; `arrived_from_another_column`
  // when the focus rule selects its text, so the first key typed replaces it.
  void OnBoxFocused(sheet::CellId cell, bool arrived_from_another_column);
  // The box the user types in now holds `typed`: what its cell takes of it becomes its text.
  // The box already shows it, unless the cell took another text (a comma typed as a point,
  // the first key over an arrival, a paste past its length), which the box is given.
  void OnBoxEdited(sheet::CellId cell, const std::string& typed);
  // The box has lost the keyboard focus, showing `shown` where the event tells it. A text
  // it shows that no input event brought (an input method that commits as the box is left)
  // becomes its cell's text; true if it did.
  bool OnBoxLeft(sheet::CellId cell, const std::optional<std::string>& shown);
  std::optional<sheet::CellId> FocusedCell() const { return focused_; }
  // Shows the box's whole number under it, until HideWholeText.
  void ShowWholeText(sheet::CellId cell);
  void HideWholeText();
  bool ShowsWholeTextOf(sheet::CellId cell) const { return tip_cell_ == cell; }

  // Sends the page's data the texts typed since it last had them, with whatever this event
  // has set so far, in a setData of their own:
  // WeChat's view compares a new value with its data, not with what the box shows, so a
  // clear would leave a typed "4" where its data still holds "".
  void BringDataLevel();

  // Sends what changed since the last call to the page, in one setData.
  void Update();

 private:
  void ShowSheetText(sheet::CellId cell);
  // Sends the box's typed text to the page's data, if the data has yet to have it.
  void SendTypedText(sheet::CellId cell);
  // Draws the box's text whole, smaller where it is too wide, unless it is being typed in.
  // WeChat measures no text for its logic: the width is held under the digits' bound.
  void FitText(sheet::CellId cell);

  sheet::CellSheet& sheet_;
  bool shown_ = false;
  double window_width_ = 0;  // in pixels
  std::optional<sheet::CellId> focused_;
  // The text the focused box shows, as its events told it; and, from its arrival from
  // another column until its first edit, the text it shows, the program's writes included.
  std::string focused_text_;
  std::optional<std::string> arrival_text_;
  bool holds_first_focus_ = false;
  std::optional<sheet::CellId> tip_cell_;
  std::optional<sheet::CellId> edited_;  // while its edit becomes its cell's text
  // The boxes showing a typed text the page's data has yet to have, by the cell's index.
  std::bitset<sheet::kCellCount> typed_ahead_;
  // Last, so the sheet stops telling the form before anything else of it goes.
  sheet::CellSheet::Subscription subscription_;
};

}  // namespace window::weixin

#endif  // VELMORA_WINDOW_WEIXIN_FORM1_H_
