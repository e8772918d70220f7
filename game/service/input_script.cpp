// Input scripts: reading the text format and playing it into the pointer.
#include "game/service/input_script.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/core/text_file.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/world/camera_component.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"

namespace {

// Turns script text into pointer events played at set times. Parse splits each line into words,
// reports the faulty ones and keeps the rest in time order. InputScriptPlayer::Advance plays the
// commands that are due, asking its resolver for screen points only when a drag or cut begins.
// Between calls, next_ marks the first command not yet played and drags_ holds the glides still
// waiting for their release.
constexpr float kCutHalfLength = 200.0f;  // pixels either side of the line a cut swipe reaches

// Splits a line into words; "double quoted" words may hold spaces. False on an open quote.
bool Tokenize(std::string_view line, std::vector<std::string>& out) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '#') {
      // A # opens a comment only where a word could start; inside a word or between quotes it is
      // an ordinary character.
      break;
    } else if (line[i] == '"') {
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      out.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
      out.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

// Accepts a word only if strtof consumes all of it, so "1.5s" fails because reading stops at the
// s. An empty word needs its own test, since there the start is also the end. On failure out may
// already have been overwritten.
bool ParseFloat(const std::string& word, float& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtof(word.c_str(), &end);
  // "nan", "inf" and numbers past the float range (read as infinity) are not times or pixels.
  return end == word.c_str() + word.size() && std::isfinite(out);
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& file, engine::DataErrors& errors) {
  InputScript script;
  int number = 0;
  float lastTime = 0.0f;
  for (const std::string_view line : engine::SplitLines(text)) {
    // Counted before the checks, so blank and rejected lines still count and messages match the
    // source.
    ++number;
    std::vector<std::string> words;
    const std::string where = "line " + std::to_string(number);
    if (!Tokenize(line, words)) {
      errors.Add(file, where, "unclosed quote");
      continue;
    }
    if (words.empty()) continue;
    InputScriptCommand c;
    c.line = number;
    if (words.size() < 3 || words[0] != "at" || !ParseFloat(words[1], c.time)) {
      errors.Add(file, where, "expected \"at SECONDS COMMAND ...\"");
      continue;
    }
    // Equal times are allowed and play in file order. Advance stops at the first command that is
    // not yet due, so an earlier time placed after a later one would be held back.
    if (c.time < 0.0f || c.time < lastTime) {
      errors.Add(file, where, "time " + words[1] + " goes backwards");
      continue;
    }
    const std::string& verb = words[2];
    if (verb == "press" || verb == "move" || verb == "release" || verb == "tap") {
      c.kind = verb == "press" ? InputScriptCommand::Kind::Press
               : verb == "move" ? InputScriptCommand::Kind::Move
               : verb == "release" ? InputScriptCommand::Kind::Release
                                   : InputScriptCommand::Kind::Tap;
      if (words.size() != 5 || !ParseFloat(words[3], c.position.x) || !ParseFloat(words[4], c.position.y)) {
        errors.Add(file, where, verb + " needs two pixel coordinates");
        continue;
      }
    } else if (verb == "drag" || verb == "cut") {
      c.kind = verb == "drag" ? InputScriptCommand::Kind::Drag : InputScriptCommand::Kind::Cut;
      const bool plain = words.size() == 5;
      // Without the "over" part, duration keeps its default. Zero is accepted: the press then goes
      // out in one Advance call and the release in the next.
      const bool timed = words.size() == 7 && words[5] == "over" && ParseFloat(words[6], c.duration) && c.duration >= 0.0f;
      if (!plain && !timed) {
        errors.Add(file, where, verb + " needs two object names and optionally \"over SECONDS\"");
        continue;
      }
      c.from = words[3];
      c.to = words[4];
    } else {
      errors.Add(file, where, "unknown command \"" + verb + "\"");
      continue;
    }
    // Moved forward only by accepted lines, so a faulty line at 5 seconds does not make a
    // following one at 2 seconds count as backwards.
    lastTime = c.time;
    script.commands.push_back(std::move(c));
  }
  return script;
}

InputScript InputScript::Load(const std::string& path, engine::DataErrors& errors) {
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) {
    errors.Add(path, "", "cannot open the script");
    return {};
  }
  return Parse(*text, path, errors);
}

