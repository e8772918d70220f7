// Where the player's store file lives on this machine: the user's data folder, or a setting.
// Reads the environment only; creating the folder is the store's job.
#pragma once

#include <string>

namespace engine {

// The store file path: $BRIGADE_SAVE when set and not empty, else $XDG_DATA_HOME/brigade/save.db
// (absolute XDG_DATA_HOME only), else $HOME/.local/share/brigade/save.db, else "save.db" in the
// working directory.
[[nodiscard]] std::string DefaultStorePath();

// The user's data folder the store file lives in by default (whatever $BRIGADE_SAVE says):
// $XDG_DATA_HOME/brigade (absolute only), else $HOME/.local/share/brigade, else ".".
[[nodiscard]] std::string DefaultDataFolder();

}  // namespace engine
