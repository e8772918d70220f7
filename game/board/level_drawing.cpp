// Line drawing on the board: the press picks a start station (or arms the knife), the hold drags
// the line's free end over the floor or cuts the lines under the finger, the release connects or
// discards. Also the coin tap and the tutorial's expected pairs. Relies on the main camera for
// rays, PhysicsScene for the node, coin, cut and obstacle queries, and Game::properties.
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/templates/template_library.h"
#include "engine/world/camera_component.h"
#include "engine/world/physics_scene.h"
#include "game/feedback/sound_manager.h"
#include "game/board/line_path.h"
#include "game/board/board_hooks.h"
#include "game/board/elements.h"
#include "game/board/level.h"

#include "game/board/line.h"
#include "game/board/mechanics.h"
#include "game/board/node_controller.h"
#include "game/config/properties.h"
#include "game/feedback/haptic_controller.h"
#include "game/flow/accessibility_settings.h"
#include "game/flow/game.h"
#include "game/service/coin.h"
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "game/stations/tower.h"

namespace {

// Destroys the line's whole game object, not just its Line component. An empty reference is simply
// ignored, so callers need no check of their own.
void DestroyLineObject(const engine::Ref<Line>& line) {
  if (Line* l = line.get()) engine::Destroy(&l->gameObject());
}

void CooldownHaptic() {
  if (HapticController* haptics = Game::haptics.get()) haptics->PlayHapticFeedback(engine::HapticPreset::LightImpact);
}

}  // namespace

// Without a pointer service the position reads (0, 0). It is a vec3 so that callers can add a lift
// in pixels before casting; z plays no part in the ray.
glm::vec3 Level::PointerScreenPosition() const {
  const engine::Pointer* pointer = scene().GetService<engine::Pointer>();
  const glm::vec2 p = pointer ? pointer->position() : glm::vec2(0.0f);
  return {p.x, p.y, 0.0f};
}

// out is written only when this returns true, so a caller must test the result before using the
// ray.
bool Level::ScreenRay(glm::vec3 screen, engine::Ray& out) const {
  const engine::CameraComponent* camera = mainCamera.get();
  if (!camera) camera = engine::CameraComponent::main(scene());  // a board without its own rig
  if (!camera) return false;
  out = camera->ScreenPointToRay(glm::vec2(screen.x, screen.y));
  return true;
}

// Guards each use of currentTutorialNodeIndex as an index in this code. With 3 pairs it holds for
// 0 to 2; at 3 the lesson is over and the free rules apply.
bool Level::TutorialRunning() const {
  return !tutorialNodes.empty() && currentTutorialNodeIndex >= 0 &&
         currentTutorialNodeIndex < static_cast<int>(tutorialNodes.size());
}

// Direction matters: an ingredient may feed a tool, but a tool never feeds an ingredient. Only
// station types and products are judged here; a blocked way and the tutorial's wishes are tested
// by the callers.
bool Level::CheckCanConnect(NodeController* _selectedNode, NodeController* _hoveredNode) {
  if (!_selectedNode || !_hoveredNode) return false;
  const NodeType to = _hoveredNode->type;
  switch (_selectedNode->type) {
    case NodeType::Cook: return to == NodeType::Cook || to == NodeType::Ingredient;
    case NodeType::Ingredient: return to == NodeType::Tool || to == NodeType::Plate;
    case NodeType::Tool:
      if (to == NodeType::Plate) return true;
      // A tool feeds only a tool of another kind; the board's hovered node is the one compared.
      return to == NodeType::Tool && hoveredNode && _selectedNode->productIndex != hoveredNode->productIndex;
    case NodeType::Plate: return false;
    case NodeType::Table: return true;
    default: return false;
  }
}

