// Parsing JSON text without exceptions (the web build may have them switched off). A syntax
// error becomes one fault whose path is "line L, column C" and whose message says what was
// expected, e.g. "content/Levels.json: line 4, column 3: syntax error ... unexpected '}'".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/data_errors.h"

namespace engine {

// The parsed document, or nothing with one fault added to errors under the file's name.
// Content files may carry // and /* */ comments for their authors; they are skipped.
std::optional<nlohmann::json> ParseJson(std::string_view text, const std::string& file, DataErrors& errors);

// A record the program wrote itself (a save), read as nlohmann's own parser reads it: plain JSON
// without comments, a key written twice keeps its last value. Nothing on a syntax error, and
// then why (when given) says where and what, "line 1, column 9: syntax error ...". One parser
// for every kind of text keeps the browser's download small.
std::optional<nlohmann::json> ParseRecord(std::string_view text, std::string* why = nullptr);

}  // namespace engine
