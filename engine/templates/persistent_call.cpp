// Template listeners: read, reported and left out.
#include "engine/templates/persistent_call.h"

#include "engine/core/log.h"

namespace engine {

void BindPersistentCalls(const std::vector<PersistentCall>& calls, Event<>&, const std::string& owner) {
  for (const auto& call : calls) log::Warning(owner + ": listener '" + call.method + "' has no target or no such operation");
}

}  // namespace engine
