// What the loading scene waits for before it opens the game scene.
#pragma once

#include <cstdint>

enum class Awaitables : int32_t {
  Max = 0,    // the ads service has started
  Quobe = 1,  // the publisher service's core has started
  Logos = 2,  // the logo sequence is over
};
