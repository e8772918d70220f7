// JSON pieces for the page's hooks: text as a JSON string (quoted, quotes and backslashes
// escaped, control characters left out: names and messages have none that matter), and where a
// widget is on the screen.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

inline std::string JsonQuoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

// {"x","y","w","h"}: a centre and a size in framebuffer pixels (origin bottom-left).
inline std::string BoxJson(glm::vec2 centre, glm::vec2 size) {
  return "{\"x\":" + std::to_string(centre.x) + ",\"y\":" + std::to_string(centre.y) + ",\"w\":" +
         std::to_string(size.x) + ",\"h\":" + std::to_string(size.y) + "}";
}

// The box of a shown widget (see BoxJson), or "" when it is not shown.
inline std::string RectJson(const engine::RectTransform* rect) {
  if (!rect || !rect->gameObject().activeInHierarchy()) return "";
  const engine::Rect r = rect->screenRect();
  return BoxJson(r.center(), {r.width, r.height});
}
