// A content file read as JSON for tests that look at the shipped boards and lists directly
// (comments allowed); a file that is not JSON throws, which fails the test that read it.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

inline nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, true, true);
}

// Every board of the level list, in play order (content/Levels.json's subLevels).
inline std::vector<std::string> LevelListBoards() {
  const nlohmann::json list = ReadJson("content/Levels.json");
  std::vector<std::string> boards;
  for (const auto& level : list["Levels"])
    for (const auto& name : level["subLevels"]) boards.push_back(name.get<std::string>());
  return boards;
}
