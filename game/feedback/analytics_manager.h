// Reports the player's progress: mission reports (started, completed, failed, abandoned) and
// named events. Both services are local sinks: every report and event is one JSON line appended
// to the analytics file (BRIGADE_ANALYTICS, default analytics.jsonl next to the save file) and
// written to the log; nothing is sent anywhere. Listens to the three level events; reports the
// abandonment when the application quits (GameServices' QuitNotifier).
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/device/quit_notifier.h"
#include "engine/templates/component_registry.h"
#include "game/flow/game_event.h"
#include "game/flow/singleton.h"

namespace Tarvo {

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  BRIGADE_COMPONENT(AnalyticsManager)

  int32_t levelID = 1;  // the day number the player sees ("uiLevelText" + 1)
  int32_t attemptOnLevel = 1;
  int32_t moveCountOnLevel = 0;
  std::string levelName = "n/a";
  int32_t constantReward = 0;
  GameEventListener onLevelComplete;
  GameEventListener onLevelFailed;
  GameEventListener onLevelStart;

  void ResetVariables(bool _resetAttempt);
  void SendGameStartEvent(int32_t _constantReward);
  void SendLevelStarted();
  void SendLevelCompleted();
  void SendLevelFailed();
  void SendLevelAbandoned();
  void SendBoosterUsed(const std::string& _booster);
  void SendCustomEvent(const std::string& _message, bool _withLevelID);
  // One product holding the soft currency "coin", amount constantReward.
  [[nodiscard]] nlohmann::json GetReward() const;

  // The analytics file: $BRIGADE_ANALYTICS, else analytics.jsonl beside the save file.
  [[nodiscard]] static std::string DefaultReportPath();
  // Redirects the reports (tests); an empty path returns to the default.
  static void SetReportPath(std::string path);
  [[nodiscard]] static const std::string& reportPath();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Mission report of the publisher service for the current level.
  void SendMission(const std::string& report, bool withReward);
  // Named event of the second service.
  void SendNamedEvent(const std::string& name);
  static void Append(const nlohmann::json& line);

  engine::QuitNotifier::ListenerId quitListener_ = 0;
  engine::QuitNotifier* quitNotifier_ = nullptr;
};

}  // namespace Tarvo
