// The page kept for play offline. `cacheName` and `pageFiles` stand above this code, written at
// build time: every file of the page, and a name drawn from their content. A new build is thus a
// new worker with a cache of its own, which the browser installs beside the old one; once no
// page of the old one is open any more, it takes over and the old cache goes.

const ours = (name) => name.startsWith('guizzoli-');

self.addEventListener('install', (e) => {
    // Past the browser's own cache: the files of this build, not a copy kept from the last one.
    e.waitUntil(caches.open(cacheName).then((cache) =>
        cache.addAll(pageFiles.map((file) => new Request(file, {cache: 'reload'})))));
});

self.addEventListener('activate', (e) => {
    // The page that installed the worker is served by it at once, so that the sounds it has not
    // played yet come from the cache too.
    e.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => ours(name) && name !== cacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The folder's own address is its index. A sound's request asks for a range of its file; the
// whole file answers it.
const folder = new URL('./', self.location.href).pathname;

self.addEventListener('fetch', (e) => {
    const url = new URL(e.request.url);
    if (e.request.method !== 'GET' || url.origin !== self.location.origin) {
        return;
    }
    const key = url.pathname === folder ? 'index.html' : e.request;
    e.respondWith(caches.open(cacheName)
        .then((cache) => cache.match(key, {ignoreSearch: true}))
        .then((kept) => kept || fetch(e.request)));
});
