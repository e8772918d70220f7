// MapBoardTile: one board on the day map. It shows the board's number in its day, the stars of
// its best result, a padlock while the board is not reached, a green frame on the board in play,
// and the button that plays its best run; a tap on it plays the board (through the day map).
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class MapBoardTile : public engine::Component {
 public:
  BRIGADE_COMPONENT(MapBoardTile)

  enum class Reach { Locked, Reached, Current };

  // --- fields, set in the template ---
  engine::Ref<engine::Button> button;        // the tile itself
  engine::Ref<engine::Image> face;           // tinted by reach
  engine::Ref<engine::Text> number;          // the board's number in its day, from 1
  engine::Ref<engine::GameObject> lock;      // shown while locked
  engine::Ref<engine::GameObject> marker;    // shown on the board in play
  engine::Ref<engine::Image> star0, star1, star2;
  engine::Ref<engine::Button> watchButton;   // shown when the board has a best run

  void VisitFields(engine::FieldVisitor& v) override;

  // Fills the tile for sub-level subLevel of level `level`.
  void Set(int32_t level, int32_t subLevel, Reach reach, int stars, bool hasBestRun);
  [[nodiscard]] int32_t level() const { return level_; }
  [[nodiscard]] int32_t subLevel() const { return subLevel_; }
  [[nodiscard]] Reach reach() const { return reach_; }

 protected:
  void Start() override;

 private:
  void OnTilePressed();
  void OnWatchPressed();

  int32_t level_ = 0, subLevel_ = 0;
  Reach reach_ = Reach::Locked;
};
