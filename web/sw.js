// The offline copy of the browser game: a service worker that keeps every file of one build in a
// cache named after the build's content hash, answers the page from it (network only for what
// it does not hold: the home-screen icons, kept once fetched) and, when a new build is served,
// fills a fresh cache beside the old one and takes over; the page in use keeps what it loaded,
// the next start runs the new build. The build step (web/stamp_service_worker.py) writes the
// hash and the file list below.
"use strict";

const kBuild = "__BRIGADE_BUILD__";
const kFiles = __BRIGADE_FILES__;
const kCache = "brigade-" + kBuild;

// The home-screen icons are fetched only to install the game: kept when first asked for, never
// downloaded at install.
const kOnDemand = (file) => file.startsWith("icons/");

self.addEventListener("install", (event) => {
  // "no-cache": the page has just downloaded these files, so the HTTP cache holds them; each is
  // checked with the server (a 304 without its bytes) and taken from there, so a first visit
  // downloads each file once. A previous build's file left in the HTTP cache fails the check and
  // comes fresh from the network.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.filter((file) => !kOnDemand(file))
      .map((file) => new Request(file, { cache: "no-cache" }))))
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
  event.respondWith(caches.open(kCache).then((cache) => cache.match(request, { ignoreSearch: true }).then((hit) => {
    if (hit) return hit;
    return fetch(request).then((response) => {
      const file = new URL(request.url).pathname.slice(new URL(self.registration.scope).pathname.length);
      if (response.ok && kOnDemand(file)) cache.put(request, response.clone());
      return response;
    });
  })));
});

// The page asks which build this worker serves.
self.addEventListener("message", (event) => {
  if (event.data === "build" && event.source) event.source.postMessage({ build: kBuild });
});
