// The page's service worker (sw.js): keeps the page's files in a cache named after their content,
// so that the game plays, and loads again, with no network. The build puts pageContent (a hash of
// the files) and pageFiles (their paths, relative to this script) ahead of this text.
//
// The first install comes once the page has loaded: it takes what the page handed over (the
// program, which the page fetched itself) and every other file through the browser's HTTP cache,
// so that what the page has just loaded comes from there where the server lets it be kept.
// A new build is a new sw.js, which the browser installs beside the old one: it fetches every
// file anew, past the HTTP cache (so no file needs a query string to be fetched fresh), takes
// over at once and deletes the caches of older builds of this page (those of its scope).
const cachePrefix = `twelveballs ${self.registration.scope} `;
const cacheName = cachePrefix + pageContent;
const handOverName = `twelveballs ${self.registration.scope} handed over`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const first = !self.registration.active;
    const cache = await caches.open(cacheName);
    const handedOver = first ? await caches.open(handOverName) : null;
    await Promise.all(pageFiles.map(async (file) => {
      const kept = handedOver && await handedOver.match(file);
      if (kept) await cache.put(file, kept);
      else await cache.add(new Request(file, { cache: first ? 'default' : 'reload' }));
    }));
    await caches.delete(handOverName);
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
