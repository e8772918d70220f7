// OpenDeviceStore: picks the store implementation the build has (BRIGADE_SQLITE_STORE on
// desktop, BRIGADE_WEB_STORE in the browser).
#include "engine/save/device_store.h"

#include "engine/core/log.h"
#include "engine/save/memory_store.h"
#include "engine/save/store_path.h"

#if BRIGADE_SQLITE_STORE
#include "engine/save/sqlite_store.h"
#endif
#if BRIGADE_WEB_STORE
#include "engine/save/web_store.h"
#endif

namespace engine {

std::unique_ptr<KeyValueStore> OpenDeviceStore() {
#if BRIGADE_SQLITE_STORE
  return SqliteStore::Open(DefaultStorePath());
#elif BRIGADE_WEB_STORE
  return WebStore::Open();
#else
  log::Warning("save: no persistent store in this build; values are kept in memory for this session");
  return std::make_unique<MemoryStore>();
#endif
}

}  // namespace engine
