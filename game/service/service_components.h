// Registers the component types of customers and service (and the table station) by name, so
// templates can build them. Called once at start-up.
#pragma once

void RegisterServiceComponents();