// The returned function holds the scene by reference, so the scene must outlive it. Board, object
// and camera are looked up again on each call.
ScreenPointResolver SceneScreenPointResolver(engine::Scene& scene) {
  return [&scene](const std::string& name) -> std::optional<glm::vec2> {
    // Stations first: other objects (a cook's held plate) may share a station's name.
    engine::GameObject* object = nullptr;
    Level* level = Level::current.get();
    if (level) {
      for (const engine::Ref<NodeController>& node : level->nodes) {
        if (NodeController* n = node.get(); n && n->gameObject().name == name) {
          object = &n->gameObject();
          break;
        }
      }
    }
    if (!object) object = scene.Find(name);
    engine::CameraComponent* camera = level && level->mainCamera.get() ? level->mainCamera.get()
                                                                         : engine::CameraComponent::main(scene);
    if (!object || !camera) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(object->transform().position());
    return glm::vec2(screen.x, screen.y);
  };
}

double ScriptClock::Read() {
  const engine::Clock& clock = engine::clock();
  const double game = clock.timePrecise(), real = clock.realtimePrecise();
  // One of the two clocks is used per reading. If game time stays at 2.0 while real time goes from
  // 5.00 to 5.02, 0.02 is added; the first reading has nothing to compare with and adds nothing.
  if (started_) seconds_ += game > game_ ? game - game_ : real - real_;
  started_ = true;
  game_ = game;
  real_ = real;
  return seconds_;
}

InputScriptPlayer::InputScriptPlayer(InputScript script, ScreenPointResolver resolver)
    : script_(std::move(script)), resolver_(std::move(resolver)) {}

// Glides are stepped before new commands start, so a drag begun in this call is first moved or
// released by the next one.
void InputScriptPlayer::Advance(float time, engine::Pointer& pointer) {
  // Drags under way glide toward their end and release once their time is over.
  for (size_t i = 0; i < drags_.size();) {
    ActiveDrag& d = drags_[i];
    if (time >= d.start + d.duration) {
      pointer.Move(d.to);
      pointer.Release(d.to);
      // The next drag slides into index i, so i stays as it is.
      drags_.erase(drags_.begin() + static_cast<long>(i));
      continue;
    }
    const float f = d.duration > 0.0f ? (time - d.start) / d.duration : 1.0f;
    pointer.Move(d.from + (d.to - d.from) * f);
    ++i;
  }
  // After a long frame several commands can be due, and they play in order within one call. next_
  // advances before the command is handled, so a drag whose names are not found is not tried
  // again.
  while (next_ < script_.commands.size() && script_.commands[next_].time <= time) {
    const InputScriptCommand& c = script_.commands[next_++];
    switch (c.kind) {
      case InputScriptCommand::Kind::Press: pointer.Press(c.position); break;
      case InputScriptCommand::Kind::Move: pointer.Move(c.position); break;
      case InputScriptCommand::Kind::Release: pointer.Release(c.position); break;
      case InputScriptCommand::Kind::Tap:
        pointer.Press(c.position);
        pointer.Release(c.position);
        break;
      case InputScriptCommand::Kind::Drag:
      case InputScriptCommand::Kind::Cut: {
        // Both ends are fixed here, so objects that move during the glide do not bend it.
        const std::optional<glm::vec2> from = resolver_ ? resolver_(c.from) : std::nullopt;
        const std::optional<glm::vec2> to = resolver_ ? resolver_(c.to) : std::nullopt;
        if (!from || !to) {
          engine::log::Warning("input script: line " + std::to_string(c.line) + ": cannot find \"" +
                               (from ? c.to : c.from) + "\" on screen; " +
                               (c.kind == InputScriptCommand::Kind::Cut ? "cut" : "drag") + " skipped");
          break;
        }
        glm::vec2 start = *from, end = *to;
        if (c.kind == InputScriptCommand::Kind::Cut) {
          // Square to the line through its middle, from below to above.
          const glm::vec2 along = *to - *from;
          // From (100, 300) to (300, 300), across is (0, 1) and the middle (200, 300), so the
          // swipe runs from (200, 100) to (200, 500). Points that nearly coincide have no usable
          // direction to normalize and get a straight upward swipe.
          glm::vec2 across = glm::length(along) > 1e-3f ? glm::normalize(glm::vec2(-along.y, along.x)) : glm::vec2(0, 1);
          // Flips a downward direction so the swipe rises; a level one, from a vertical line, runs
          // left to right.
          if (across.y < 0.0f || (across.y == 0.0f && across.x < 0.0f)) across = -across;
          const glm::vec2 middle = (*from + *to) * 0.5f;
          start = middle - across * kCutHalfLength;
          end = middle + across * kCutHalfLength;
        }
        pointer.Press(start);
        // Timed from the scripted time, not this frame's, so a late frame does not push the
        // release back.
        drags_.push_back({c.time, c.duration, start, end});
        break;
      }
    }
  }
}

// The last drag leaves the command list when it starts, so its pending release has to be checked
// separately.
bool InputScriptPlayer::finished() const { return next_ >= script_.commands.size() && drags_.empty(); }
