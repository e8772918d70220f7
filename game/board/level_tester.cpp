// Development harness that plays the board placed under it (see level_tester.h).
#include "game/board/level_tester.h"

#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "game/board/level.h"
#include "game/flow/game.h"

// Puts the scene board under test into play. Awake hides the first child; the first
// InstantiateChildLevel call copies that child as a spare and plays the child itself, and later
// calls play copies of the spare.
engine::Ref<LevelTester> LevelTester::current;

void LevelTester::Awake() {
  current = this;
  if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(false);
}

void LevelTester::Init() { engine::Destroy(&gameObject()); }

void LevelTester::InstantiateChildLevel() {
  if (engine::GameObject* playing = currentLevel.get()) engine::Destroy(playing);
  engine::GameObject* board = nullptr;
  if (!spareLevel) {
    if (transform().childCount() == 0) return;
    // Child 0 is looked up only while there is no spare, since the played board is destroyed on
    // the next restart.
    board = &transform().GetChild(0).gameObject();
    // Copied while still inactive, so the spare never runs.
    spareLevel = engine::CopyObject(*board, &gameObject());
  } else {
    board = engine::CopyObject(*spareLevel, &gameObject());
  }
  if (!board) return;
  currentLevel = board;
  board->SetActive(true);
  Game::useSceneLevel = true;
  Game::currentLevel = board->GetComponent<Level>();
  Game::state = GameState::play;
}
