// Registration of the hint booster's component type.
#pragma once

void RegisterHintsComponents();
