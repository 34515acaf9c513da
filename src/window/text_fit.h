// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_TEXT_FIT_H_
#define VELMORA_WINDOW_TEXT_FIT_H_

#include <functional>
#include <string_view>

// A box that is not being typed in shows its whole text: where the text is wider than the
// box at the box's own size, the box draws it smaller in the same face, just small enough
// to fit, never below a floor. A number with a digit cut off would read as another number.
namespace window::fit {

// The least size of a box's digits, in pixels: on the desktop (the window at its design's
// size, in Linux, Windows and the browser), and on a phone (CSS pixels).
inline constexpr int kDesktopFloorPixels = 9;
inline constexpr int kPhoneFloorPixels = 12;

// The size, in whole pixels from `normal` down to `floor`, at which a text shows whole in
// `room` pixels: `normal` where it fits, else the largest size at which it fits, else
// `floor`, where it shows its beginning. `width_at(pixels)` is the text's width as the
// platform draws it at that size.
int FittingPixels(int normal, int floor, double room, const std::function<double(int)>& width_at);

// Where a platform cannot measure text (WeChat's logic layer), the width of `text` at
// `pixels` is held under a bound: every character as wide as the widest digit of the Song
// faces that stand in for "宋体" on phones, and of their Latin companions.
inline constexpr double kDigitAdvanceBound = 0.6;  // of the size
double BoundWidth(std::string_view text, int pixels);

}  // namespace window::fit

#endif  // VELMORA_WINDOW_TEXT_FIT_H_
