// The page's way to let the human-handed bot play the board in play, in the running game, as
// "Prove it" does (fast, under the proof bar, the player's balance given back at the end): the
// browser test wins a board opened from a link with it. Only the board on the screen is played.
#include <emscripten/emscripten.h>

#include <string>

#include "apps/web/json_text.h"
#include "apps/web/web_app.h"
#include "game/flow/game.h"
#include "game/features/proof/live_proof.h"

extern "C" {

// Starts the bot on the board in play: "" when it started, else why not (a sentence).
EMSCRIPTEN_KEEPALIVE const char* brigade_bot_play() {
  static std::string why;
  why.clear();
  Game* game = TheWebApp().started() ? TheWebApp().session().game() : nullptr;
  LiveProof* proof = FeatureRegistry::Find<LiveProof>();
  if (!game || game->boardName.empty()) why = "No board is in play";
  else if (!proof) why = "The bot is not on this screen";
  else if (!proof->Start(game->boardName, why) && why.empty()) why = "The bot cannot play this board";
  return why.c_str();
}

// {"running","finished","won","reason","served","customers"} of the bot's last play.
EMSCRIPTEN_KEEPALIVE const char* brigade_bot_result() {
  static std::string json;
  const LiveProof* proof = TheWebApp().started() ? FeatureRegistry::Find<LiveProof>() : nullptr;
  const LiveProofResult r = proof ? proof->result() : LiveProofResult{};
  const auto flag = [](bool b) { return b ? "true" : "false"; };
  json = std::string("{\"running\":") + flag(proof && proof->running()) + ",\"finished\":" + flag(r.finished) +
         ",\"won\":" + flag(r.won) + ",\"reason\":" + JsonQuoted(r.reason) + ",\"served\":" + std::to_string(r.served) +
         ",\"customers\":" + std::to_string(r.customers) + "}";
  return json.c_str();
}

}  // extern "C"
