// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_WEIXIN_BOX_METRICS_H_
#define VELMORA_WINDOW_WEIXIN_BOX_METRICS_H_

#include "window/layout.h"

// The page's scale and its boxes' edges, which its stylesheet draws (style.h) and its form
// fits each box's text into (form1.h).
namespace window::weixin {

// WeChat's screen is 750 rpx wide, whatever its pixels.
inline constexpr double kScreenRpx = 750;
// The form's margin either side, as the web page's on a phone.
inline constexpr double kMarginRpx = 8;

inline double RpxPerTwip() {
  return (kScreenRpx - 2 * kMarginRpx) / layout::NarrowForm().twips.width;
}

// A box's border and its inner margin either side, in pixels; a text drawn smaller keeps a
// narrower margin.
inline constexpr int kBoxBorderPixels = 1;
inline constexpr int kBoxPaddingPixels = 2;
inline constexpr int kFittedPaddingPixels = 1;

}  // namespace window::weixin

#endif  // VELMORA_WINDOW_WEIXIN_BOX_METRICS_H_
