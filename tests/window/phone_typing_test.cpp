// SPDX-License-Identifier: MIT
#include "window/phone_typing.h"

#include <gtest/gtest.h>

namespace {

TEST(WithDecimalPoints, TypesACommaAsAPoint) {
  EXPECT_EQ(window::WithDecimalPoints("2,5"), "2.5");
  EXPECT_EQ(window::WithDecimalPoints("1,2,3"), "1.2.3");
  EXPECT_EQ(window::WithDecimalPoints("长 4"), "长 4");
}

TEST(FirstKeyOverArrival, ReplacesTheTextAsASelectionOfItWould) {
  const struct {
    const char* name;
    const char* arrived;
    const char* typed;
    const char* kept;
  } cases[] = {
      {"a key after the text", "4", "46", "6"},
      {"a key before it", "0.4000", "70.4000", "7"},
      {"a key inside it", "1500", "15800", "8"},
      {"the same digit again", "44", "444", "4"},
      {"a key into an empty box", "", "3", "3"},
      {"a character of more than one byte", "12", "12长", "长"},
      {"after a character of more than one byte", "长", "长5", "5"},
      {"before one that shares its lead byte", "a长", "a閑长", "閑"},
      {"two characters from an input method", "1500", "150012", "12"},
      {"a paste inside it", "4", "2.754", "2.75"},
      {"a deletion", "1500", "150", ""},
      {"a deletion inside it", "1500", "100", ""},
      {"two characters taken away", "1500", "15", ""},
      {"the phone selected, and the key replaced", "1500", "6", "6"},
      {"a paste over the selection", "1500", "2.75", "2.75"},
      {"no change", "1500", "1500", "1500"},
      {"one character changed", "1500", "1600", "1600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(window::FirstKeyOverArrival(c.arrived, c.typed), c.kept);
  }
}

}  // namespace
