// Serves a folder over HTTP with the MIME types a WebAssembly page needs and the two headers that
// let the page share memory with threads; --plain leaves them out, as most servers do. A file's
// gzipped copy beside it (FILE.gz, made at build time) is sent to browsers that take gzip, and a
// browser that still holds the file gets a short "not modified". Files named by their content's
// hash may be kept for a year.
// Usage: node serve.js [--plain] DIR [PORT] [HOST]
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const args = process.argv.slice(2);
const plain = args[0] === '--plain';
if (plain) {
    args.shift();
}
const root = path.resolve(args[0] || '.');
const port = Number(args[1] || 8080);
const host = args[2] || '127.0.0.1';
const isolation = plain
    ? {}
    : { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };
const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.json': 'application/json',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.webmanifest': 'application/manifest+json',
};

const hashedName = /^quorvale\.[0-9a-f]{12}\./;

// A gzipped copy older than its file is left over from an earlier build.
function freshCopy(copy, original) {
    try {
        return fs.statSync(copy).mtimeMs >= original.mtimeMs;
    } catch (error) {
        return false;
    }
}

const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath);
    if (file !== root && !file.startsWith(root + path.sep)) {
        response.writeHead(403).end();
        return;
    }
    fs.stat(file, (error, stat) => {
        if (error || !stat.isFile()) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
            return;
        }
        const gzipped = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && freshCopy(file + '.gz', stat);
        const tag = `"${stat.size.toString(36)}-${stat.mtimeMs.toString(36)}${gzipped ? '-gz' : ''}"`;
        const headers = {
            'Content-Type': types[path.extname(file)] || 'application/octet-stream',
            // A name with its content's hash never changes its content; the others are asked for
            // each time, cheaply.
            'Cache-Control': hashedName.test(path.basename(file)) ? 'public, max-age=31536000, immutable' : 'no-cache',
            ETag: tag,
            Vary: 'Accept-Encoding',
            ...(gzipped ? { 'Content-Encoding': 'gzip' } : {}),
            ...isolation,
        };
        if (request.headers['if-none-match'] === tag) {
            response.writeHead(304, headers).end();
            return;
        }
        fs.readFile(gzipped ? file + '.gz' : file, (readError, body) => {
            if (readError) {
                response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
                return;
            }
            response.writeHead(200, headers);
            response.end(body);
        });
    });
});
server.listen(port, host, () => {
    console.log(`quorvale: serving ${root} at http://${host}:${server.address().port}/`);
});
