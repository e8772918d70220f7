// brigade: the desktop game. Opens a window once the renderer exists; until then it says so.
#include <cstdio>

int main() {
  std::puts("brigade: the window is not built yet; use brigade-sim");
  return 0;
}
