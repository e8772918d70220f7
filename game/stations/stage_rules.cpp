// Shared stage rules of the cook and ingredient stations (see stage_rules.h).
#include "game/stations/stage_rules.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/ui/image.h"

namespace stage_rules {

// Turns a station's power into visible stages. BuildStageIcons lays out one icon per stage, and
// ShowReachedStages then walks stages and icons by the same index, asking StageReached about each.
// The functions keep no state of their own; the caller owns the icon list and passes it back in.
bool StageReached(int power, int maxPower, int k, int count) {
  if (k == 0) return true;
  if (maxPower <= 0 || count <= 0) return false;
  const float share = static_cast<float>(power) / static_cast<float>(maxPower);
  const float threshold = static_cast<float>(k) / static_cast<float>(count);
  // With power 5 of 10 and 4 stages, the share 0.5 meets the thresholds 0.25 and 0.5 but not 0.75,
  // so stages 0 to 2 are reached.
  return share >= threshold;
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
// negative maxPower gives 0.
int ClampPower(int power, int maxPower) { return std::clamp(power, 0, std::max(0, maxPower)); }

std::string PowerLabel(int power, int maxPower) { return power < maxPower ? std::to_string(power) : "MAX"; }

void ColourStageIcons(const std::vector<engine::Ref<engine::Image>>& icons, size_t linesInUse) {
  for (size_t i = 0; i < icons.size(); ++i)
    if (engine::Image* icon = icons[i].get()) icon->color = glm::vec4(1.0f, 1.0f, 1.0f, i < linesInUse ? 1.0f : 0.3f);
}

void DestroyChildren(engine::GameObject& holder) {
  // Works on a copy of the child list, so changes to the holder's own list cannot disturb the
  // loop.
  std::vector<engine::Transform*> children = holder.transform().children();
  for (engine::Transform* child : children) engine::Destroy(&child->gameObject());
}

void BuildStageIcons(engine::GameObject* holder, engine::Image* prototype, size_t stageCount,
                     std::vector<engine::Ref<engine::Image>>& icons) {
  icons.clear();
  if (!holder) return;
  DestroyChildren(*holder);
  if (!prototype) return;
  for (size_t i = 0; i < stageCount; ++i) {
    engine::GameObject* copy = engine::CopyObject(prototype->gameObject(), holder);
    // A failed copy still adds a null entry, so icon i keeps belonging to stage i.
    icons.push_back(copy ? copy->GetComponent<engine::Image>() : nullptr);
  }
}

void ShowReachedStages(int power, int maxPower, const std::vector<engine::Ref<engine::GameObject>>& stages,
                       const std::vector<engine::Ref<engine::Image>>& icons, const std::function<void(int)>& reached) {
  const int count = static_cast<int>(stages.size());
  for (int k = 0; k < count; ++k) {
    const bool isReached = StageReached(power, maxPower, k, count);
    // The callback runs before this stage's model and icon are switched.
    if (isReached) reached(k);
    const auto i = static_cast<size_t>(k);
    if (stages[i]) stages[i]->SetActive(isReached);
    if (i < icons.size() && icons[i]) icons[i]->gameObject().SetActive(isReached);
  }
}

}  // namespace stage_rules
