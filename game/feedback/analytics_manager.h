// Reports the player's progress: mission reports (started, completed, failed, abandoned) and
// named events. Both services are local sinks: every report and event is one JSON line, with the
// time (UTC) and the session it belongs to, handed to the report sink the app set (the desktop
// game: analytics.jsonl beside its save file; the browser: its page's bounded record) and written
// to the log; nothing is sent anywhere. Automated runs (tests, the simulator, the bot) set no
// sink, so their records never reach a player's file; the last records stay readable in memory.
// Listens to the three level events; reports the abandonment when the application quits
// (GameServices' QuitNotifier).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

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

  // Where one JSON line goes; empty: nowhere (the log and the memory still see it).
  using ReportSink = std::function<void(std::string_view line)>;
  // The player's analytics file for a save file: $BRIGADE_ANALYTICS, else analytics.jsonl
  // beside the save (so it follows --save).
  [[nodiscard]] static std::string ReportPathFor(const std::string& saveFile);
  // Appends the reports to a file (created with its folder); an empty path: no file.
  static void SetReportPath(std::string path);
  [[nodiscard]] static const std::string& reportPath();
  // Hands every report to sink instead (the browser's page); empty: none.
  static void SetReportSink(ReportSink sink);
  // Where reports go, taken away (nowhere meanwhile) and put back: a run played aside from the
  // live game leaves no records.
  struct ReportTarget {
    std::string path;
    ReportSink sink;
  };
  [[nodiscard]] static ReportTarget TakeReportTarget();
  static void PutBackReportTarget(ReportTarget target);
  // The last reports of this process (at most kRecentReports), oldest first.
  static constexpr size_t kRecentReports = 200;
  [[nodiscard]] static const std::deque<std::string>& recentReports();
  // The id every report of this process carries: 16 hex digits, drawn once (not from the game's
  // random source, which replays depend on).
  [[nodiscard]] static const std::string& sessionId();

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
