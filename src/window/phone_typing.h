// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_PHONE_TYPING_H_
#define VELMORA_WINDOW_PHONE_TYPING_H_

#include <string>
#include <string_view>

// What a phone's box takes of what its keyboard typed into it.
namespace window {

// `typed` with every "," a "." : a phone whose region writes decimals with a comma shows a
// decimal keypad with "," and no ".".
std::string WithDecimalPoints(std::string_view typed);

// What a box arrived in from another column holds after its first edit, `typed`, where its
// old text `arrived` may or may not have been selected (WeChat selects only where it set
// the focus itself). A phone sends one edit a key: the old text with one character more is
// that key typed over the selection, and gives the character alone; with one character
// less, a deletion of the selection, and gives nothing. Any other text (a paste, the old
// text selected and typed over) is taken as it comes.
std::string FirstKeyOverArrival(std::string_view arrived, std::string_view typed);

}  // namespace window

#endif  // VELMORA_WINDOW_PHONE_TYPING_H_
