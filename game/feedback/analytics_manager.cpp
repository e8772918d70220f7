// Mission reports and named events, written as JSON lines to a local file and to the log.
#include "game/flow/board_watch.h"
#include "game/feedback/analytics_manager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "engine/core/log.h"
#include "engine/core/text_file.h"
#include "engine/save/store_path.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"

namespace Tarvo {

namespace {

// Both belong to the process, not to a manager object. SetReportPath and SetReportSink each
// replace the pair, so the path names a file only while the sink appends to it.
std::string g_reportPath;
AnalyticsManager::ReportSink g_sink;
std::deque<std::string> g_recent;

// Now in UTC, "2026-12-24T12:34:56Z".
std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
#if defined(_WIN32)
  // The Windows call takes the result first and the time second, the reverse of gmtime_r.
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  // Written field by field: strftime would bring the browser build a whole date formatter.
  char text[80];
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 print as 2026-01.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

void AppendToFile(const std::string& file, std::string_view text) {
  const std::filesystem::path path(file);
  std::error_code ignored;
  // A bare file name has no folder to create. The error_code keeps a failure from throwing; the
  // append below is what decides whether to warn.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  if (!engine::AppendFile(path, std::string(text) + '\n')) {
    // Reports are fire-and-forget: a file that cannot be written loses them, once said.
    static bool warned = false;
    // One flag serves the whole process, so after the first warning a failure on another path is
    // silent too.
    if (!warned) engine::log::Warning("analytics: cannot write " + path.string() + "; reports go to the log only");
    warned = true;
  }
}

// "{0:00}": at least two digits, a leading zero when needed.
std::string TwoDigits(int32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(value));
  return buffer;
}

}  // namespace

std::string AnalyticsManager::ReportPathFor(const std::string& saveFile) {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("BRIGADE_ANALYTICS"); env && *env) return env;
  const std::filesystem::path save(saveFile.empty() ? engine::DefaultStorePath() : saveFile);
  // "saves/slot.json" gives "saves/analytics.jsonl"; a bare "slot.json" gives "analytics.jsonl" in
  // the working directory.
  return (save.parent_path() / "analytics.jsonl").string();
}

void AnalyticsManager::SetReportPath(std::string path) {
  g_reportPath = std::move(path);
  g_sink = nullptr;
  // The sink holds its own copy of the path, so it goes on writing to the same file after
  // TakeReportTarget has moved g_reportPath away.
  if (!g_reportPath.empty()) g_sink = [file = g_reportPath](std::string_view text) { AppendToFile(file, text); };
}

const std::string& AnalyticsManager::reportPath() { return g_reportPath; }

void AnalyticsManager::SetReportSink(ReportSink sink) {
  g_reportPath.clear();
  g_sink = std::move(sink);
}

AnalyticsManager::ReportTarget AnalyticsManager::TakeReportTarget() {
  ReportTarget target{std::move(g_reportPath), std::move(g_sink)};
  // A moved-from string or function has an unspecified value. Both are emptied explicitly because
  // Append tests g_sink to decide whether to write.
  g_reportPath.clear();
  g_sink = nullptr;
  return target;
}

void AnalyticsManager::PutBackReportTarget(ReportTarget target) {
  g_reportPath = std::move(target.path);
  g_sink = std::move(target.sink);
}

const std::deque<std::string>& AnalyticsManager::recentReports() { return g_recent; }

const std::string& AnalyticsManager::sessionId() {
  static const std::string id = [] {
    std::random_device device;
    // Two 32-bit draws fill the high and low halves. The clock count is mixed in so that ids still
    // differ between runs where random_device yields a fixed sequence.
    const uint64_t value = (static_cast<uint64_t>(device()) << 32) ^ device() ^
                           static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return std::string(text);
  }();
  return id;
}