void Level::MouseButtonDown() {
  const glm::vec3 screen = PointerScreenPosition();
  mouseFirstPosition = screen;
  cutRefusalSaid = false;
  HapticController::PlayDirect(engine::HapticPreset::LightImpact);
  if (!Game::properties) return;
  const Properties& properties = *Game::properties;
  engine::PhysicsScene& physics = engine::PhysicsScene::Of(scene());

  engine::Ray ray;
  if (ScreenRay(screen, ray)) {
    auto hit = physics.Raycast(ray, kPointerRayLength, properties.nodeLayerMask);
    NodeController* c = hit ? hit->gameObject().GetComponent<NodeController>() : nullptr;
    if (c) {
      if (c->type == NodeType::Plate || c->type == NodeType::Table || !c->tower) {
        cutReady = false;
        return;
      }
      if (c->type == NodeType::Cook) {
        auto* cook = dynamic_cast<CookTower*>(c->tower.get());
        if (cook && !cook->CheckCanAddLineOut()) {
          board_hooks::SayRefused("This cook already sends all its lines: cut one to send another");
          cutReady = false;
          return;
        }
      }
      if (c->type == NodeType::Ingredient) {
        auto* ingredient = dynamic_cast<IngredientTower*>(c->tower.get());
        if (ingredient && !ingredient->CheckCanAddLineOut()) {
          board_hooks::SayRefused("This station already sends its line: cut it to send another");
          cutReady = false;
          return;
        }
      }
      if (TutorialRunning() && tutorialNodes[static_cast<size_t>(currentTutorialNodeIndex)].startNode != c) return;
      selectedNode = c;
      SoundManager::Play(SoundEffectsEnum::Press);
      c->Hover(true);
      if (Tower* picked = c->tower.get()) picked->Squash();
      SpawnCurrentLine(c);
    }
  }

  // Coin tap, aimed a little above the finger so the finger does not hide the coin.
  engine::Ray coinRay;
  if (ScreenRay(screen + glm::vec3(0.0f, kPointerLiftPixels, 0.0f), coinRay)) {
    auto hit = physics.SphereCast(coinRay, kPointerSphereRadius, kPointerRayLength, properties.coinLayer);
    if (hit) {
      cutReady = false;
      if (Coin* coin = hit->gameObject().GetComponent<Coin>()) coin->Collect();
    }
  }
}

void Level::SpawnCurrentLine(NodeController* node) {
  const glm::vec3 start = node->transform().position();
  // Without a holder the line goes under the board's root, so it still belongs to the board's
  // tree.
  engine::GameObject* holder = elements && elements->linesHolder ? elements->linesHolder.get() : &gameObject();
  const std::string& prefab = Game::properties->splinePrefab.name;
  engine::GameObject* object =
      prefab.empty() ? nullptr : engine::TemplateLibrary::Get().Instantiate(scene(), prefab, holder);
  Line* line = object ? object->GetComponent<Line>() : nullptr;
  // An instance without a Line is removed again and currentLine stays unset. The drag then runs
  // with no line, and the release connects nothing.
  if (!line) {
    engine::log::Warning("level: line template \"" + prefab + "\" has no Line; nothing drawn");
    if (object) engine::Destroy(object);
    return;
  }
  object->transform().SetPosition(start);
  object->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  currentLine = line;
  lines.push_back(line);
  splinePoints.clear();
  // The start goes in twice: entry 0 stays fixed on the station, while UpdateLine overwrites the
  // last entry with the free end. With a single entry the start itself would move.
  splinePoints.push_back(start);
  splinePoints.push_back(start);
  UpdateLine();
}

void Level::MouseButton() {
  if (selectedNode) {
    DragLine();
  } else if (cutReady) {
    CutLines();
  }
}

