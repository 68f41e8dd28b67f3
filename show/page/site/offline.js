// The page keeps its own files through a service worker (sw.js, written by the build with the
// list of files and a cache named by their hash), so a show once opened opens again with no
// network. Registered after the show has started, so it never delays the first frame; browsers
// allow it only over https and on localhost.
export function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return Promise.resolve(null);
    return navigator.serviceWorker.register('sw.js').catch((error) => {
        // The show plays on without it, only not offline.
        window.oskevaPage.errors.push(`offline: ${error.message ?? error}`);
        return null;
    });
}
