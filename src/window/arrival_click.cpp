// SPDX-License-Identifier: MIT
#include "window/arrival_click.h"

#include <cmath>

namespace window {

bool ArrivalClick::Released(Point at, double drag_pixels) {
  if (!press_) return false;
  const Point press = *press_;
  press_.reset();
  return std::abs(at.x - press.x) <= drag_pixels && std::abs(at.y - press.y) <= drag_pixels;
}

}  // namespace window
