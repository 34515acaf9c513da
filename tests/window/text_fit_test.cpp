// SPDX-License-Identifier: MIT
#include "window/text_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using window::fit::BoundWidth;
using window::fit::FittingPixels;

// A text 12 characters long whose width is measured as a platform would: half its size a
// character, with the steps hinting makes uneven (13 pixels draws as wide as 14).
double Measured(int pixels) { return 12 * (pixels == 13 ? 14 : pixels) / 2.0; }

TEST(FittingPixels, KeepsTheNormalSizeWhereItFitsElseTheLargestThatFitsDownToTheFloor) {
  const struct {
    const char* name;
    int normal, floor;
    double room;
    int want;
  } cases[] = {
      {"fits at its size", 14, 9, 84, 14},
      {"one size smaller", 14, 9, 83, 12},  // 13 is measured, and draws too wide
      {"exactly at a size", 14, 9, 72, 12},
      {"only the floor", 14, 9, 54, 9},
      {"wider than the floor allows: the floor", 14, 9, 10, 9},
      {"a phone's sizes", 16, 12, 75, 12},
      {"a box's normal size under the floor stays", 8, 9, 10, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FittingPixels(c.normal, c.floor, c.room, Measured), c.want);
  }
}

TEST(FittingPixels, MeasuresEachSizeOnceFromTheNormalDown) {
  std::vector<int> measured;
  FittingPixels(16, 12, 1, [&](int pixels) {
    measured.push_back(pixels);
    return 100.0;
  });
  EXPECT_EQ(measured, std::vector<int>({16, 15, 14, 13}));
}

// The bound grows with the characters a text has, whatever their bytes, and its size.
TEST(BoundWidth, CountsCharactersNotBytes) {
  EXPECT_DOUBLE_EQ(BoundWidth("数9", 10), BoundWidth("99", 10));
  EXPECT_DOUBLE_EQ(BoundWidth("", 16), 0);
  EXPECT_LT(BoundWidth("999999.99", 12), BoundWidth("9999999.9999", 12));
  EXPECT_LT(BoundWidth("9999999.9999", 12), BoundWidth("9999999.9999", 16));
}

}  // namespace
