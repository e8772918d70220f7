// The global tuning asset "Properties": the catalogue (embedded as `nodes`), the customer,
// product and line templates, the pointer's layer masks, line colours, timing and economy.
// Loaded once by name and shared read-only (Game::properties).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/asset_refs.h"
#include "engine/scene/fields.h"
#include "game/config/nodes_scriptable.h"

struct Properties {
  NodesScriptable nodes;                            // the catalogue of station kinds and dishes
  std::vector<engine::TemplateRef> customerPrefabs; // each new customer: one of these at random
  float customerLineOffsetX = 0.0f;                 // x spacing of queue places, world units
  float durationBetweenCustomersToSeat = 0.1f;      // pause between two customers sent to seats, s
  float durationBetweenCustomersInLine = 0.1f;      // pause between two customers moving up, s
  float customerAlarmStartSeconds = 15.0f;          // alarm shows once this much waiting time is left, s
  bool useFixedWaitTime = false;                    // for authors only
  float customerWaitTime = 0.0f;                    // remaining time a customer's wait starts from, s
  engine::TemplateRef productPrefab;                // every product of ingredient and tool stations
  int32_t showCookBookHintUntilLevel = 6;           // below this saved level, refusals bounce the cookbook
  int32_t heartsCount = 3;                          // hearts at the start of every sub-level
  glm::vec4 lineBlockedColor{0.0f, 0.0f, 0.0f, 0.0f};    // line being drawn while blocked
  glm::vec4 lineUnblockedColor{0.0f, 0.0f, 0.0f, 0.0f};  // line being drawn otherwise
  uint32_t groundLayerMask = 0;                     // for authors only
  uint32_t obstacleLayerMask = 0;                   // obstacles that block the line being drawn
  uint32_t nodeLayerMask = 0;                       // what the pointer can pick as a station
  uint32_t cutLayer = 0;                            // what the cutting sphere hits (lines)
  uint32_t coinLayer = 0;                           // coins a tap collects
  engine::TemplateRef splinePrefab;                 // every line the player draws
  float sphereCastRadius = 0.0f;                    // for authors only (the pointer uses radius 1)
  int32_t constantReward = 0;                       // coins for a completed sub-level
  int32_t startingCoin = 0;                         // balance of a player with no saved balance
  float coinAutoCollectDuration = 10.0f;            // a dropped coin collects itself after this, s
  float workerMaxSpeed = 0.0f;                      // for authors only
  int32_t maxFastForwardMultiplier = 8;             // for authors only
  engine::TemplateRef fx_FoodServedCoins;           // screen burst from a collected coin to the display
  engine::TemplateRef fx_IngredientDestroy;         // burst where a tool throws a product away
  std::string shareAddress;                         // the browser game's address, for links shared off the page

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, nodes);
    BRIGADE_FIELD(v, customerPrefabs);
    BRIGADE_FIELD(v, customerLineOffsetX);
    BRIGADE_FIELD(v, durationBetweenCustomersToSeat);
    BRIGADE_FIELD(v, durationBetweenCustomersInLine);
    BRIGADE_FIELD(v, customerAlarmStartSeconds);
    BRIGADE_FIELD(v, useFixedWaitTime);
    BRIGADE_FIELD(v, customerWaitTime);
    BRIGADE_FIELD(v, productPrefab);
    BRIGADE_FIELD(v, showCookBookHintUntilLevel);
    BRIGADE_FIELD(v, heartsCount);
    BRIGADE_FIELD(v, lineBlockedColor);
    BRIGADE_FIELD(v, lineUnblockedColor);
    BRIGADE_FIELD(v, groundLayerMask);
    BRIGADE_FIELD(v, obstacleLayerMask);
    BRIGADE_FIELD(v, nodeLayerMask);
    BRIGADE_FIELD(v, cutLayer);
    BRIGADE_FIELD(v, coinLayer);
    BRIGADE_FIELD(v, splinePrefab);
    BRIGADE_FIELD(v, sphereCastRadius);
    BRIGADE_FIELD(v, constantReward);
    BRIGADE_FIELD(v, startingCoin);
    BRIGADE_FIELD(v, coinAutoCollectDuration);
    BRIGADE_FIELD(v, workerMaxSpeed);
    BRIGADE_FIELD(v, maxFastForwardMultiplier);
    BRIGADE_FIELD(v, fx_FoodServedCoins);
    BRIGADE_FIELD(v, fx_IngredientDestroy);
    BRIGADE_FIELD(v, shareAddress);
  }
};
