// MapBoardTile (see map_board_tile.h): the tile's face and its two buttons.
#include "game/features/progress/map_board_tile.h"

#include <string>

#include "game/features/progress/day_map.h"

namespace {
const glm::vec4 kReachedFace{0.98f, 0.75f, 0.35f, 1.0f};
const glm::vec4 kCurrentFace{0.55f, 0.85f, 0.45f, 1.0f};
const glm::vec4 kLockedFace{0.72f, 0.69f, 0.66f, 1.0f};
}  // namespace

void MapBoardTile::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, button);
  BRIGADE_FIELD(v, face);
  BRIGADE_FIELD(v, number);
  BRIGADE_FIELD(v, lock);
  BRIGADE_FIELD(v, marker);
  BRIGADE_FIELD(v, star0);
  BRIGADE_FIELD(v, star1);
  BRIGADE_FIELD(v, star2);
  BRIGADE_FIELD(v, watchButton);
}

void MapBoardTile::Start() {
  // Lasting listeners: the animated button clears the run-time ones whenever it is switched off.
  if (button) button->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &MapBoardTile::OnTilePressed));
  if (watchButton)
    watchButton->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &MapBoardTile::OnWatchPressed));
}

// Each call rewrites the whole face from its arguments, so a tile can be filled again without
// leftovers from its earlier state. Unset refs are skipped one by one, so a template may lack any
// of the parts.
void MapBoardTile::Set(int32_t level, int32_t subLevel, Reach reach, int stars, bool hasBestRun) {
  level_ = level;
  subLevel_ = subLevel;
  reach_ = reach;
  const bool locked = reach == Reach::Locked;
  if (number) {
    // Sub-levels count from 0 and the label from 1: subLevel 0 reads "1".
    number->text = std::to_string(subLevel + 1);
    number->gameObject().SetActive(!locked);
  }
  // Locked is tested first, then Current; what is left is Reached.
  if (face) face->color = locked ? kLockedFace : reach == Reach::Current ? kCurrentFace : kReachedFace;
  if (lock) lock->SetActive(locked);
  if (marker) marker->SetActive(reach == Reach::Current);
  engine::Image* row[] = {star0.get(), star1.get(), star2.get()};
  for (int i = 0; i < 3; ++i) {
    if (!row[i]) continue;
    // With stars = 2, i = 0 and 1 get "star" and i = 2 gets "star_empty"; 0 leaves three empty
    // ones.
    row[i]->sprite = i < stars ? "star" : "star_empty";
    row[i]->gameObject().SetActive(!locked);
  }
  if (watchButton) watchButton->gameObject().SetActive(!locked && hasBestRun);
}

void MapBoardTile::OnTilePressed() {
  // The map is looked up at each tap, and without one in the scene the tap does nothing. Locked
  // tiles are not filtered here: the map gets the tile itself and can read its reach().
  if (DayMap* map = FeatureRegistry::Find<DayMap>(&scene())) map->OnBoardPressed(*this);
}

void MapBoardTile::OnWatchPressed() {
  if (DayMap* map = FeatureRegistry::Find<DayMap>(&scene())) map->OnWatchPressed(*this);
}
