// A proof played aside from a live game: while a ProofAside stands, the game's class-wide state
// (the managers' handles, the game's statics, the clock, the active scene, the scene requests, the
// events' listeners, the platform services, the audio device, where analytics go) is that of a
// program that has just started, so that the proof plays as it would at start-up, and the live
// game's is put back untouched when it ends. Main thread only; nothing of the live game steps
// meanwhile. Relies on the game's modules to hand over and take back what they hold.
#pragma once

#include <memory>

class ProofAside {
 public:
  ProofAside();
  ~ProofAside();
  ProofAside(const ProofAside&) = delete;
  ProofAside& operator=(const ProofAside&) = delete;

 private:
  struct Held;
  std::unique_ptr<Held> held_;
};
