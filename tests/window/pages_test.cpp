// SPDX-License-Identifier: MIT
// What the page writer writes for the browser page and the mini program.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "window/layout.h"
#include "window/page_text.h"
#include "window/web/markup.h"
#include "window/web/style.h"
#include "window/weixin/markup.h"
#include "window/weixin/style.h"

namespace {

using namespace std::string_view_literals;

TEST(Escaped, WritesTheFiveMarkupCharactersSafelyAndKeepsEveryOther) {
  const struct {
    std::string_view text, want;
  } cases[] = {
      {"", ""},
      {"a<b>c", "a&lt;b&gt;c"},
      {"R&D \"x\"", "R&amp;D &quot;x&quot;"},
      {"&amp;", "&amp;amp;"},
      {"长 第1行", "长 第1行"},
  };
  for (const auto& c : cases) EXPECT_EQ(window::page::Escaped(c.text), c.want) << c.text;
}

TEST(JsonString, EscapesQuotesBackslashesControlsAndJavaScriptsLineEnds) {
  const struct {
    const char* name;
    std::string_view text, want;
  } cases[] = {
      {"empty", "", R"("")"},
      {"plain", "Velmora", R"("Velmora")"},
      {"quote", R"(a"b)", R"("a\"b")"},
      {"backslash", R"(a\b)", R"("a\\b")"},
      {"line feed", "1\n2", R"("1\u000a2")"},
      {"NUL",
       "1\0"
       "2"sv,
       R"("1\u00002")"},
      {"unit separator", "\x1f", R"("\u001f")"},
      {"line separator", "a\u2028b", R"("a\u2028b")"},
      {"paragraph separator", "\u2029", R"("\u2029")"},
      {"another character of that block", "\u2026", "\"\u2026\""},
      {"Chinese", "请升级微信", "\"请升级微信\""},
      {"a separator's start, cut", "\xE2\x80", "\"\xE2\x80\""},
  };
  for (const auto& c : cases) EXPECT_EQ(window::page::JsonString(c.text), c.want) << c.name;
}

// Each writer's markup holds every box once, named as on the desktop, in the Tab order.
TEST(Markup, HoldsEveryBoxOnceByItsNameInTheTabOrder) {
  const struct {
    const char* name;
    std::string markup;
  } cases[] = {
      {"the page's form", window::web::FormMarkup()},
      {"the mini program's WXML", window::weixin::PageMarkup()},
  };
  for (const auto& c : cases) {
    std::size_t boxes = 0;
    for (std::size_t at = c.markup.find("<input"); at != std::string::npos;
         at = c.markup.find("<input", at + 1)) {
      ++boxes;
    }
    EXPECT_EQ(boxes, sheet::kCellCount) << c.name;
    std::size_t last = 0;
    for (const sheet::CellId cell : window::layout::TabOrder()) {
      const std::string label =
          window::page::Attribute("aria-label", window::layout::AccessibleName(cell));
      const std::size_t at = c.markup.find(label);
      ASSERT_NE(at, std::string::npos) << c.name << ": " << label;
      EXPECT_GT(at, last) << c.name << ": " << label;
      EXPECT_EQ(c.markup.find(label, at + 1), std::string::npos) << c.name << ": " << label;
      last = at;
    }
  }
}

TEST(StyleSheet, EveryRuleIsClosed) {
  const struct {
    const char* name;
    std::string sheet;
  } cases[] = {
      {"the page's", window::web::StyleSheet()},
      {"the mini program's", window::weixin::PageStyle()},
  };
  for (const auto& c : cases) {
    int depth = 0;
    for (const char ch : c.sheet) {
      depth += ch == '{' ? 1 : ch == '}' ? -1 : 0;
      ASSERT_GE(depth, 0) << c.name;
    }
    EXPECT_EQ(depth, 0) << c.name;
  }
}

}  // namespace
