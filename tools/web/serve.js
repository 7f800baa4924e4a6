// Serves a folder over HTTP with the MIME types a WebAssembly page needs and the two headers that
// let the page share memory with threads; --plain leaves them out, as most servers do.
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
};

const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath);
    if (file !== root && !file.startsWith(root + path.sep)) {
        response.writeHead(403).end();
        return;
    }
    fs.readFile(file, (error, body) => {
        if (error) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
            return;
        }
        response.writeHead(200, {
            'Content-Type': types[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-cache',
            ...isolation,
        });
        response.end(body);
    });
});
server.listen(port, host, () => {
    console.log(`quorvale: serving ${root} at http://${host}:${server.address().port}/`);
});
