// Text as a JSON string for the page's hooks: quoted, quotes and backslashes escaped, control
// characters left out (names and messages have none that matter).
#pragma once

#include <string>

inline std::string JsonQuoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}
