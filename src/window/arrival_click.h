// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_ARRIVAL_CLICK_H_
#define VELMORA_WINDOW_ARRIVAL_CLICK_H_

#include <optional>

namespace window {

// Browsers tell no drag distance of their own: Windows' default, in CSS pixels either way.
inline constexpr int kDefaultDragPixels = 4;

// When the focus rule selects a box's text that a mouse press brought the focus to. The press
// still holds the mouse, and its moves would drag the selection's end: the whole text is
// selected once the click ends, and only if it was a click. Hands move a pixel or two while
// clicking; a longer move is a drag, which keeps what it selected.
class ArrivalClick {
 public:
  struct Point {
    double x = 0;
    double y = 0;
  };

  // The focus rule chose to select the box's text, which a press at `at` brought the focus to.
  void Arrived(Point at) { press_ = at; }
  // The click ended at `at`: true when the whole text is to be selected now. A move of up to
  // `drag_pixels` either way, the platform's own drag distance, is still a click.
  bool Released(Point at, double drag_pixels);
  // The press no longer waits: the focus left, or the box's menu selects it at once.
  void Forget() { press_.reset(); }
  bool Waiting() const { return press_.has_value(); }

 private:
  std::optional<Point> press_;
};

}  // namespace window

#endif  // VELMORA_WINDOW_ARRIVAL_CLICK_H_
