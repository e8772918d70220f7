// A game as a new player meets it, driven through the real pointer: taps and drags at screen
// pixels or on named widgets, frames stepped at the session's fixed step. Shared by the tests of
// first contact with each screen (overlays, lessons and the clock, the map, best runs).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/save/memory_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"

class ContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TemplateLibrary::Get().SetContentRoot("content");
    engine::AssetDatabase::Get().SetContentRoot("content");
    GameServices::Get().ResetToHeadless();
    Tarvo::AnalyticsManager::SetReportPath("");
    engine::log::SetEcho(false);
  }
  void TearDown() override {
    session_.reset();
    engine::log::SetEcho(true);
  }

  // A new game on a fresh store (or the one given), its first frame run.
  GameSession& Start(engine::KeyValueStore* store = nullptr) {
    session_ = std::make_unique<GameSession>(store ? store : &store_, 7);
    session_->Step();
    return *session_;
  }
  GameSession& session() { return *session_; }
  engine::Scene& scene() { return session_->scene(); }
  engine::Pointer& pointer() { return *scene().GetService<engine::Pointer>(); }

  void Run(float seconds) { session_->RunSeconds(seconds); }
  void Frames(int n = 1) { session_->Step(n); }

  // The shown widget at a path of names ("PanelSettings/Card/Close": the object named last under
  // the others, nearest first); null when none is shown.
  engine::GameObject* Widget(const std::string& path) {
    std::vector<std::string> names;
    for (size_t start = 0;;) {
      const size_t slash = path.find('/', start);
      names.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    for (engine::RectTransform* rect : scene().FindObjectsOfType<engine::RectTransform>()) {
      const engine::Transform* t = &rect->transform();
      bool match = true;
      for (auto name = names.rbegin(); name != names.rend() && match; ++name, t = t ? t->parent() : nullptr)
        match = t && t->gameObject().name == *name;
      if (match) return &rect->gameObject();
    }
    return nullptr;
  }
  // The centre of a shown widget in screen pixels.
  std::optional<glm::vec2> CentreOf(const std::string& name) {
    engine::GameObject* o = Widget(name);
    const auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    const engine::Rect r = rect->screenRect();
    return glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  }

  // A tap as a finger makes it: down one frame, up a few frames later, where it went down.
  void TapAt(glm::vec2 p) {
    pointer().Press(p);
    Frames(3);
    pointer().Release(p);
    Frames(2);
  }
  // Taps the centre of a shown widget; false when it is not shown.
  bool Tap(const std::string& name) {
    const auto p = CentreOf(name);
    if (!p) return false;
    TapAt(*p);
    return true;
  }
  // A press that goes down at `from`, slides to `to` over a few frames and lifts there.
  void DragFromTo(glm::vec2 from, glm::vec2 to, int frames = 12) {
    pointer().Press(from);
    Frames();
    for (int i = 1; i <= frames; ++i) {
      pointer().Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Frames();
    }
    pointer().Release(to);
    Frames(2);
  }

  engine::MemoryStore store_;
  std::unique_ptr<GameSession> session_;
};
