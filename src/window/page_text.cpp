// SPDX-License-Identifier: MIT
#include "window/page_text.h"

#include <cstdio>

namespace window::page {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Attribute(std::string_view name, std::string_view value) {
  std::string attribute = " ";
  attribute += name;
  attribute += "=\"";
  attribute += Escaped(value);
  attribute += '"';
  return attribute;
}

std::string JsonString(std::string_view text) {
  // U+2028 and U+2029 in UTF-8, and their escapes.
  constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
  constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";
  std::string json = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    const auto byte = static_cast<unsigned char>(text[i]);
    if (rest.starts_with(kLineSeparator) || rest.starts_with(kParagraphSeparator)) {
      json += rest.starts_with(kLineSeparator) ? "\\u2028" : "\\u2029";
      i += kLineSeparator.size() - 1;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
      json += escaped;
    } else {
      if (byte == '"' || byte == '\\') json += '\\';
      json += text[i];
    }
  }
  return json + '"';
}

std::string Css(layout::Rgb colour) {
  return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
         std::to_string(colour.blue) + ")";
}

std::string Px(double points) { return std::to_string(layout::PointsToPixels(points)) + "px"; }

std::string SongFaces() {
  std::string faces = "\"";
  faces += layout::kSongFace;
  faces +=
      "\",SimSun,\"Songti SC\",STSong,\"Noto Serif CJK SC\",\"Source Han Serif SC\","
      "\"AR PL UMing CN\",serif";
  return faces;
}

std::string DefaultFaces() {
  return "system-ui,\"Microsoft YaHei UI\",\"PingFang SC\",\"Noto Sans CJK SC\",sans-serif";
}

}  // namespace window::page
