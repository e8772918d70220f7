// The one place that registers every game component type (each folder lists its own).
#include "game/app/register_game_components.h"

#include "engine/templates/template_library.h"
#include "engine/world/world.h"
#include "game/board/component_bounds.h"
#include "game/characters/register.h"
#include "game/features/bot/board_bot.h"
#include "game/feedback/register.h"
#include "game/flow/feature_hooks.h"
#include "game/flow/register.h"
#include "game/features/hints/register.h"
#include "game/features/daily/register.h"
#include "game/features/editor/register.h"
#include "game/features/progress/register.h"
#include "game/features/proof/register.h"
#include "game/startup/register.h"
#include "game/board/register.h"
#include "game/stations/register.h"
#include "game/workers/register.h"
#include "game/service/service_components.h"
#include "game/ui/register.h"
#include "game/tutorial/register.h"
#include "game/util/register.h"

void RegisterGameComponents() {
  // The bot has no components: the assembled game hands it to the features that play with it.
  LiveFeatureHooks().humanBot = []() -> std::unique_ptr<BoardPlayer> {
    return std::make_unique<BoardBot>(false, BotHands::Human());
  };
  engine::RegisterWorldComponents();
  RegisterFlowComponents();
  RegisterFeedbackComponents();
  RegisterStartupComponents();
  RegisterBoardComponents();
  RegisterStationsComponents();
  RegisterWorkersComponents();
  RegisterServiceComponents();
  RegisterUiComponents();
  RegisterTutorialComponents();
  RegisterUtilComponents();
  RegisterCharacterComponents();
  RegisterHintsComponents();
  RegisterDailyComponents();
  RegisterEditorComponents();
  RegisterProgressComponents();
  RegisterProofComponents();
  // Every tree built from a template gets its component values checked (and out-of-range ones
  // read as their nearest bound), whoever builds it.
  engine::TemplateLibrary::Get().SetValueCheck(&board::CheckComponentValues);
}
