// Registration of the board editor's component and its button operation.
#include "game/features/editor/register.h"

#include "engine/templates/component_registry.h"
#include "game/features/editor/board_editor.h"
#include "game/ui/ui_action.h"

// Makes BoardEditor known to the templates by name, then ties two button hooks to it: one finds
// the live editor, the other opens it and does nothing when handed a component of another type.
void RegisterEditorComponents() {
  engine::ComponentRegistry::Get().Register<BoardEditor>("BoardEditor");
  ui_actions::RegisterInstance("BoardEditor", [] { return static_cast<engine::Component*>(FeatureRegistry::Find<BoardEditor>()); });
  ui_actions::Register("BoardEditor.Open", [](engine::Component& c, const std::string&) {
    if (auto* editor = dynamic_cast<BoardEditor*>(&c)) editor->Open();
  });
}
