// Registration of the daily kitchen's component types.
#pragma once

void RegisterDailyComponents();
