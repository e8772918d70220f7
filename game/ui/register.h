// Registers the component types of the HUD and menus (and their scene-set actions).
#pragma once

void RegisterUiComponents();