void Level::DragLine() {
  if (!Game::properties) return;
  engine::Ray ray;
  NodeController* c = nullptr;
  if (ScreenRay(PointerScreenPosition(), ray)) {
    auto hit = engine::PhysicsScene::Of(scene()).Raycast(ray, kPointerRayLength, Game::properties->nodeLayerMask);
    // A miss and a hit on something without a NodeController both give null, which is handled
    // below as having left the hovered station.
    c = hit ? hit->gameObject().GetComponent<NodeController>() : nullptr;
  }
  Line* line = currentLine.get();
  if (c) {
    // Back over the start station: whatever was hovered stays hovered.
    if (selectedNode != c) {
      // This runs on every held frame, so the haptic and the switch happen only when the station
      // under the pointer changes.
      if (!hoveredNode || hoveredNode != c) {
        if (NodeController* old = hoveredNode.get()) old->Hover(false);
        hoveredNode = c;
        CooldownHaptic();
      }
      // hoveredNode must already be the new station here, since the tool rule reads the member as
      // well as the argument. A refused station is not highlighted but stays hovered, so that
      // letting go over it is answered with a refusal.
      if (CheckCanConnect(selectedNode.get(), hoveredNode.get())) {
        hoveredNode->Hover(true);
        if (line) line->cantConnect = false;
      } else if (line) {
        line->cantConnect = true;
      }
    }
  } else if (NodeController* hovered = hoveredNode.get()) {
    CooldownHaptic();
    hovered->Hover(false);
    if (line) line->cantConnect = false;
    hoveredNode.reset();
  }
  // Comes after the hover changes, because both the snapping of the end and the obstacle test read
  // hoveredNode.
  UpdateLine();
}

void Level::UpdateLine() {
  Line* line = currentLine.get();
  if (!line || splinePoints.empty()) return;
  // Called even when the end is about to snap to a station, because it also refreshes
  // line->blocked, which the next test reads.
  glm::vec3 end = GetSecondPositionforSpline();
  // A station that cannot take the line still catches its end; the colour and the dashes tell.
  if (NodeController* hovered = hoveredNode.get(); hovered && !line->blocked) end = hovered->transform().position();
  splinePoints.back() = end;
  line->SetPoints(splinePoints);
}

glm::vec3 Level::GetSecondPositionforSpline() {
  const glm::vec3 root = transform().position();
  const float h = root.y;
  engine::Ray ray;
  if (!ScreenRay(PointerScreenPosition(), ray)) return root;
  // Where the ray meets the board's floor plane y = h; parallel or behind the camera: no point.
  if (std::abs(ray.direction.y) <= kZeroDirection) return root;
  const float t = (h - ray.origin.y) / ray.direction.y;
  if (!(t > 0.0f)) return root;
  const glm::vec3 p = ray.GetPoint(t);

  Line* line = currentLine.get();
  if (line && !splinePoints.empty() && Game::properties) {
    const NodeController* start = selectedNode.get();
    const NodeController* hovered = hoveredNode.get();
    line->Blocked(!LinePathClear(scene(), splinePoints[0], p, Game::properties->obstacleLayerMask,
                                 start ? &start->gameObject() : nullptr, hovered ? &hovered->gameObject() : nullptr));
  }
  return {p.x, h, p.z};
}

namespace {

// Looks only: the cut answers with a snip of ribbon bits where the finger crossed the line and
// both its stations give a squash (nothing of it with reduced motion).
constexpr const char* kCutSnipEffect = "Objects/CutSnip";

void CutFeedback(engine::Scene& scene, const Line& line, const glm::vec3& point) {
  if (ReducedMotion()) return;
  for (Tower* end : {line.sendingTower.get(), line.receivingTower.get()})
    if (end) end->Squash();
  if (engine::GameObject* fx = engine::TemplateLibrary::Get().Instantiate(scene, kCutSnipEffect, nullptr))
    fx->transform().SetPosition(point);
}

}  // namespace

