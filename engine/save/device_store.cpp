// OpenDeviceStore: picks the store implementation the build has (BRIGADE_SQLITE_STORE on desktop).
#include "engine/save/device_store.h"

#include "engine/core/log.h"
#include "engine/save/memory_store.h"
#include "engine/save/store_path.h"

#if BRIGADE_SQLITE_STORE
#include "engine/save/sqlite_store.h"
#endif

namespace engine {

std::unique_ptr<KeyValueStore> OpenDeviceStore() {
#if BRIGADE_SQLITE_STORE
  return SqliteStore::Open(DefaultStorePath());
#else
  // The browser keeps values in window.localStorage; until that store exists values last one session.
  log::Warning("save: no persistent store in this build; values are kept in memory for this session");
  return std::make_unique<MemoryStore>();
#endif
}

}  // namespace engine
