// The offline copy of the browser game: a service worker that keeps every file of one build in a
// cache named after the build's content hash, answers the page from it (network only for what
// it does not hold) and, when a new build is served, fills a fresh cache beside the old one and
// takes over; the page in use keeps what it loaded, the next start runs the new build. The build
// step (web/stamp_service_worker.py) writes the hash and the file list below.
"use strict";

const kBuild = "__BRIGADE_BUILD__";
const kFiles = __BRIGADE_FILES__;
const kCache = "brigade-" + kBuild;

self.addEventListener("install", (event) => {
  // Straight from the network: a browser's HTTP cache may still hold the previous build's files.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("brigade-") && k !== kCache).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's switches (?replay) do not change which file it is.
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});

// The page asks which build this worker serves.
self.addEventListener("message", (event) => {
  if (event.data === "build" && event.source) event.source.postMessage({ build: kBuild });
});
