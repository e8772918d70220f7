// Timed pointer input for headless plays: a small text format read from a file, and a player
// that feeds it to the scene's engine::Pointer as game time passes. One command per line:
//   # a comment; blank lines are ignored
//   at 1.5 press 540 900          pointer goes down at screen pixel (540, 900), origin bottom-left
//   at 1.6 move 600 900           pointer moves while held
//   at 2.0 release 700 1200       pointer goes up
//   at 2.5 tap 540 900            press and release in the same frame
//   at 1.0 drag "Cook A" "Tomato" [over 0.5]
//                                 press on the first named object, glide to the second over the
//                                 given seconds (default 0.4), release there; objects are found by
//                                 name in the scene and projected through the main camera
//   at 3.0 cut "Chef" "Tomato" [over 0.5]
//                                 swipe upward across the middle of the line between two named
//                                 objects (400 pixels long, square to the line)
// Times are seconds of play since the play began (ScriptClock: game time while the game's clock
// runs, real time while it stands, so a script can act on a paused screen) and must not go
// backwards.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class DataErrors;
class Pointer;
class Scene;
}  // namespace engine

struct InputScriptCommand {
  enum class Kind { Press, Move, Release, Tap, Drag, Cut };
  Kind kind = Kind::Press;
  float time = 0.0f;                 // seconds of play since the start (ScriptClock)
  glm::vec2 position{0.0f};          // screen pixels (press, move, release, tap)
  std::string from, to;              // object names (drag, cut)
  float duration = 0.4f;             // seconds of the glide (drag, cut)
  int line = 0;                      // line number in the source, for messages
};

struct InputScript {
  std::vector<InputScriptCommand> commands;  // in time order

  // Reads a script; faults are reported to errors as "file: line N: message" and the faulty
  // lines skipped. Returns what could be read.
  static InputScript Parse(const std::string& text, const std::string& file, engine::DataErrors& errors);
  // Reads a script file; a missing file is reported and gives an empty script.
  static InputScript Load(const std::string& path, engine::DataErrors& errors);
};

// Where a named object appears on screen (pixels), or nothing when it cannot be found.
using ScreenPointResolver = std::function<std::optional<glm::vec2>(const std::string& name)>;

// Resolves names to the board's station of that name (else the first object of that name in the
// scene), projected by the board's camera.
ScreenPointResolver SceneScreenPointResolver(engine::Scene& scene);

// The clock scripts are timed on: seconds of game time while the game's clock runs, and of real
// time in frames where it stands (a tutorial step, the cookbook, a result panel). Read it once
// per frame; it starts at 0 on the first reading.
class ScriptClock {
 public:
  // Seconds of play up to the clock's current frame.
  double Read();

 private:
  bool started_ = false;
  double game_ = 0, real_ = 0, seconds_ = 0;
};

class InputScriptPlayer {
 public:
  InputScriptPlayer(InputScript script, ScreenPointResolver resolver);

  // Queues on pointer every event due by `time` (ScriptClock seconds since the start). Call once per
  // frame before the scene steps. Names that cannot be resolved are reported once as warnings
  // and the drag is skipped.
  void Advance(float time, engine::Pointer& pointer);
  // True once every command has been played (a drag counts when its release was queued).
  [[nodiscard]] bool finished() const;

 private:
  struct ActiveDrag {
    float start = 0, duration = 0;
    glm::vec2 from{0.0f}, to{0.0f};
  };
  InputScript script_;
  ScreenPointResolver resolver_;
  size_t next_ = 0;
  std::vector<ActiveDrag> drags_;
};
