// A board node: finds its parts and creates its station from the catalogue (see node_controller.h).
#include "game/board/node_controller.h"

#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/world/nav_components.h"
#include "game/flow/catalogue_lookup.h"
#include "game/board/node_canvas.h"
#include "game/board/tutorial_node_pair.h"
#include "game/config/properties.h"
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "game/stations/tower.h"

// Parts are found by child position, not by name, so reordering a node's children in its template
// changes what is picked up here.
void NodeController::Init() {
  engine::GameObject& self = gameObject();
  outline = self.GetComponent<engine::Outline>();
  navMeshObstacle = self.GetComponent<engine::NavMeshObstacle>();
  engine::Transform& t = transform();
  // This only warns: the counts are tested again below, so a node short of children still gets its
  // station.
  if (t.childCount() < 2) {
    engine::log::Warning("node " + self.name + ": needs child 0 (selection circle holder) and child 1 (editor labels)");
  }
  if (t.childCount() > 0) {
    engine::Transform& holder = t.GetChild(0);
    gameElementsHolder = &holder.gameObject();
    if (holder.childCount() > 0) selectedCircle = &holder.GetChild(0).gameObject();
  }
  if (t.childCount() > 1) {
    editorStuffHolder = &t.GetChild(1).gameObject();
    engine::Destroy(editorStuffHolder.get());
  }
  // Comes last because SetNode switches off the navMeshObstacle found above; run earlier, plates
  // and tables would keep blocking the floor.
  SetNode();
}

// Each successful call adds a station child and points tower at it, without removing an earlier
// one.
void NodeController::SetNode() {
  const std::string who = "node " + gameObject().name;
  const Node* record = catalogue::StationRecord(type, productIndex, who);
  if (!record) return;
  // Waiters and customers walk up to plates and tables, so those nodes do not block the floor.
  if ((type == NodeType::Plate || type == NodeType::Table) && navMeshObstacle)
    navMeshObstacle->SetEnabled(false);
  const std::string& prefab = record->towerPrefab.name;
  // An empty template name skips the library and ends in the same warning as a template without a
  // Tower.
  engine::GameObject* object =
      prefab.empty() ? nullptr : engine::TemplateLibrary::Get().Instantiate(scene(), prefab, &gameObject());
  Tower* station = object ? object->GetComponent<Tower>() : nullptr;
  if (!station) {
    engine::log::Warning(who + ": station template \"" + prefab + "\" has no Tower; node left without a station");
    if (object) engine::Destroy(object);
    return;
  }
  tower = station;
  // Power is written before Set, so Set already finds it. A cook station takes startPower even
  // when inactive, an ingredient station only when startActive: with startPower 3 and startActive
  // false, the cook station gets 3 and the ingredient station keeps its template's power.
  if (type == NodeType::Cook) {
    if (auto* cook = dynamic_cast<CookTower*>(station)) cook->power = startPower;
  } else if (type == NodeType::Ingredient && startActive) {
    if (auto* ingredient = dynamic_cast<IngredientTower*>(station)) ingredient->power = startPower;
  }
  station->Set(type, productIndex, startActive);
}

// Calling this repeatedly with the same value is cheap, since SetActive runs only on a change; a
// node without a circle ignores it.
void NodeController::Hover(bool active) {
  engine::GameObject* circle = selectedCircle.get();
  if (circle && circle->activeSelf() != active) circle->SetActive(active);
}

// The lookup lets this work before Init has run.
void NodeController::SwitchOutline(bool active) {
  if (!outline) outline = gameObject().GetComponent<engine::Outline>();
  if (engine::Outline* o = outline.get()) o->SetEnabled(active);
}

// Only template settings are listed; outline, tower, selectedCircle and navMeshObstacle are left
// out because Init and SetNode fill them at run time.
void NodeController::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, type);
  BRIGADE_FIELD(v, productIndex);
  BRIGADE_FIELD(v, startActive);
  BRIGADE_FIELD(v, startPower);
  BRIGADE_FIELD(v, canvas);
  BRIGADE_FIELD(v, editorTypeText);
  BRIGADE_FIELD(v, editorIndexText);
  BRIGADE_FIELD(v, editorSprite);
}

void TutorialNodePair::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, startNode);
  BRIGADE_FIELD(v, endNode);
  BRIGADE_FIELD(v, deleteLineIndex);
}
