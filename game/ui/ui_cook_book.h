// The cookbook page of the HUD: one entry per dish the current board's customers may order, with
// the day label (the HUD's, so that both say the same day). Rebuilt by the board at every start;
// closing it resumes the game. Relies on game/board (Level::current), game/flow (Game), the HUD
// and the entry widgets.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/text.h"

class UI_CookBook_Food;

class UI_CookBook : public engine::Component {
 public:
  BRIGADE_COMPONENT(UI_CookBook)

  engine::Ref<engine::GameObject> foodHolder;
  std::vector<engine::Ref<UI_CookBook_Food>> foods;  // entries of the last Set, in order
  std::string cookBookFoodPrefab = "UI/CookBookFood";
  engine::Ref<engine::Text> dayText;

  void VisitFields(engine::FieldVisitor& v) override;

  // Rebuilds the entries from Level::current->possibleOrderIndexes and the day label from the
  // saved level index (no entries without a board).
  void Set();
  // Destroys every child of foodHolder (at the end of the frame) and empties foods.
  void ClearCookBook();
  // Hides the page, time scale 1 and play.
  void CloseCookBook();
};
