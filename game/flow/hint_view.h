// What the rest of the game may read of the hint button on the board being played: whether a hint
// is up, which move it shows and where the button is. The bot plays the hints it is shown this
// way; the hint button, a feature of its own, fills in the hook when it is registered.
#pragma once

#include <functional>

struct BoardMove;
namespace engine {
class Button;
}

class HintView {
 public:
  // A hint is on the screen, and which move it shows (its gesture in screen pixels).
  [[nodiscard]] virtual bool showing() const = 0;
  [[nodiscard]] virtual const BoardMove& shownMove() const = 0;
  // Counts the hints shown (a new number for each press that shows one).
  [[nodiscard]] virtual int hintSerial() const = 0;
  // The button that asks for the next hint, or null.
  [[nodiscard]] virtual const engine::Button* hintButton() const = 0;

 protected:
  ~HintView() = default;
};

struct HintHooks {
  // The hint button on the board being played, or null (none, or no hints in this build).
  std::function<const HintView*()> current;
};

inline HintHooks& LiveHintHooks() {
  static HintHooks hooks;
  return hooks;
}
