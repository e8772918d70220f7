// The global tuning asset, loaded by the name "Properties" and reached as Game::properties.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/asset_database.h"
#include "game/config/nodes_scriptable.h"

struct Properties {
  engine::AssetRef<NodesScriptable> nodes;  // the catalogue, by asset name
  std::vector<engine::TemplateRef> customerPrefabs;
  float customerLineOffsetX = 0;
  float durationBetweenCustomersToSeat = 0.1f;
  float durationBetweenCustomersInLine = 0.1f;
  float customerAlarmStartSeconds = 15;
  bool useFixedWaitTime = false;
  float customerWaitTime = 0;
  engine::TemplateRef productPrefab;
  int32_t showCookBookHintUntilLevel = 6;
  int32_t heartsCount = 3;
  glm::vec4 lineBlockedColor{0.0f};
  glm::vec4 lineUnblockedColor{0.0f};
  uint32_t groundLayerMask = 0;
  uint32_t obstacleLayerMask = 0;
  uint32_t nodeLayerMask = 0;
  uint32_t cutLayer = 0;
  uint32_t coinLayer = 0;
  engine::TemplateRef splinePrefab;
  float sphereCastRadius = 0;
  int32_t constantReward = 0;
  int32_t startingCoin = 0;
  float coinAutoCollectDuration = 10;
  float workerMaxSpeed = 0;
  int32_t maxFastForwardMultiplier = 8;
  engine::TemplateRef fx_FoodServedCoins;
  engine::TemplateRef fx_IngredientDestroy;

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
  }
};
