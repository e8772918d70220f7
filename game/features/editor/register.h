// Registration of the board editor's component and the operation that opens it from a button
// ("BoardEditor.Open", with no target: the day map's and the settings' buttons name it).
#pragma once

void RegisterEditorComponents();
