// Registration of the live proof's component types, and its wiring to the board editor's
// Prove button (the two features reach each other only through the proof hooks).
#include "game/features/proof/register.h"

#include "engine/templates/component_registry.h"
#include "game/flow/proof_hooks.h"
#include "game/features/proof/live_proof.h"

void RegisterProofComponents() {
  engine::ComponentRegistry::Get().Register<LiveProof>("LiveProof");
  editor::ProofHooks& hooks = editor::LiveProofHooks();
  hooks.start = [](const std::string& board, std::string& why) {
    LiveProof* proof = FeatureRegistry::Find<LiveProof>();
    if (!proof) {
      why = "The bot is not on this screen";
      return false;
    }
    return proof->Start(board, why);
  };
  hooks.running = [] {
    const LiveProof* proof = FeatureRegistry::Find<LiveProof>();
    return proof && proof->running();
  };
  hooks.report = [] {
    const LiveProof* proof = FeatureRegistry::Find<LiveProof>();
    return proof ? proof->result() : LiveProofResult{};
  };
}
