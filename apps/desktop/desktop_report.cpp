// Station positions through the main camera, and the connected lines of Level::current.
#include "apps/desktop/desktop_report.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/pointer_sample.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/world/camera_component.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/stations/tower.h"

// Gives a program outside the game a text view of it: stations and pointer events as printed
// lines, connected lines as JSON. Positions arrive in framebuffer pixels counted from the bottom
// and leave in window units counted from the top. The board is read from Level::current, which may
// be empty; the station list is then just its end line, flushed so a waiting reader sees it.
void PrintStations(engine::Scene& scene, float pixelDensity, float framebufferHeight) {
  engine::CameraComponent* camera = engine::CameraComponent::main(scene);
  Level* level = Level::current.get();
  if (camera && level) {
    for (const engine::Ref<NodeController>& ref : level->nodes) {
      NodeController* node = ref.get();
      if (!node) continue;
      const glm::vec3 screen = camera->WorldToScreenPoint(node->transform().position());
      if (screen.z <= 0.0f) continue;
      // With a framebuffer 1920 pixels high at density 2, a y of 480 becomes (1920 - 480) / 2 =
      // 720.
      std::printf("station %s %.1f %.1f\n", node->gameObject().name.c_str(), screen.x / pixelDensity,
                  (framebufferHeight - screen.y) / pixelDensity);
    }
  }
  std::printf("stations end\n");
  std::fflush(stdout);
}

std::string DescribePointer(const engine::PointerSample& sample, glm::vec2 last, float pixelDensity,
                            float framebufferHeight) {
  auto line = [&](const char* what) {
    char text[96];
    std::snprintf(text, sizeof text, "pointer %s %.1f %.1f\n", what, sample.position.x / pixelDensity,
                  (framebufferHeight - sample.position.y) / pixelDensity);
    return std::string(text);
  };
  std::string out;
  if (sample.down) out += line("press");
  // Same test as FeedPointer in main.cpp, so the trace shows the moves the game was given; a press
  // frame adds no move.
  if (sample.held && !sample.down && sample.position != last) out += line("move");
  if (sample.up) out += line("release");
  return out;
}

namespace {

// The board's name for a station: the node it was made for (the tower is the node's child).
std::string StationName(const Tower& tower) {
  for (const engine::Transform* t = &tower.transform(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<NodeController>()) return t->gameObject().name;
  }
  return tower.gameObject().name;
}

}  // namespace

bool WriteStateReport(const std::string& path, const std::string& board, long long frames) {
  nlohmann::json report;
  report["board"] = board;
  report["frames"] = frames;
  // Made an array up front, so a board with no connected lines gives [] and not null.
  nlohmann::json lines = nlohmann::json::array();
  if (Level* level = Level::current.get()) {
    for (const engine::Ref<Line>& ref : level->lines) {
      Line* line = ref.get();
      // Both ends are checked before StationName dereferences them.
      if (!line || !line->sendingTower.get() || !line->receivingTower.get()) continue;
      lines.push_back({{"from", StationName(*line->sendingTower.get())}, {"to", StationName(*line->receivingTower.get())}});
    }
  }
  report["lines"] = lines;
  std::ofstream out(path);
  out << report.dump(1) << "\n";
  return static_cast<bool>(out);
}
