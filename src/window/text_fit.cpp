// SPDX-License-Identifier: MIT
#include "window/text_fit.h"

namespace window::fit {

int FittingPixels(int normal, int floor, double room, const std::function<double(int)>& width_at) {
  int pixels = normal;
  // A text's width grows with its size, but hinting makes the steps uneven: each size is
  // measured, not scaled from another.
  while (pixels > floor && width_at(pixels) > room) --pixels;
  return pixels;
}

double BoundWidth(std::string_view text, int pixels) {
  int characters = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // not a continuation
  }
  return characters * kDigitAdvanceBound * pixels;
}

}  // namespace window::fit
