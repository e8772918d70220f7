// What the page and the browser test read from the running game: whether it is ready, the scene,
// where the stations, the welcome card's button and the day map's button and tiles are on screen,
// how many lines connect two stations, the board's name, the fault notice's text, the HUD's
// numbers (the page's screen-reader line), the controls on screen, the saved progress, what the
// page measured, and a check that the localStorage store keeps values exactly; and a way to hand
// text to the sharing service. Read-only towards the game; cheap enough to ship.
#include <emscripten/emscripten.h>

#include <string>

#include "apps/web/json_text.h"
#include "apps/web/web_app.h"
#include "engine/save/web_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "engine/world/camera_component.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/flow/menu_calls.h"
#include "game/stations/tower.h"
#include "game/features/progress/day_map.h"
#include "game/tutorial/tutorial_room.h"
#include "game/ui/welcome_card_query.h"

namespace {

const char* KindName(NodeType type) {
  switch (type) {
    case NodeType::Cook: return "cook";
    case NodeType::Ingredient: return "ingredient";
    case NodeType::Tool: return "tool";
    case NodeType::Plate: return "plate";
    case NodeType::Table: return "table";
  }
  return "unknown";
}


// Empty when the store round trip is exact, else what went wrong.
std::string CheckStore() {
  auto store = engine::WebStore::Open("brigade-check/");
  store->DeleteAll();
  const std::string bytes("a\0b\xff\x80 \xc3\xa9", 8);
  store->SetInt("number", -2147483647 - 1);
  store->SetString("bytes", bytes);
  if (store->GetInt("number", 7) != -2147483647 - 1) return "an integer did not come back";
  if (store->GetString("bytes", "none") != bytes) return "a string with NUL and high bytes did not come back";
  if (store->GetInt("bytes", 7) != 7) return "a string read as an integer did not give the fallback";
  store->SetString("number", "text");
  if (store->GetInt("number", 7) != 7 || store->GetString("number") != "text") return "a string did not replace an integer";
  store->DeleteKey("bytes");
  if (store->HasKey("bytes") || !store->HasKey("number")) return "DeleteKey removed the wrong keys";
  store->DeleteAll();
  if (store->HasKey("number")) return "DeleteAll left a key";
  return "";
}

const engine::RectTransform* RectOf(const engine::Component* c) {
  return c ? c->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

extern "C" {

// 1 once the game has drawn frames of a board with stations on it, playing or held by the
// welcome card of a new game.
EMSCRIPTEN_KEEPALIVE int brigade_ready() {
  WebApp& app = TheWebApp();
  if (!app.started() || app.framesDrawn() < 2) return 0;
  Level* level = app.session().level();
  if (!level || level->nodes.empty()) return 0;
  return Game::state == GameState::play || welcome_card::Holds(app.session().scene()) ? 1 : 0;
}

// JSON {"x","y"} of the shown welcome card's button once it takes presses (framebuffer pixels,
// origin bottom-left), or "" when no card waits for a press.
EMSCRIPTEN_KEEPALIVE const char* brigade_welcome_button() {
  static std::string json;
  json.clear();
  WebApp& app = TheWebApp();
  if (!app.started()) return json.c_str();
  if (const auto centre = welcome_card::ButtonCentre(app.session().scene()))
    json = "{\"x\":" + std::to_string(centre->x) + ",\"y\":" + std::to_string(centre->y) + "}";
  return json.c_str();
}

// The lesson step whose bubble shows now ("Step Welcome"), or "" when none does.
EMSCRIPTEN_KEEPALIVE const char* brigade_lesson_step() {
  static std::string name;
  name = TheWebApp().started() ? tutorial_room::ShownLessonStep() : "";
  return name.c_str();
}

// The texts of the fault notice on screen (title and lines, one per line); empty when none.
EMSCRIPTEN_KEEPALIVE const char* brigade_notice() {
  static std::string text;
  text.clear();
  WebApp& app = TheWebApp();
  if (engine::GameObject* notice = app.started() ? app.session().scene().Find("FaultNotice") : nullptr)
    for (const engine::Text* label : notice->GetComponentsInChildren<engine::Text>()) text += label->text + "\n";
  return text.c_str();
}

// The running scene's name ("Loading", "Game"); empty before the game has started.
EMSCRIPTEN_KEEPALIVE const char* brigade_scene() {
  WebApp& app = TheWebApp();
  return app.started() ? app.session().scene().name().c_str() : "";
}

// JSON list of the board's stations: [{"name","kind","x","y"}], x and y in framebuffer pixels
// with the origin at the bottom-left (as the pointer takes them). The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* brigade_station_positions() {
  static std::string json;
  json = "[";
  WebApp& app = TheWebApp();
  Level* level = app.started() ? app.session().level() : nullptr;
  engine::CameraComponent* camera = app.started() ? engine::CameraComponent::main(app.session().scene()) : nullptr;
  if (level && camera) {
    bool first = true;
    for (const auto& ref : level->nodes) {
      NodeController* node = ref.get();
      if (!node) continue;
      // The station stands on its node; its position is where a finger picks it.
      const Tower* tower = node->tower.get();
      const glm::vec3 world = tower ? tower->transform().position() : node->transform().position();
      const glm::vec3 screen = camera->WorldToScreenPoint(world);
      if (!first) json += ",";
      first = false;
      json += "{\"name\":" + JsonQuoted(node->gameObject().name) + ",\"kind\":\"" + KindName(node->type) +
              "\",\"x\":" + std::to_string(screen.x) + ",\"y\":" + std::to_string(screen.y) + "}";
    }
  }
  json += "]";
  return json.c_str();
}

// Lines of the current board that connect two stations.
EMSCRIPTEN_KEEPALIVE int brigade_line_count() {
  WebApp& app = TheWebApp();
  Level* level = app.started() ? app.session().level() : nullptr;
  if (!level) return 0;
  int count = 0;
  for (const auto& ref : level->lines) {
    const Line* line = ref.get();
    if (line && line->sendingTower && line->receivingTower) ++count;
  }
  return count;
}

// The HUD's numbers as JSON: {"coins","served","customers","hearts"} (-1 where there is none) and
// its title ("Day 3", "Shared board").
// The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* brigade_hud() {
  static std::string json;
  WebApp& app = TheWebApp();
  Game* game = app.started() ? app.session().game() : nullptr;
  Level* level = app.started() ? app.session().level() : nullptr;
  const std::string title = app.started() ? menu_calls::HudTitle() : "";
  json = "{\"coins\":" + std::to_string(game ? game->Coins() : -1) +
         ",\"served\":" + std::to_string(level ? level->completedCustomersCount : -1) +
         ",\"customers\":" + std::to_string(level ? level->customerCount : -1) +
         ",\"hearts\":" + std::to_string(level ? level->currentHeartsCount : -1) + ",\"title\":" + JsonQuoted(title) + "}";
  return json.c_str();
}

// JSON list of the buttons a finger can press now, on screen canvases: [{"name","x","y","w","h"}],
// their rectangles in framebuffer pixels with the origin at the bottom-left. The text lives until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* brigade_controls() {
  static std::string json;
  json = "[";
  WebApp& app = TheWebApp();
  if (app.started()) {
    bool first = true;
    for (engine::Button* button : app.session().scene().FindObjectsOfType<engine::Button>()) {
      if (!button->gameObject().activeInHierarchy() || !button->IsInteractable()) continue;
      const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
      const engine::Canvas* canvas = button->gameObject().GetComponentInParent<engine::Canvas>();
      if (!rect || !canvas || canvas->renderMode != engine::RenderMode::ScreenSpace) continue;
      const engine::Rect r = rect->screenRect();
      if (!first) json += ",";
      first = false;
      json += "{\"name\":" + JsonQuoted(button->gameObject().name) + ",\"x\":" + std::to_string(r.x) +
              ",\"y\":" + std::to_string(r.y) + ",\"w\":" + std::to_string(r.width) +
              ",\"h\":" + std::to_string(r.height) + "}";
    }
  }
  json += "]";
  return json.c_str();
}

