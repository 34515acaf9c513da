// SPDX-License-Identifier: MIT
#include "window/arrival_click.h"

#include <gtest/gtest.h>

namespace {

using window::ArrivalClick;

TEST(ArrivalClick, SelectsWhenTheArrivingPressEndsAsAClickNotADrag) {
  const struct {
    const char* name;
    ArrivalClick::Point release;
    bool selects;
  } cases[] = {
      {"released where pressed", {100, 50}, true},
      {"moved 4 px right, the drag distance", {104, 50}, true},
      {"moved 4 px up and left", {96, 46}, true},
      {"moved 4.5 px down", {100, 54.5}, false},
      {"dragged 30 px left", {70, 50}, false},
  };
  for (const auto& c : cases) {
    ArrivalClick arrival;
    arrival.Arrived({100, 50});
    EXPECT_TRUE(arrival.Waiting()) << c.name;
    EXPECT_EQ(arrival.Released(c.release, 4), c.selects) << c.name;
    EXPECT_FALSE(arrival.Waiting()) << c.name;
    EXPECT_FALSE(arrival.Released(c.release, 4)) << c.name << ", released again";
  }
}

TEST(ArrivalClick, AReleaseWithNoArrivingPressOrOneForgottenSelectsNothing) {
  ArrivalClick arrival;
  EXPECT_FALSE(arrival.Released({0, 0}, 4));
  arrival.Arrived({0, 0});
  arrival.Forget();
  EXPECT_FALSE(arrival.Released({0, 0}, 4));
}

}  // namespace
