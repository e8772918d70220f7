// Registers the component types of game flow (Game) with the component registry.
#pragma once

void RegisterFlowComponents();
