// Registers the start-up components (CustomLoading, StartupSdk, LogoSequence).
#pragma once

void RegisterStartupComponents();
