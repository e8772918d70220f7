// Registers the widget types with the component registry, so templates can describe interfaces.
#pragma once

namespace engine {
void RegisterUiComponents();
}
