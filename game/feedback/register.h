// Registers the feedback components (SoundManager, HapticController, AnalyticsManager).
#pragma once

void RegisterFeedbackComponents();
