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

// What a box arrived in from another column holds after its first edit, `typed`, where
// `arrived` is the text it showed just before (WeChat shows no selection where the user put
// the focus). As a selection of the whole text would have it: characters inserted at one
// place (a key, an input method's commit, a paste) replace the text; characters removed at
// one place empty the box; anything else is taken as it comes.
std::string FirstKeyOverArrival(std::string_view arrived, std::string_view typed);

}  // namespace window

#endif  // VELMORA_WINDOW_PHONE_TYPING_H_
