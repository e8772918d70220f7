// Base of the scene-wide managers (Game, MenuManager, SoundManager, AnalyticsManager): one
// reachable instance per manager class, kept in a weak handle so it reads as empty once the
// scene that held it is gone. Relies on engine/scene.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/status.h"

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered manager of type T; empty until the first T awakes (or after its scene died).
  static inline engine::Ref<T> Instance;

  Status status = Status::Wait;

  void SetStatus(Status _status) { status = _status; }
  [[nodiscard]] Status GetStatus() const { return status; }

  // True when this object lost the registration to an earlier T and is being destroyed.
  [[nodiscard]] bool isDuplicate() const { return duplicate_; }
  // Managers outlive a change of scene: the scene switch moves their root object along.
  [[nodiscard]] bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, status); }

 protected:
  // Registration; a derived class that needs its own creation step calls this first.
  void Awake() override { RegisterSingleton(); }

  void RegisterSingleton() {
    if (!Instance) {
      // The first T of the scene: normally the one being created.
      T* first = scene().template FindObjectOfType<T>(true);
      Instance = first ? first : static_cast<T*>(this);
    } else if (Instance.get() != static_cast<T*>(this)) {
      duplicate_ = true;
      engine::Destroy(&gameObject());
    }
    dontDestroyOnLoad_ = true;
    gameObject().KeepAcrossScenes();
  }

 private:
  bool duplicate_ = false;
  bool dontDestroyOnLoad_ = false;
};
