// Rules the cook and ingredient stations share: when a stage is reached, how power is clamped
// and shown, how the stage icons are coloured, and clearing an icon holder.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace stage_rules {

// Stage k of count is reached when power / maxPower >= k / count, both in 32-bit float. Stage 0
// always is; a maxPower of 0 or less reaches only stage 0.
bool StageReached(int power, int maxPower, int k, int count);
// power clamped to 0 .. maxPower.
int ClampPower(int power, int maxPower);
// The power in decimal below maxPower, else "MAX".
std::string PowerLabel(int power, int maxPower);
// Icon i solid white when i < linesInUse, else white at opacity 0.3.
void ColourStageIcons(const std::vector<engine::Ref<engine::Image>>& icons, size_t linesInUse);
// Destroys every child of holder (they go at the end of the frame).
void DestroyChildren(engine::GameObject& holder);
// Replaces the stage icons under holder with one copy of prototype per stage (icons is cleared
// and refilled in stage order; nothing is made without a holder or a prototype).
// Shows the stage models and icons that power has reached and hides the others; reached(k) runs
// for each reached stage k, lowest first (stations step their stage there).
void ShowReachedStages(int power, int maxPower, const std::vector<engine::Ref<engine::GameObject>>& stages,
                       const std::vector<engine::Ref<engine::Image>>& icons, const std::function<void(int)>& reached);
void BuildStageIcons(engine::GameObject* holder, engine::Image* prototype, size_t stageCount,
                     std::vector<engine::Ref<engine::Image>>& icons);

}  // namespace stage_rules
