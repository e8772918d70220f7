// Registers the characters' components (their motion).
#pragma once

void RegisterCharacterComponents();
