// Registration of the live proof's component types.
#include "game/proof/register.h"

#include "engine/templates/component_registry.h"
#include "game/proof/live_proof.h"

void RegisterProofComponents() { engine::ComponentRegistry::Get().Register<LiveProof>("LiveProof"); }
