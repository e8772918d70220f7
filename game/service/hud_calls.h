// The few calls customers, coins and the timer make on the in-game HUD and the result panels,
// gathered in one place. Each does nothing when no HUD exists (tests, a bare board).
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {
class Text;
class Transform;
}

namespace service_hud {

// "count / maxCount" on the customers counter.
void SetCustomersText(int count, int maxCount);
// Shows count full hearts.
void ResetHearts(int count);
void UpdateHearts(int count);
// Plays the coin effect from the coin's screen position and credits amount.
void SpawnFoodServedParticle(engine::Transform& coin, int amount);
// Coins earned on the board but not yet on the counter: lying on the board or flying to it.
// What a save made while the page may be closed must count too.
[[nodiscard]] int CoinsNotYetCounted();
// The timer label.
void SetTimerText(const std::string& text);
// Words on the timer's plate in a smaller size ("Get ready 3"), until the next SetTimerText.
void SetTimerCaption(const std::string& text);
// Shows or hides the timer's plate (hidden on boards without a time limit).
void SetTimerShown(bool shown);
// The label in the warning colour (the last seconds) or in its normal one.
void SetTimerWarning(bool warning);
void BounceCookBook();
// Shows (closing the other panels first) or hides the level-failed panel.
void SetPanelFailed(bool visible);

// The timer label showing a caption and its own size, taken away (none captioned) and put back:
// a run played aside from the live game never resizes the live game's label.
struct Caption {
  engine::Ref<engine::Text> label;
  float normalSize = 0.0f;
};
[[nodiscard]] Caption TakeCaption();
void PutBackCaption(const Caption& caption);

}  // namespace service_hud
