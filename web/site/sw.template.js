// Keeps the site for offline use: every file is stored when the worker is installed, and
// answered from the store first. A new build has a new version, whose files replace the old.
const Version = 'velmora-@VERSION@';
const Files = @FILES@;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(Version).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== Version).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(Version).then(async (cache) => {
        // The page is stored under its folder; the fragment never reaches the worker.
        const stored = await cache.match(event.request, { ignoreSearch: true });
        return stored ?? fetch(event.request);
    }));
});