void Level::CutLines() {
  if (!Game::properties) return;
  engine::Ray ray;
  if (!ScreenRay(PointerScreenPosition() + glm::vec3(0.0f, kPointerLiftPixels, 0.0f), ray)) return;
  auto hit = engine::PhysicsScene::Of(scene()).SphereCast(ray, kPointerSphereRadius, kPointerRayLength,
                                                          Game::properties->cutLayer);
  if (!hit) return;
  if (engine::GameObject* marker = mechanics ? mechanics->deleteCircle.get() : nullptr) {
    marker->transform().SetPosition(hit->point + glm::vec3(0.0f, kCutMarkerLift, 0.0f));
    if (!marker->activeSelf()) marker->SetActive(true);
  }
  if (!hit->gameObject().CompareTag(kLineTag)) return;
  Line* line = hit->gameObject().GetComponent<Line>();
  if (!line || line->gameObject().destroyed()) return;

  if (TutorialRunning()) {
    const TutorialNodePair& pair = tutorialNodes[static_cast<size_t>(currentTutorialNodeIndex)];
    if (pair.deleteLineIndex < 0) {
      // Said once a swipe: the lesson asks for a line, not a cut.
      if (!cutRefusalSaid) board_hooks::SayRefused("The lesson asks for a line first: no cutting yet");
      cutRefusalSaid = true;
      return;
    }
    // The index counts the lines connected on this board. Should that line be gone already (or
    // never have been drawn), any cut does, so that the lesson can always go on.
    const Line* named = pair.deleteLineIndex < static_cast<int>(connectedLines.size())
                            ? connectedLines[static_cast<size_t>(pair.deleteLineIndex)].get()
                            : nullptr;
    if (named && named != line) return;
    CutFeedback(scene(), *line, hit->point);
    line->Delete(false, false);
    SoundManager::Play(SoundEffectsEnum::LineCut);
    ++currentTutorialNodeIndex;
    board_hooks::PerformTutorialStep();
    return;
  }
  CutFeedback(scene(), *line, hit->point);
  line->Delete(false, false);
  SoundManager::Play(SoundEffectsEnum::LineCut);
}

void Level::MouseButtonUp() {
  Line* line = currentLine.get();
  if (!hoveredNode && line) {
    DestroyLineObject(currentLine);
  } else if (line && line->blocked) {
    // Let go over a station with the way blocked: refused.
    SoundManager::Play(SoundEffectsEnum::LineRefused);
    board_hooks::SayRefused("Something stands in the way of this line");
    DestroyLineObject(currentLine);
  }
  if (selectedNode && hoveredNode && line && !line->blocked) CheckConnection();
  if (NodeController* s = selectedNode.get()) s->Hover(false);
  if (NodeController* h = hoveredNode.get()) h->Hover(false);
  hoveredNode.reset();
  selectedNode.reset();
  currentLine.reset();
  splinePoints.clear();
  cutReady = true;
  if (engine::GameObject* marker = mechanics ? mechanics->deleteCircle.get() : nullptr)
    if (marker->activeSelf()) marker->SetActive(false);
}

namespace {

// Why a line from one kind of station to another is refused, in the player's words.
std::string WhyNotConnected(const NodeController& from, const NodeController& to) {
  switch (from.type) {
    case NodeType::Cook: return "A cook's line goes to an ingredient";
    case NodeType::Ingredient: return "Ingredients go to a tool or a plate";
    case NodeType::Tool:
      return to.type == NodeType::Tool ? "A tool cannot feed a tool of its own kind" : "Tools send to a plate or another tool";
    default: return "This line cannot be drawn";
  }
}

}  // namespace

void Level::CheckConnection() {
  if (!CheckCanConnect(selectedNode.get(), hoveredNode.get())) {
    SoundManager::Play(SoundEffectsEnum::LineRefused);
    if (selectedNode && hoveredNode) board_hooks::SayRefused(WhyNotConnected(*selectedNode, *hoveredNode));
    DestroyLineObject(currentLine);
    return;
  }
  if (!TutorialRunning()) {
    ConnectLine();
    return;
  }
  const TutorialNodePair& pair = tutorialNodes[static_cast<size_t>(currentTutorialNodeIndex)];
  if (!pair.startNode || !pair.endNode) {
    ConnectLine();
    return;
  }
  if (hoveredNode == pair.endNode) {
    ConnectLine();
    ++currentTutorialNodeIndex;
    board_hooks::PerformTutorialStep();
    return;
  }
  // Not the link the tutorial asks for.
  SoundManager::Play(SoundEffectsEnum::LineRefused);
  board_hooks::SayRefused("Draw the line the lesson shows");
  DestroyLineObject(currentLine);
}

void Level::ConnectLine() {
  Line* line = currentLine.get();
  NodeController* from = selectedNode.get();
  NodeController* to = hoveredNode.get();
  if (!line || !from || !to) return;
  connectedLines.push_back(line);
  line->Connect(from->tower.get(), to->tower.get());
  SoundManager::Play(SoundEffectsEnum::LineConnect);
  if (Tower* landed = to->tower.get()) landed->Squash();
}
