// Keeps the game's baked drawings (the icon atlas, the font's fields) between visits: /bake is
// an IndexedDB-backed folder, read in before the game starts and written back after it baked
// (brigade_bake_store_flush). Linked in front of the program (--pre-js). The build writes the
// program's own hash into brigadeProgramStamp (web/stamp_program.py), so a new build never reads
// an old build's drawings. Without IndexedDB (some private modes) nothing is kept.
var brigadeProgramStamp = "unstamped";
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  Module["brigadeBakeReady"] = 0;
  if (typeof indexedDB === "undefined" || brigadeProgramStamp === "unstamped") return;
  try {
    FS.mkdir("/bake");
    FS.mount(IDBFS, {}, "/bake");
  } catch (e) {
    return;
  }
  addRunDependency("brigade-bake");
  FS.syncfs(true, function (error) {
    Module["brigadeBakeReady"] = error ? 0 : 1;
    removeRunDependency("brigade-bake");
  });
});
function brigadeBakeStoreFlush() {
  if (Module["brigadeBakeReady"] === 1) FS.syncfs(false, function () {});
}
