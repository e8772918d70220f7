// The browser's analytics record: every report line is kept in the page's localStorage under
// "brigade.analytics" (a JSON list of the last kWebAnalyticsRecords lines, oldest first), so it
// outlives a reload; window.brigade.exportAnalytics() in page.js saves it as a .jsonl file.
// Relies on emscripten (EM_JS); browser builds only.
#pragma once

// Lines kept; older ones are dropped as new ones come.
inline constexpr int kWebAnalyticsRecords = 500;

// Makes the page's record the analytics manager's report sink.
void KeepAnalyticsInThePage();
