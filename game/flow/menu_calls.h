// The controller's calls into the menus and the HUD, gathered in one place so that the game
// also runs where the interface library is not part of the build (each call then does nothing).
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

namespace menu_calls {

// Fills the panel registry (once per game start).
void InitMenus();
// Shows the level-complete, level-failed or time's-up panel, closing the other result panels.
void ShowCompletedPanel();
void ShowFailedPanel();
void ShowTimesUpPanel();
// Hides the three result panels (a board that ended without the player, such as a proof).
void HideResultPanels();
// Tells the HUD about the board just created: day counter, sub-level dots, coin balance.
void RefreshHud(int32_t uiLevel, int32_t subLevelCount, int32_t subLevelIndex);
// The HUD's title in place of "Day N" (a board played aside from the level list).
void SetHudTitle(const std::string& title);
// The HUD's title as shown ("Day 3", or an aside board's); empty without a HUD.
[[nodiscard]] std::string HudTitle();
// The HUD's served coins still flying to the counter: credited now, or dropped (see BalanceAside).
void SettleCoinFlights(bool credit);
// Closes a welcome card that is holding the game, as its button would, and hides it.
void CloseWelcomeCard(engine::Scene& scene);
// Shows a closed welcome card again; as on a first launch, it decides whether to stay.
void ReopenWelcomeCard(engine::Scene& scene);

}  // namespace menu_calls
