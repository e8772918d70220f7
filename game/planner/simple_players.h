// Simple players of our own, to tell a puzzle from a board the obvious drawing wins: each draws
// a fixed list of lines once (after the lesson's own pairs) and never touches them again, except
// the one-cook player, which is the planner held to the board's first cook. Which of them must
// lose a board follows from the idea the board names (Level.idea).
// Pure data in, pure data out; the live board's side is the planner's (board_planner.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/board_plan.h"

struct NodesScriptable;

enum class SimplePlayer {
  Nothing,    // draws nothing
  ChainOnce,  // each dish's recipe, in cookbook order, chained once: cook -> ingredient -> tools -> plate
  Nearest,    // each station, in station order, to its nearest station it may feed
  OneCook,    // the planner with only the board's first cook
};

inline constexpr SimplePlayer kSimplePlayers[] = {SimplePlayer::Nothing, SimplePlayer::ChainOnce,
                                                   SimplePlayer::Nearest, SimplePlayer::OneCook};

// "nothing", "chain-once", "nearest", "one-cook".
std::string_view SimplePlayerName(SimplePlayer player);

// One line a scripted player draws or cuts, once; afterServed: not before that many customers
// are served.
struct ScriptedMove {
  bool cut = false;
  int from = -1, to = -1;  // station indexes
  int afterServed = 0;
};

// The chain-once player's lines for dishes (the board's dishes; played in catalogue order):
// a plate of its own per dish while there are plates, and for each recipe entry the nearest
// station of each kind back from the plate (a tool its earlier chains left free when there is
// one), with no thought for walls, line limits or the orders to come.
std::vector<ScriptedMove> ChainOnceMoves(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations,
                                         std::vector<int> dishes);
// The nearest player's lines: every cook to its nearest ingredient, every ingredient to its
// nearest tool that takes its raw product or plate, every tool to its nearest plate or tool of
// another kind.
std::vector<ScriptedMove> NearestMoves(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations);

// The simple players a board of this idea ("shared-tool+reroute") must defeat; none for a
// lesson or no idea.
std::vector<SimplePlayer> PlayersThatMustLose(const std::string& idea);
