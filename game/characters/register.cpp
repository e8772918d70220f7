// Registration of the characters' components (see register.h).
#include "game/characters/register.h"

#include "engine/templates/component_registry.h"
#include "game/characters/character_motion.h"

void RegisterCharacterComponents() { engine::ComponentRegistry::Get().Register<CharacterMotion>("CharacterMotion"); }
