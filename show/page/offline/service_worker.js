// The page's service worker. The build writes the two constants below: the files the page
// needs to start (and the QR encoder), and a cache named by their hash, so a new build is a new
// cache and the old one goes when the new worker takes over.
const Cache = 'oskeva-@BUILD@';
const Files = [@FILES@];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith('oskeva-') && name !== Cache)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// Code loaded on demand (the video's) is kept the first time it is fetched; other files
// (pictures a test serves beside the page) are the network's.
function keptWhenFetched(url) {
    return /\.(js|mjs|wasm)$/.test(url.pathname);
}

async function answer(request) {
    const cache = await caches.open(Cache);
    const url = new URL(request.url);
    // Every link is the one page: its query is the show's, not another file.
    if (request.mode === 'navigate' && /\/(index\.html)?$/.test(url.pathname)) {
        const page = await cache.match('index.html');
        if (page) return page;
        return fetch(request);
    }
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && keptWhenFetched(url)) await cache.put(request, response.clone());
    return response;
}

self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
    event.respondWith(answer(event.request));
});