// Every report and event ends here. The stamps go on a copy and replace any "time" or "session"
// the caller had set.
void AnalyticsManager::Append(const nlohmann::json& report) {
  nlohmann::json line = report;
  line["time"] = UtcNow();
  line["session"] = sessionId();
  // Without an indent argument dump writes a single line and escapes newlines inside strings,
  // which keeps one report to one line. It throws on text that is not valid UTF-8.
  const std::string text = line.dump();
  engine::log::Info("analytics: " + text);
  g_recent.push_back(text);
  // Each call adds one entry, so one removal is enough: the 201st push drops the oldest.
  if (g_recent.size() > kRecentReports) g_recent.pop_front();
  if (g_sink) g_sink(text);
}

void AnalyticsManager::VisitFields(engine::FieldVisitor& v) {
  // Only the listeners are visited besides the base's fields; the level number, counts and reward
  // keep their defaults until set at run time.
  Singleton<AnalyticsManager>::VisitFields(v);
  BRIGADE_FIELD(v, onLevelComplete);
  BRIGADE_FIELD(v, onLevelFailed);
  BRIGADE_FIELD(v, onLevelStart);
}

void AnalyticsManager::Awake() {
  // Registration comes first because isDuplicate depends on its outcome. A duplicate leaves
  // quitNotifier_ null, so OnDestroy has nothing to remove.
  RegisterSingleton();
  if (isDuplicate()) return;
  quitNotifier_ = &GameServices::Get().quit();
  // The listener holds a Ref and checks it, so a quit raised after this object is gone does
  // nothing.
  quitListener_ = quitNotifier_->AddListener([self = engine::Ref<AnalyticsManager>(this)] {
    if (AnalyticsManager* m = self.get()) m->SendLevelAbandoned();
  });
}

void AnalyticsManager::OnDestroy() {
  // The stored pointer is compared before it is used: if the services now hold another notifier,
  // the old one may no longer exist and is not touched.
  if (quitNotifier_ && quitNotifier_ == &GameServices::Get().quit()) quitNotifier_->RemoveListener(quitListener_);
  quitNotifier_ = nullptr;
}

void AnalyticsManager::OnEnable() {
  // A manager that lost the registration (one kept from the loading scene exists) reports nothing.
  if (isDuplicate()) return;
  onLevelComplete.AddSelf();
  onLevelFailed.AddSelf();
  onLevelStart.AddSelf();
  onLevelComplete.AddListener(engine::Callback<>::Bind(this, &AnalyticsManager::SendLevelCompleted));
  onLevelFailed.AddListener(engine::Callback<>::Bind(this, &AnalyticsManager::SendLevelFailed));
  onLevelStart.AddListener(engine::Callback<>::Bind(this, &AnalyticsManager::SendLevelStarted));
}

void AnalyticsManager::OnDisable() {
  if (isDuplicate()) return;
  onLevelComplete.RemoveSelf();
  onLevelFailed.RemoveSelf();
  onLevelStart.RemoveSelf();
  // A newly bound callback stands for the one added in OnEnable, so object and method must match
  // there and here.
  onLevelComplete.RemoveListener(engine::Callback<>::Bind(this, &AnalyticsManager::SendLevelCompleted));
  onLevelFailed.RemoveListener(engine::Callback<>::Bind(this, &AnalyticsManager::SendLevelFailed));
  onLevelStart.RemoveListener(engine::Callback<>::Bind(this, &AnalyticsManager::SendLevelStarted));
}

void AnalyticsManager::ResetVariables(bool _resetAttempt) {
  // With false nothing changes; with true levelID still stays as it was.
  if (!_resetAttempt) return;
  attemptOnLevel = 1;
  moveCountOnLevel = 0;
  levelName = "n/a";
}

void AnalyticsManager::SendGameStartEvent(int32_t _constantReward) {
  // Kept for GetReward: missions completed before this call report an amount of 0.
  constantReward = _constantReward;
  Append({{"service", "publisher"}, {"report", "game_started"}});
}

