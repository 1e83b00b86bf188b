'use strict';

// The page's service worker (web/pack_page.py fills in the version and the
// files). It keeps what a visit needs under the build's version, and every
// picture the page fetches as it comes, and serves them from there: a second
// visit downloads nothing and plays with the network off. A new build's
// worker waits until no tab shows the old one, then drops the old files.
const VERSION = {{version}};
const CORE = {{core}};

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(VERSION).then((cache) => cache.addAll(CORE)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== VERSION) await caches.delete(name);
    // The tab that installed the worker keeps the pictures it fetches from now on.
    await self.clients.claim();
  })());
});

// The page itself is kept under "./" whatever its query (?lang=ja is a
// command line, not another page). What comes from the network goes to the
// page at once, and into the cache after.
async function answer(event) {
  const { request } = event;
  const cache = await caches.open(VERSION);
  const page = request.mode === 'navigate';
  const kept = await cache.match(page ? './' : request, { ignoreSearch: page });
  if (kept) return kept;
  const response = await fetch(request);
  if (response.ok && !page) event.waitUntil(cache.put(request, response.clone()));
  return response;
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(answer(event));
});
