// A static file server on the loopback address for the page's tests: the built page at /, and
// the desktop's pictures the page is compared with at /expected/.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const Types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// Only files under `root`: a path that climbs out is not found.
function fileUnder(root, urlPath) {
    const relative = normalize(decodeURIComponent(urlPath)).replace(/^([/\\])+/, '');
    if (relative.split(sep).includes('..')) return null;
    return join(root, relative === '' ? 'index.html' : relative);
}

export async function serve(pageDir, expectedDir) {
    const server = createServer(async (request, response) => {
        const path = new URL(request.url, 'http://localhost').pathname;
        const [root, rest] = path.startsWith('/expected/')
            ? [expectedDir, path.slice('/expected/'.length)]
            : [pageDir, path];
        const file = fileUnder(root, rest);
        try {
            if (!file) throw new Error('outside');
            const body = await readFile(file);
            response.writeHead(200, {
                'Content-Type': Types[extname(file)] ?? 'application/octet-stream',
                'Cache-Control': 'no-store',
            });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { server, origin: `http://127.0.0.1:${server.address().port}` };
}
