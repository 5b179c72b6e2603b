// Serves a folder of static files on 127.0.0.1, as any static host would, for trying the site
// on this machine. Usage: node serve.mjs FOLDER PORT
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';

const [folder, port = '8080'] = process.argv.slice(2);
const root = resolve(folder);
const Types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
};

const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    // normalize() takes the '..' out, so that no request leaves the folder.
    let file = join(root, normalize(`/${path}`));
    try {
        if ((await stat(file)).isDirectory())
            file = join(file, 'index.html');
        await stat(file);
    } catch {
        response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
        response.end('not found\n');
        return;
    }
    response.writeHead(200, {
        'Content-Type': Types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
    });
    createReadStream(file).pipe(response);
});
server.listen(Number(port), '127.0.0.1', () => {
    console.log(`Velmora's site: http://127.0.0.1:${server.address().port}/`);
});
