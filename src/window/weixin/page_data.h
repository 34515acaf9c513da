// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_WEIXIN_PAGE_DATA_H_
#define VELMORA_WINDOW_WEIXIN_PAGE_DATA_H_

#include <string>
#include <string_view>

// The page's data, which its WXML binds (markup.h) and the form sets (form1.h).
namespace window::weixin::data {

// Each box's text, under this prefix and its cell's index: "v0" … "v57".
inline constexpr std::string_view kTextPrefix = "v";
inline std::string TextKey(std::size_t cell_index) {
  return std::string(kTextPrefix) + std::to_string(cell_index);
}

// Each box's own style: its text's size and inner margin where it is drawn smaller to show
// whole, else empty: "s0" … "s57".
inline constexpr std::string_view kStylePrefix = "s";
inline std::string StyleKey(std::size_t cell_index) {
  return std::string(kStylePrefix) + std::to_string(cell_index);
}

// The index of the box the program gives the keyboard focus at start, until that box is left
// (then -1): the user moves the focus from then on, and the page never follows it.
inline constexpr std::string_view kFocus = "focus";
// The whole number shown under a box, empty when none is shown, and that box's index.
inline constexpr std::string_view kTip = "tip";
inline constexpr std::string_view kTipCell = "tipCell";

// The attribute naming the cell a box shows, by its index; events carry it in their dataset.
inline constexpr std::string_view kCellAttribute = "cell";
// The id of the clear button, which events carry as their element's id.
inline constexpr std::string_view kButtonId = "Command1";

}  // namespace window::weixin::data

#endif  // VELMORA_WINDOW_WEIXIN_PAGE_DATA_H_
