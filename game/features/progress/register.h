// Registration of the progress records' component types (tracker, day map, the panel's stars).
#pragma once

void RegisterProgressComponents();
