// UI_FoodIngredient: the picture of a recipe entry and its stored count.
#include "game/stations/ui_food_ingredient.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/nodes_scriptable.h"
#include "game/stations/station_calls.h"

// Fills one recipe icon from the catalogue and blanks its count. The picture is found by
// ingredient index and then form index; if either is out of range, or there is no catalogue, the
// previous sprite stays.
void UI_FoodIngredient::Reset(const FoodIngredient& _ingredient) {
  ingredient = _ingredient;
  if (engine::Image* image = ingredientImage.get()) {
    const NodesScriptable* catalogue = station_calls::Catalogue();
    // A negative index turns into a huge number in this cast, so the signed values are tested as
    // well before either is used.
    const auto i = static_cast<size_t>(_ingredient.ingredientIndex);
    const auto f = static_cast<size_t>(_ingredient.formIndex);
    if (catalogue && _ingredient.ingredientIndex >= 0 && i < catalogue->ingredients.size() &&
        _ingredient.formIndex >= 0 && f < catalogue->ingredients[i].productForms.size())
      image->sprite = catalogue->ingredients[i].productForms[f].formSprite.name;
  }
  SetCountText("0");
}

void UI_FoodIngredient::SetCountText(const std::string& _text) {
  if (engine::Text* label = ingredientCountText.get()) label->text = _text == "0" ? std::string() : _text;
}
