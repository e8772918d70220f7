// The loader entries: each reads the bytes as its kind of file, then runs what the game runs on
// such a file once it is accepted, so that "accepted" and "safe to play" stay the same thing.
#include "tests/fuzz/loader_entries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "engine/assets/json_parse.h"
#include "engine/codec/base64url.h"
#include "engine/codec/zlib_stream.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/save/memory_store.h"
#include "game/features/progress/day_map.h"
#include "game/features/progress/progress_tracker.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "game/app/game_session.h"
#include "game/app/register_game_components.h"
#include "game/board/board_check.h"
#include "game/model/board_link.h"
#include "game/boardlink/linked_board.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"
#include "game/model/run_record.h"
#include "game/config/coins_stats_scriptable.h"
#include "game/config/content_validation.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"
#include "game/flow/game.h"
#include "game/service/input_script.h"
#include "game/runs/bot_run_input.h"

namespace {

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

bool TemplateExists(const std::string& name) { return engine::TemplateLibrary::Get().Exists(name); }

// A content asset: read as each record the game loads by name, then checked as validate checks it.
void RunAsset(const uint8_t* data, size_t size) {
  const std::string text = Text(data, size);
  auto& db = engine::AssetDatabase::Get();
  engine::DataErrors errors;
  if (auto properties = db.ReadText<Properties>(text, "fuzz/Properties.json", errors))
    ValidateCatalogue(*properties, errors, "fuzz/Properties.json", TemplateExists);
  if (auto levels = db.ReadText<LevelsScriptableStrings>(text, "fuzz/Levels.json", errors))
    ValidateLevels(*levels, "fuzz/Levels.json", TemplateExists, errors);
  if (auto sounds = db.ReadText<SoundsScriptable>(text, "fuzz/Sounds.json", errors))
    ValidateSounds(*sounds, "fuzz/Sounds.json", errors);
  if (auto coins = db.ReadText<CoinsStatsScriptable>(text, "fuzz/Coins.json", errors))
    ValidateCoins(*coins, "fuzz/Coins.json", errors);
  (void)errors.lines();
}

// A board template: built and checked as the game checks a board before opening it; a board that
// passes is played by the bot for a few seconds, as the game would play it.
void RunTemplate(const uint8_t* data, size_t size) {
  engine::DataErrors errors;
  std::optional<nlohmann::json> root = engine::ParseJson(Text(data, size), "fuzz/_Levels/Fuzz.json", errors);
  if (!root) return;
  auto& library = engine::TemplateLibrary::Get();
  library.Put("_Levels/Fuzz", std::move(*root));
  auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties", errors);
  if (board::CheckBoardTemplate("_Levels/Fuzz", properties.get(), errors)) {
    RunOptions options;
    options.board = "Fuzz";
    options.step = 1.0f / 20.0f;
    options.speed = 4.0f;
    options.maxSeconds = 4.0f;
    BotRunInput bot;
    PlayBoardRun(options, bot);
  }
  library.Forget("_Levels/Fuzz");
}

// An input script: parsed, then played against a screen where every name is found, at 20 frames a
// second up to its last command (at most a few thousand frames).
void RunScript(const uint8_t* data, size_t size) {
  engine::DataErrors errors;
  InputScript script = InputScript::Parse(Text(data, size), "fuzz/script.txt", errors);
  float end = 0.0f;
  for (const InputScriptCommand& c : script.commands) end = std::max(end, c.time + c.duration);
  InputScriptPlayer player(std::move(script), [](const std::string& name) -> std::optional<glm::vec2> {
    if (name.empty() || name[0] == '?') return std::nullopt;
    return glm::vec2(static_cast<float>(name.size() * 37 % 540), static_cast<float>(name[0] % 960));
  });
  engine::Pointer pointer;
  const float step = std::max(0.05f, end / 4000.0f);
  for (float t = 0.0f; t <= end + step && !player.finished(); t += step) {
    player.Advance(t, pointer);
    pointer.BeginFrame();
  }
}

// A recorded run: parsed, and what parses writes back to text that parses again.
void RunReplay(const uint8_t* data, size_t size) {
  RunRecord record;
  std::string error;
  if (!RunRecord::Parse(Text(data, size), record, error)) return;
  RunRecord again;
  if (!RunRecord::Parse(record.Write(), again, error) || again.events.size() != record.events.size()) {
    engine::log::Error("replay entry: a record that parsed does not read back: " + error);
    std::abort();
  }
}

// Saved values: "key=value" lines become the store (a whole number where the value is one, text
// otherwise), and the game starts on it and runs a few frames, as a player's damaged save would;
// then the day map opens on both its pages and the first board's best run is asked for (the
// progress records read back).
void RunSave(const uint8_t* data, size_t size) {
  engine::MemoryStore store;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string key(line.substr(0, eq)), value(line.substr(eq + 1));
    char* stop = nullptr;
    const long long number = std::strtoll(value.c_str(), &stop, 10);
    if (!value.empty() && *stop == 0 && number >= INT32_MIN && number <= INT32_MAX)
      store.SetInt(key, static_cast<int32_t>(number));
    else
      store.SetString(key, value);
  }
  GameSession session(&store, 1);
  session.Step(3);
  if (DayMap* map = FeatureRegistry::Find<DayMap>()) {
    map->Open();
    map->ShowStatistics();
    map->ShowDays();
    session.Step(2);
  }
  if (ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>()) {
    std::string why;
    if (tracker->Watch("Day1_1", why)) session.Step(3);
  }
}

// A board link: read as the game reads a shared link, its board read into the model, built on our
// base and checked as before it is played. An input that is not link text is the link's compact
// form (the MessagePack envelope), so that mutations reach the board's structure.
void RunLink(const uint8_t* data, size_t size) {
  std::string error;
  const std::string text = Text(data, size);
  const bool isText = text.find("board=") != std::string::npos;
  const std::string link = isText ? text : "#board=v1." + engine::codec::Base64UrlEncode(engine::codec::ZlibCompress(text));
  if (auto read = boardlink::ReadBoardLink(link, error)) {
    if (auto spec = boardlink::ReadLinkedSpec(read->board, error)) {
      engine::DataErrors errors;
      auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties", errors);
      boardlink::CheckBoardJson(boardlink::BuildLinkedBoard(*spec), properties.get(), errors);
    }
  }
}

}  // namespace

const std::vector<LoaderEntry>& LoaderEntries() {
  static const std::vector<LoaderEntry> entries = {
      {"asset", RunAsset, {"content"}},
      {"template", RunTemplate, {"content/templates/_Levels"}},
      {"script", RunScript, {"content/scripts"}},
      {"replay", RunReplay, {}},
      {"save", RunSave, {}},
      {"link", RunLink, {}},
  };
  return entries;
}

const LoaderEntry* FindLoaderEntry(const std::string& name) {
  for (const LoaderEntry& e : LoaderEntries())
    if (name == e.name) return &e;
  return nullptr;
}

void PrepareLoaderEntries() {
  engine::log::SetEcho(false);
  RegisterGameComponents();
  engine::AssetDatabase::Get().SetContentRoot("content");
  engine::TemplateLibrary::Get().SetContentRoot("content");
}
