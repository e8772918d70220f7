// The browser's bounded analytics record (see web_analytics.h).
#include "apps/web/web_analytics.h"

#include <string_view>

#include <emscripten/emscripten.h>

#include "game/feedback/analytics_manager.h"

namespace {

// Appends one line (UTF-8) to the record, keeping the last `keep`. A page that may not use
// localStorage loses the line quietly (reports are fire-and-forget).
EM_JS(void, brigade_analytics_keep, (const char* line, int length, int keep), {
  try {
    const key = "brigade.analytics";
    let list = [];
    try { list = JSON.parse(window.localStorage.getItem(key) || "[]"); } catch (e) { list = []; }
    if (!Array.isArray(list)) list = [];
    list.push(UTF8ToString(line, length));
    if (list.length > keep) list = list.slice(list.length - keep);
    window.localStorage.setItem(key, JSON.stringify(list));
  } catch (e) {
  }
});

}  // namespace

void KeepAnalyticsInThePage() {
  Tarvo::AnalyticsManager::SetReportSink([](std::string_view line) {
    brigade_analytics_keep(line.data(), static_cast<int>(line.size()), kWebAnalyticsRecords);
  });
}
