// Registers the producing station components with the component registry (called once at start-up).
#pragma once

void RegisterStationsComponents();
