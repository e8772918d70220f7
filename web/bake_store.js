// Keeps the game's baked drawings (the icon atlas, the font's fields) between visits: /bake is
// an IndexedDB-backed folder, read in before the game starts and written back after it baked
// (brigade_bake_store_flush). Linked in front of the program (--pre-js). The build writes the
// program's own hash into Module["brigadeProgramStamp"] (web/stamp_program.py), so a new build
// never reads an old build's drawings. Without IndexedDB (some private modes) nothing is kept.
// The stamp is a quoted property: the minifier keeps it, and its text, as written here.
Module["brigadeProgramStamp"] = "unstamped";
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  Module["brigadeBakeReady"] = 0;
  if (typeof indexedDB === "undefined" || Module["brigadeProgramStamp"] === "unstamped") return;
  try {
    FS.mkdir("/bake");
    FS.mount(IDBFS, {}, "/bake");
  } catch (e) {
    return;
  }
  // The game waits for the kept folder, but never long: a store that does not answer (a
  // browser's private mode may not) leaves the start to draw everything, with nothing kept.
  var settled = false;
  function settle(ready) {
    if (settled) return;
    settled = true;
    Module["brigadeBakeReady"] = ready;
    removeRunDependency("brigade-bake");
  }
  addRunDependency("brigade-bake");
  setTimeout(function () { settle(0); }, 3000);
  FS.syncfs(true, function (error) { settle(error ? 0 : 1); });
});
function brigadeBakeStoreFlush() {
  if (Module["brigadeBakeReady"] === 1) FS.syncfs(false, function () {});
}
