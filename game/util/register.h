// Registers the small scene components (labels facing the camera, scrolling arrows, editing
// aids, delayed destruction, self-removing particle effects).
#pragma once

void RegisterUtilComponents();
