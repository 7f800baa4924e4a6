// Finishes the built site for phones: the game's icons drawn from its logo, the web app manifest,
// the service worker with the build's file list under the build's content hash, and a gzipped copy
// of every file worth compressing, which the server sends to browsers that take it.
// Usage: node finish_site.js SITE_DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { drawIcons } = require('./draw_icons');

const root = path.join(__dirname, '../..');
const site = path.resolve(process.argv[2] || path.join(root, 'build/web/site'));
const web = path.join(root, 'app/web');

const shared = ['./', 'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png'];
const plain = ['quorvale.js', 'quorvale.wasm', 'quorvale.data'];
// The threaded script fetches its data beside the page, where the same file lies.
const threaded = ['threads/quorvale.js', 'threads/quorvale.wasm', 'quorvale.data', 'threads/quorvale.worker.js'];

function siteFile(name) {
    return path.join(site, name === './' ? 'index.html' : name);
}

function main() {
    fs.mkdirSync(path.join(site, 'icons'), { recursive: true });
    for (const [name, png] of Object.entries(drawIcons(root))) {
        fs.writeFileSync(path.join(site, 'icons', name), png);
    }
    fs.copyFileSync(path.join(web, 'manifest.webmanifest'), path.join(site, 'manifest.webmanifest'));

    const hash = crypto.createHash('sha256');
    for (const name of new Set([...shared, ...plain, ...threaded])) {
        hash.update(name).update(fs.readFileSync(siteFile(name)));
    }
    const build = hash.digest('hex').slice(0, 16);
    const worker = fs
        .readFileSync(path.join(web, 'service-worker.js'), 'utf8')
        .replace('@BUILD@', build)
        .replace('@SHARED_FILES@', JSON.stringify(shared))
        .replace('@PLAIN_FILES@', JSON.stringify(plain))
        .replace('@THREADED_FILES@', JSON.stringify(threaded));
    fs.writeFileSync(path.join(site, 'service-worker.js'), worker);

    for (const name of new Set([...shared, ...plain, ...threaded, 'service-worker.js'])) {
        const file = siteFile(name);
        if (/\.(png)$/.test(file)) {
            continue;
        }
        fs.writeFileSync(file + '.gz', zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
    }
    console.log(`finish_site: build ${build} in ${site}`);
}

main();
