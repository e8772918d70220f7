// The app's start-up work flag.
#include "game/startup/startup_work.h"

namespace startup_work {
namespace {
bool g_pending = false;
bool g_still = false;
}  // namespace

void SetPending(bool pending) { g_pending = pending; }
bool Pending() { return g_pending; }

void SetScreenStill(bool still) { g_still = still; }
bool ScreenStill() { return g_still; }

}  // namespace startup_work
