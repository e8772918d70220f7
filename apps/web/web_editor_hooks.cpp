// What the page and the browser test read from the board editor: where its controls and the
// points of its plan are on the screen, and its state (open, trying, proving, the board's
// elements, faults and guests, the picked element, what it says, the link it last shared).
// Read-only towards the game.
#include <emscripten/emscripten.h>

#include <string>

#include "apps/web/json_text.h"
#include "apps/web/web_app.h"
#include "game/features/editor/board_editor.h"

namespace {

const BoardEditor* Editor() { return TheWebApp().started() ? FeatureRegistry::Find<BoardEditor>() : nullptr; }

}  // namespace

extern "C" {

// A control of the editor (BoardEditor::ControlRect names them): {"x","y","w","h"}, its centre
// and size in framebuffer pixels (origin bottom-left), or "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* brigade_editor_control(const char* name) {
  static std::string json;
  json.clear();
  const BoardEditor* editor = Editor();
  if (editor && name) json = RectJson(editor->ControlRect(name));
  return json.c_str();
}

// The screen point of board point (x, z) on the editor's plan, or "" when the editor is closed.
EMSCRIPTEN_KEEPALIVE const char* brigade_editor_board_point(float x, float z) {
  static std::string json;
  json.clear();
  const BoardEditor* editor = Editor();
  if (const auto p = editor ? editor->ScreenPointOfBoard({x, z}) : std::nullopt) json = BoxJson(*p, {0, 0});
  return json.c_str();
}

// {"open","trying","proving","elements","faults","proved","status","link","customers","selected"}:
// selected is the picked element's id (0: none).
EMSCRIPTEN_KEEPALIVE const char* brigade_editor_state() {
  static std::string json;
  const BoardEditor* editor = Editor();
  if (!editor) return "{}";
  size_t faults = 0;
  for (const auto& [id, lines] : editor->faults().byElement) faults += lines.size();
  const auto flag = [](bool b) { return b ? "true" : "false"; };
  json = std::string("{\"open\":") + flag(editor->isOpen()) + ",\"trying\":" + flag(editor->trying()) +
         ",\"proving\":" + flag(editor->proving()) + ",\"elements\":" + std::to_string(editor->draft().elements().size()) +
         ",\"faults\":" + std::to_string(faults) + ",\"proved\":" + flag(editor->proved()) +
         ",\"status\":" + JsonQuoted(editor->status()) + ",\"link\":" + JsonQuoted(editor->sharedLink()) +
         ",\"customers\":" + std::to_string(editor->draft().level().customerCount) +
         ",\"selected\":" + std::to_string(editor->selected()) + "}";
  return json.c_str();
}

}  // extern "C"
