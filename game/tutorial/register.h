// Registers the tutorial's component types (handler, steps, hand, bubble, screen follower).
#pragma once

void RegisterTutorialComponents();
