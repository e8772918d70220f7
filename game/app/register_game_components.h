// One call that registers every component type of the game with the component registry.
#pragma once

// Calls each game folder's Register<Folder>Components(); safe to call more than once.
void RegisterGameComponents();
