// SPDX-License-Identifier: MIT
#include "window/phone_typing.h"

#include <algorithm>
#include <optional>

namespace window {
namespace {

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The characters (UTF-8) that `longer` holds at one place where `shorter` holds none, if
// that is all they differ by.
std::optional<std::string_view> RunInserted(std::string_view shorter, std::string_view longer) {
  if (longer.size() <= shorter.size()) return std::nullopt;
  std::size_t at = static_cast<std::size_t>(
      std::mismatch(shorter.begin(), shorter.end(), longer.begin()).first - shorter.begin());
  while (at > 0 && !StartsCharacter(longer[at])) --at;
  const std::size_t size = longer.size() - shorter.size();
  if (longer.substr(at + size) != shorter.substr(at)) return std::nullopt;
  return longer.substr(at, size);
}

}  // namespace

std::string WithDecimalPoints(std::string_view typed) {
  std::string text(typed);
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

std::string FirstKeyOverArrival(std::string_view arrived, std::string_view typed) {
  if (const auto run = RunInserted(arrived, typed)) return std::string(*run);
  if (RunInserted(typed, arrived)) return "";
  return std::string(typed);
}

}  // namespace window
