// Checks of the configuration records beyond syntax and types: the indexes and names the game
// trusts (recipe lines, form chains, tool names, record kinds, sub-level names) and the numbers a
// board cannot run without. Every fault goes to errors as "file: field path: message".
// Template existence is asked of a hook (the template library answers it); without one it is skipped.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"

// Whether a template of that name ("Towers/CookTower", "_Levels/Day1_1") can be loaded.
using TemplateExists = std::function<bool(const std::string&)>;

// The catalogue of a Properties asset read from file: record kinds match their lists, names are
// given and unique, form chains (tool names, enteringIndex, loops), recipe lines in range, the
// numbers a station cannot run without; template names when templateExists is given.
void ValidateCatalogue(const NodesScriptable& nodes, const std::string& file, engine::DataErrors& errors,
                       const TemplateExists& templateExists = {});

// The global tuning of a Properties asset (not its catalogue): customer, product and line
// templates, hearts, coin timing, the station layer.
void ValidateProperties(const Properties& properties, const std::string& file, const TemplateExists& templateExists,
                        engine::DataErrors& errors);

// Both of the above for a whole Properties asset.
void ValidateCatalogue(const Properties& properties, engine::DataErrors& errors,
                       const std::string& file = "content/Properties.json", const TemplateExists& templateExists = {});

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
                        const TemplateExists& templateExists = {});
