// The cookbook page: one entry per orderable dish of the current board, and the day label.
#include "game/ui/ui_cook_book.h"

#include <string>

#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "game/board/level.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_game.h"
#include "game/ui/ui_cook_book_food.h"

// Builds the page from the current board: Set clears the holder, instantiates one entry template
// per orderable dish and lets each entry fill itself from its dish index. Closing hides the page
// before time and play resume.
void UI_CookBook::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, foodHolder);
  BRIGADE_FIELD(v, cookBookFoodPrefab);
  BRIGADE_FIELD(v, dayText);
}

void UI_CookBook::Set() {
  ClearCookBook();
  if (Level* board = Level::current.get(); board && foodHolder) {
    for (int foodIndex : board->possibleOrderIndexes) {
      engine::GameObject* object =
          engine::TemplateLibrary::Get().Instantiate(scene(), cookBookFoodPrefab, foodHolder.get());
      UI_CookBook_Food* entry = object ? object->GetComponent<UI_CookBook_Food>() : nullptr;
      if (!entry) {
        engine::log::Warning("UI_CookBook: entry template '" + cookBookFoodPrefab + "' gives no UI_CookBook_Food");
        if (object) engine::Destroy(object);
        break;
      }
      entry->Set(foodIndex);
      foods.push_back(entry);
    }
  }
  // The HUD's own label ("Day 7", or the title of a board played aside): one number for the day
  // on every screen, the boards played, whatever the level list's index.
  const ::PanelGame* hud = MenuManager::PanelGame();
  if (dayText)
    dayText->text = hud && hud->txtLevel ? hud->txtLevel->text : "Day " + std::to_string(DataManager::GetUILevelText() + 1);
}

void UI_CookBook::ClearCookBook() {
  if (foodHolder)
    for (engine::Transform* child : foodHolder->transform().children()) engine::Destroy(&child->gameObject());
  foods.clear();
}

void UI_CookBook::CloseCookBook() {
  gameObject().SetActive(false);
  engine::clock().SetTimeScale(1.0f);
  Game::Play();
}