EMSCRIPTEN_KEEPALIVE int brigade_coins() {
  Game* game = TheWebApp().started() ? TheWebApp().session().game() : nullptr;
  return game ? game->Coins() : -1;
}

EMSCRIPTEN_KEEPALIVE int brigade_level_index() {
  Game* game = TheWebApp().started() ? TheWebApp().session().game() : nullptr;
  return game ? game->LevelIndex() : -1;
}

// What the page measured (WebApp::FiguresJson). The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* brigade_figures() {
  static std::string json;
  json = TheWebApp().FiguresJson();
  return json.c_str();
}

// The day map's HUD button while it is offered and takes a press (see RectJson), or "": just after
// a card or panel closes the buttons it covered wait a moment (UiInput::settling).
EMSCRIPTEN_KEEPALIVE const char* brigade_map_button() {
  static std::string json;
  const DayMap* map = TheWebApp().started() ? FeatureRegistry::Find<DayMap>() : nullptr;
  const engine::UiInput* input = TheWebApp().started() ? TheWebApp().session().scene().GetService<engine::UiInput>() : nullptr;
  json = map && !(input && input->settling()) ? RectJson(RectOf(map->openButton.get())) : "";
  return json.c_str();
}

// 1 while the day map is open.
EMSCRIPTEN_KEEPALIVE int brigade_map_open() {
  const DayMap* map = TheWebApp().started() ? FeatureRegistry::Find<DayMap>() : nullptr;
  return map && map->isOpen() ? 1 : 0;
}

// The tile of sub-level subLevel of level `level` on the open map, scrolled into view (see
// RectJson), or "".
EMSCRIPTEN_KEEPALIVE const char* brigade_map_tile(int level, int subLevel) {
  static std::string json;
  json.clear();
  DayMap* map = TheWebApp().started() ? FeatureRegistry::Find<DayMap>() : nullptr;
  if (map) json = RectJson(map->TileButton(level, subLevel));
  return json.c_str();
}

// The name of the board in play ("Day1_1"), "" before one.
EMSCRIPTEN_KEEPALIVE const char* brigade_board() {
  Game* game = TheWebApp().started() ? TheWebApp().session().game() : nullptr;
  return game ? game->boardName.c_str() : "";
}

// 1 while the game plays (not paused).
EMSCRIPTEN_KEEPALIVE int brigade_playing() { return Game::state == GameState::play ? 1 : 0; }

// Hands text to the game's sharing service as the game's own buttons do: save 0 copies it to the
// clipboard, 1 saves it as the file name. 1 when the service took it.
EMSCRIPTEN_KEEPALIVE int brigade_share(int save, const char* name, const char* text) {
  engine::Sharing& sharing = GameServices::Get().sharing();
  std::string where;
  return (save ? sharing.SaveFile(name, text, where) : sharing.CopyText(text)) ? 1 : 0;
}

// "" when the localStorage store keeps values exactly, else the fault. Uses its own keys.
EMSCRIPTEN_KEEPALIVE const char* brigade_check_store() {
  static std::string result;
  result = CheckStore();
  return result.c_str();
}

}  // extern "C"
