// The player's store on this platform: the SQLite file at DefaultStorePath() on desktop; the
// browser build's localStorage store plugs in here. Apps call this once at start-up.
#pragma once

#include <memory>

#include "engine/save/key_value_store.h"

namespace engine {

// Opens the platform's persistent store; the caller owns it. Never fails: when nothing persistent
// can be opened the reason is logged and an in-memory store is returned.
[[nodiscard]] std::unique_ptr<KeyValueStore> OpenDeviceStore();

}  // namespace engine