nlohmann::json AnalyticsManager::GetReward() const {
  // The explicit array calls keep one-element lists as JSON arrays. A reward of 50 gives
  // {"products":[{"virtual_currencies":[{"amount":50,"name":"coin","type":"soft"}]}]}.
  return {{"products",
           nlohmann::json::array({{{"virtual_currencies",
                                    nlohmann::json::array({{{"name", "coin"}, {"type", "soft"},
                                                            {"amount", constantReward}}})}}})}};
}

void AnalyticsManager::SendMission(const std::string& report, bool withReward) {
  // The day is not padded here and the id is text: day 7 gives "level_7" and "7", while the named
  // events say "level_07".
  nlohmann::json line{{"service", "publisher"},
                      {"report", report},
                      {"tutorial", false},
                      {"mission_type", "level"},
                      {"mission_name", "level_" + std::to_string(levelID)},
                      {"mission_id", std::to_string(levelID)},
                      {"mission_attempt", attemptOnLevel}};
  if (withReward) line["reward"] = GetReward();
  Append(line);
}

void AnalyticsManager::SendNamedEvent(const std::string& name) { Append({{"service", "events"}, {"event", name}}); }

namespace {

std::string ProgressLine(int32_t id, const char* what, int32_t attempt, int32_t moves) {
  // Day 3, attempt 2, 14 moves: "level_03_started, attempt: 2, move_count: 14".
  return "level_" + TwoDigits(id) + "_" + what + ", attempt: " + std::to_string(attempt) +
         ", move_count: " + std::to_string(moves);
}

// A board the player only watches (a best run played back) is no level of theirs.
bool Watching() {
  // Without a Game nothing counts as watched, and the reports go out.
  return Game::Instance.get() && BoardWatched();
}

}  // namespace

void AnalyticsManager::SendLevelStarted() {
  if (Watching()) return;
  engine::log::Info(ProgressLine(levelID, "started", attemptOnLevel, moveCountOnLevel));
  SendMission("mission_started", false);
  // The first event tells the days apart, the second counts starts over all of them.
  SendNamedEvent("level_" + TwoDigits(levelID) + "_started");
  SendNamedEvent("level_started");
}

void AnalyticsManager::SendLevelCompleted() {
  if (Watching()) return;
  engine::log::Info(ProgressLine(levelID, "completed", attemptOnLevel, moveCountOnLevel));
  SendMission("mission_completed", true);
  SendNamedEvent("level_" + TwoDigits(levelID) + "_completed");
}

void AnalyticsManager::SendLevelFailed() {
  if (Watching()) return;
  engine::log::Info(ProgressLine(levelID, "failed", attemptOnLevel, moveCountOnLevel));
  SendMission("mission_failed", false);
  SendNamedEvent("level_" + TwoDigits(levelID) + "_failed");
  SendNamedEvent("level_failed");
}

// Also called by the quit listener set in Awake.
void AnalyticsManager::SendLevelAbandoned() {
  if (Watching()) return;
  SendMission("mission_abandoned", false);
  SendNamedEvent("level_" + TwoDigits(levelID) + "_abandoned");
  SendNamedEvent("level_abandoned");
}

void AnalyticsManager::SendBoosterUsed(const std::string& _booster) {
  // On day 5 a booster "x" gives "level_05_booster_x_used", then "booster_x_used" for the total
  // over all days.
  const std::string text = "level_" + TwoDigits(levelID) + "_booster_" + _booster + "_used";
  engine::log::Info(text);
  SendNamedEvent(text);
  SendNamedEvent("booster_" + _booster + "_used");
}

void AnalyticsManager::SendCustomEvent(const std::string& _message, bool _withLevelID) {
  // Message "shop" on day 4 sends "level_04_shop" and then "shop"; without the flag only "shop" is
  // sent.
  if (_withLevelID) {
    engine::log::Info(_message + ", level " + TwoDigits(levelID));
    SendNamedEvent("level_" + TwoDigits(levelID) + "_" + _message);
  } else {
    engine::log::Info(_message);
  }
  SendNamedEvent(_message);
}

}  // namespace Tarvo
