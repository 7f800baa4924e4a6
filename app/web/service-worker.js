// Keeps the game playable offline. Every file of one build is stored under a cache named by the
// build's content hash and served from there first. A new build installs beside the running one
// and waits: the page lets it take over when it starts, before the game loads, never during a
// round; the old build's cache is deleted then.
'use strict';
const build = '@BUILD@';
const cacheName = 'quorvale-' + build;
const shared = @SHARED_FILES@;
const plain = @PLAIN_FILES@;
const threaded = @THREADED_FILES@;

self.addEventListener('install', (event) => {
    // An isolated worker is served by a server that lets the page run the build with threads.
    const files = shared.concat(self.crossOriginIsolated ? threaded : plain);
    event.waitUntil(
        caches.open(cacheName).then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith('quorvale-') && name !== cacheName).map((name) => caches.delete(name))))
            .then(() => self.clients.claim())
    );
});

self.addEventListener('message', (event) => {
    if (event.data === 'take-over') {
        event.waitUntil(self.skipWaiting());
    }
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    // The page's ?arg= words do not change the files.
    const stored = request.mode === 'navigate' ? caches.match('./', { cacheName }) : caches.match(request, { cacheName, ignoreSearch: true });
    event.respondWith(stored.then((response) => response || fetch(request)));
});
