// ObjectTester (see object_tester.h).
#include "game/util/object_tester.h"

#include "engine/scene/scene.h"

// Asks the engine to destroy the whole object, not just this component.
void ObjectTester::Awake() { engine::Destroy(&gameObject()); }
