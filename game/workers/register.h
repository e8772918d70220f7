// Registers the worker components (Cook, CookPool, Product) with the component registry.
#pragma once

void RegisterWorkersComponents();
