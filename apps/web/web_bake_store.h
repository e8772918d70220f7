// The browser's keeping of baked drawings between visits (web/bake_store.js): the bake cache
// (engine/render/bake_cache.h) reads and writes the page's IndexedDB-backed folder, keyed by
// the page's program stamp, and what was written is handed back to IndexedDB once baked.
#pragma once

// Points the bake cache at the page's kept folder; false (no caching) when the page has none.
bool UseBrowserBakeStore();
// Writes what the bake cache stored this visit back to IndexedDB (in the background).
void FlushBrowserBakeStore();
