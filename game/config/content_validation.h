// Checks of the catalogue and the level list beyond syntax and types: the indexes and names the
// game trusts at run time. Each fault is one line with the file and the field path.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/data_errors.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/nodes_scriptable.h"
#include "game/config/properties.h"

// Station kinds in the list of their type, forms and their tools, form chains, recipe lines.
void ValidateCatalogue(const NodesScriptable& nodes, const std::string& file, engine::DataErrors& errors);
// Every sub-level names an existing board template ("_Levels/" + name); rewards match.
void ValidateLevels(const LevelsScriptableStrings& levels, const std::string& file,
                    const std::function<bool(const std::string&)>& templateExists, engine::DataErrors& errors);
// Templates named by the global tuning asset exist.
void ValidateProperties(const Properties& properties, const std::string& file,
                        const std::function<bool(const std::string&)>& templateExists, engine::DataErrors& errors);
