// Checks of the configuration records beyond syntax and types: the indexes and names the game
// trusts (recipe lines, form chains, tool names, record kinds, sub-level names) and the numbers a
// board cannot run without. Every fault goes to errors as "file: field path: message".
// Template existence is asked of a hook (the template library answers it); without one it is skipped.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "game/config/coins_stats_scriptable.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"

// Whether a template of that name ("Towers/CookTower", "_Levels/Day1_1") can be loaded.
using TemplateExists = std::function<bool(const std::string&)>;
// Whether the game's art draws a sprite of that name ("icons/tomato").
using SpriteExists = std::function<bool(const std::string&)>;

// The bounds of the values the game reads, from what each value does (content/README.md lists
// them). Anything outside is a fault of the content, not a setting.
namespace bounds {
constexpr float kMaxSpeed = 50.0f;      // world units a second: a board is about 15 across
constexpr float kMinInterval = 0.05f;   // seconds between two productions (stages shorten it further)
constexpr float kMaxInterval = 60.0f;
constexpr int kMaxPower = 100;          // station power: stages are fractions of it
constexpr int kMaxCount = 100;          // stock, deliveries per transformation
constexpr float kMaxWait = 600.0f;      // seconds a customer waits, a coin lies, an alarm warns
constexpr float kMaxPause = 10.0f;      // seconds between two customers moving
constexpr float kMaxSpacing = 10.0f;    // world units between two places of the queue
constexpr int kMaxHearts = 99;
constexpr int kMaxCoins = 1000000;      // prices, rewards, starting balance
constexpr int kMaxLevels = 10000;
constexpr int kMaxVoices = 64;          // audio voices the sound player opens
}  // namespace bounds

// The catalogue of a Properties asset read from file: record kinds match their lists, names are
// given and unique, form chains (tool names, enteringIndex, loops), recipe lines in range, the
// numbers a station cannot run without; template names when templateExists is given.
void ValidateCatalogue(const NodesScriptable& nodes, const std::string& file, engine::DataErrors& errors,
                       const TemplateExists& templateExists = {}, const SpriteExists& spriteExists = {});

// The global tuning of a Properties asset (not its catalogue): customer, product and line
// templates, hearts, coin timing, the station layer.
void ValidateProperties(const Properties& properties, const std::string& file, const TemplateExists& templateExists,
                        engine::DataErrors& errors);

// Both of the above for a whole Properties asset.
void ValidateCatalogue(const Properties& properties, engine::DataErrors& errors,
                       const std::string& file = "content/Properties.json", const TemplateExists& templateExists = {},
                       const SpriteExists& spriteExists = {});

// The level list: at least one level, sub-levels named (and their boards present, "_Levels/" + name,
// when templateExists is given), one reward per sub-level.
void ValidateLevels(const LevelsScriptableStrings& levels, const std::string& file, const TemplateExists& templateExists,
                    engine::DataErrors& errors);

// The sound list: voices to play on, a clip per entry, one entry per effect.
void ValidateSounds(const SoundsScriptable& sounds, const std::string& file, engine::DataErrors& errors);

// Loads and checks every configuration asset of the database ("Properties", "Levels", "Coins",
// "Sounds", "TestDevices"); a missing or broken one is a fault too. Sound clips must exist as
// <content>/<clip>.wav.
void CheckConfigContent(engine::AssetDatabase& database, engine::DataErrors& errors,
                        const TemplateExists& templateExists = {}, const SpriteExists& spriteExists = {});

// Prices and the level reward of the coin asset, each within 0..bounds::kMaxCoins.
void ValidateCoins(const CoinsStatsScriptable& coins, const std::string& file, engine::DataErrors& errors);
// Every clip the sound list names exists as <contentRoot>/<clip>.wav.
void ValidateSoundFiles(const SoundsScriptable& sounds, const std::string& contentRoot, const std::string& file,
                        engine::DataErrors& errors);
