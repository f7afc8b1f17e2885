// The page's service worker (sw.js): keeps the page's files in a cache named after their content,
// so that the game plays, and loads again, with no network. The build puts pageContent (a hash of
// the files) and pageFiles (their paths, relative to this script) ahead of this text.
//
// The first install takes every file through the browser's HTTP cache, which gives a file that
// the page is fetching at the same time from that one fetch where the server lets it be kept.
// A new build is a new sw.js, which the browser installs beside the old one: it fetches every
// file anew, past the HTTP cache (so no file needs a query string to be fetched fresh), takes
// over at once and deletes the caches of older builds of this page (those of its scope).
const cachePrefix = `twelveballs ${self.registration.scope} `;
const cacheName = cachePrefix + pageContent;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const mode = self.registration.active ? 'reload' : 'default';
    const cache = await caches.open(cacheName);
    await cache.addAll(pageFiles.map((file) => new Request(file, { cache: mode })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page itself (the scope, or index.html in it, with any query) and its files come from the
// cache; anything else goes to the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  const scope = self.registration.scope;
  const isPage = url.origin + url.pathname === scope || url.origin + url.pathname === `${scope}index.html`;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    return (await cache.match(isPage ? './' : event.request)) || fetch(event.request);
  })());
});
