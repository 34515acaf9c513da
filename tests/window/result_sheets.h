// SPDX-License-Identifier: MIT
#ifndef VELMORA_TESTS_WINDOW_RESULT_SHEETS_H_
#define VELMORA_TESTS_WINDOW_RESULT_SHEETS_H_

#include <string>
#include <string_view>
#include <vector>

#include "result_sheets_text.h"

// The sheets of tests/window/result_sheets.txt, which every front-end's tests read.
namespace velmora_test {

struct ResultSheet {
  std::string name, total;
  std::vector<std::string> rows;  // "length width thickness pieces price"
};

// Only spaces are stripped, not tabs; empty or all-space input gives "". For example, "  4 200 "
// becomes "4 200".
inline std::string Trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return "";
  return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // For the last part, end is npos, so substr takes the rest of the text. A trailing separator
  // yields a final empty part: Split("a;b;", ';') gives "a", "b" and "".
  for (std::size_t at = 0;;) {
    const auto end = text.find(separator, at);
    parts.push_back(Trimmed(text.substr(at, end - at)));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

inline std::vector<ResultSheet> ResultSheets() {
  std::vector<ResultSheet> sheets;
  for (const std::string& line : Split(kResultSheetsText, '\n')) {
    // Blank lines and '#' lines are skipped. Any other line needs three '|' fields (name, total
    // and ';'-separated rows), or at() throws std::out_of_range.
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = Split(line, '|');
    sheets.push_back({fields.at(0), fields.at(1), Split(fields.at(2), ';')});
  }
  return sheets;
}

}  // namespace velmora_test

#endif  // VELMORA_TESTS_WINDOW_RESULT_SHEETS_H_
