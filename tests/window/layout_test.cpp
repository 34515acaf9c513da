// SPDX-License-Identifier: MIT
#include "window/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

using sheet::CellId;
using sheet::Column;
using window::layout::TabOrder;

TEST(Pixels, RoundTwipsAndPointsToTheNearestPixelAtTheWindowsDpi) {
  using window::layout::PointsToPixels;
  using window::layout::TwipsToPixels;
  const struct {
    const char* name;
    int got, want;
  } cases[] = {
      {"7 twips at 96", TwipsToPixels(7), 0},
      {"8 twips at 96", TwipsToPixels(8), 1},
      {"client width at 96", TwipsToPixels(8235), 549},
      {"client height at 96", TwipsToPixels(5385), 359},
      {"client width at 144, a half up", TwipsToPixels(8235, 144), 824},
      {"client height at 144, a half up", TwipsToPixels(5385, 144), 539},
      {"a row step at 120", TwipsToPixels(360, 120), 30},
      {"box font at 96", PointsToPixels(10.5), 14},
      {"title at 96", PointsToPixels(21.75), 29},
      {"labels at 96", PointsToPixels(9), 12},
      {"box font at 144", PointsToPixels(10.5, 144), 21},
      {"title at 144, a half up", PointsToPixels(21.75, 144), 44},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.want);
  }
}

TEST(TabOrder, GoesAcrossEachRowsInputsThenDownTheResultsThenTheTotals) {
  const std::vector<CellId> order = TabOrder();
  ASSERT_EQ(order.size(), std::size_t{sheet::kCellCount});
  const struct {
    const char* name;
    int position;
    CellId cell;
  } cases[] = {
      {"the start box", 0, {Column::Text1, 0}},
      {"unit price skips the volume", 4, {Column::Text6, 0}},
      {"row 2 after row 1's price", 5, {Column::Text1, 1}},
      {"the last input", 39, {Column::Text6, 7}},
      {"the first volume after it", 40, {Column::Text5, 0}},
      {"its amount", 41, {Column::Text7, 0}},
      {"the last amount", 55, {Column::Text7, 7}},
      {"total volume", 56, {Column::Text8}},
      {"total amount", 57, {Column::Text9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(order[static_cast<std::size_t>(c.position)], c.cell);
  }
  for (std::size_t index = 0; index < order.size(); ++index) {
    EXPECT_EQ(std::count(order.begin(), order.end(), order[index]), 1) << "position " << index;
  }
}

TEST(AccessibleName, NamesEachBoxByItsHeadingAndRow) {
  const struct {
    CellId cell;
    const char* name;
  } cases[] = {
      {{Column::Text1, 0}, "长 第1行"},   {{Column::Text4, 3}, "件 第4行"},
      {{Column::Text5, 7}, "材积 第8行"}, {{Column::Text6, 1}, "单价 第2行"},
      {{Column::Text7, 4}, "金额 第5行"}, {{Column::Text8}, "合计材积"},
      {{Column::Text9}, "合计金额"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(window::layout::AccessibleName(c.cell), c.name);
  }
}

TEST(AccessibleName, RefusesACellThatDoesNotExist) {
  EXPECT_THROW(window::layout::AccessibleName({Column::Text1, 8}), std::out_of_range);
  EXPECT_THROW(window::layout::AccessibleName({Column::Text8, 1}), std::out_of_range);
}

// On a phone the grid keeps its rows at the screen's edge, its inputs narrower and its results
// wider, its last four rows 840 twips lower under a band; the totals take the width under the grid;
// what stood right of it stacks under the totals, 105 twips apart, texts as wide as the grid (5535
// twips). The nine rows (eight and the totals) that may stretch for a finger are counted above and
// inside each.
TEST(NarrowPlacement, RearrangesTheGridAndStacksTheRestUnderIt) {
  using window::layout::kLabels;
  using window::layout::NarrowPlace;
  const auto label = [](std::string_view name, int index) {
    return window::layout::NarrowLabelPlacement(
        *std::find_if(kLabels.begin(), kLabels.end(),
                      [&](const auto& l) { return l.name == name && l.index == index; }));
  };
  const struct {
    const char* name;
    NarrowPlace got;
    std::vector<int> want;  // left, top, width, height, rows above, rows inside
  } cases[] = {
      {"first length box",
       window::layout::NarrowBoxPlacement({Column::Text1, 0}),
       {0, 1200, 615, 375, 0, 1}},
      {"last price box",
       window::layout::NarrowBoxPlacement({Column::Text6, 7}),
       {3570, 4560, 615, 375, 7, 1}},
      {"last length box above the band",
       window::layout::NarrowBoxPlacement({Column::Text1, 3}),
       {0, 2280, 615, 375, 3, 1}},
      {"first length box under the band",
       window::layout::NarrowBoxPlacement({Column::Text1, 4}),
       {0, 3480, 615, 375, 4, 1}},
      {"a volume box",
       window::layout::NarrowBoxPlacement({Column::Text5, 2}),
       {2400, 1920, 1185, 375, 2, 1}},
      {"total amount",
       window::layout::NarrowBoxPlacement({Column::Text9}),
       {2880, 5040, 2655, 375, 8, 1}},
      {"totals label", label("Label3", -1), {120, 5160, 495, 375, 8, 1}},
      {"title", label("Label2", -1), {1800, 120, 3135, 705, 0, 0}},
      {"the amount's heading", label("Label1", 1), {4605, 840, 495, 255, 0, 0}},
      {"units note", label("Label5", -1), {0, 5520, 5535, 255, 9, 0}},
      {"clear button", window::layout::NarrowButtonPlacement(), {0, 5880, 975, 495, 9, 0}},
      {"instructions", label("Label4", -1), {0, 6480, 5535, 3015, 9, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::vector<int>({c.got.twips.left, c.got.twips.top, c.got.twips.width,
                                c.got.twips.height, c.got.rows_above, c.got.rows_inside}),
              c.want);
  }
  const auto form = window::layout::NarrowForm();
  EXPECT_EQ(std::vector<int>({form.twips.width, form.twips.height, form.rows_inside}),
            std::vector<int>({5535, 6480 + 3015, 9}));
}

// On a phone, the grid's columns keep their order, share one border line with their
// neighbours and stay inside the grid's width.
TEST(NarrowColumns, TouchInTheDesignsOrderWithinTheGrid) {
  using window::layout::kNarrowColumns;
  constexpr int kBorder = 15;
  for (std::size_t i = 1; i < kNarrowColumns.size(); ++i) {
    SCOPED_TRACE(ColumnName(kNarrowColumns[i].column));
    const auto& before = kNarrowColumns[i - 1];
    const auto& column = kNarrowColumns[i];
    EXPECT_LE(column.left + column.width, window::layout::kGridRight - window::layout::kGridLeft);
    if (column.column == Column::Text8) continue;  // the totals' row starts anew
    EXPECT_EQ(column.left, before.left + before.width - kBorder);
  }
}

}  // namespace
