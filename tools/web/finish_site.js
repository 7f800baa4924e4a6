// Finishes the built site for phones: the game's icons drawn from its logo, the web app manifest,
// copies of the game's files under names that carry their content's hash (which the page is told,
// so that browsers may keep them for good), the service worker with the build's file list under
// the build's content hash, and a gzipped copy of every file worth compressing, which the server
// sends to browsers that take it.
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
const plainBuild = ['quorvale.js', 'quorvale.wasm', 'quorvale.data'];
// The threaded script fetches its data beside the page, where the same file lies.
const threadedBuild = ['threads/quorvale.js', 'threads/quorvale.wasm', 'quorvale.data', 'threads/quorvale.worker.js'];
const hashedPattern = /^quorvale\.[0-9a-f]{12}\.(js|wasm|data|worker\.js)(\.gz)?$/;

function siteFile(name) {
    return path.join(site, name === './' ? 'index.html' : name);
}

// FOLDER/quorvale.HASH.EXT beside FOLDER/quorvale.EXT.
function hashedName(name) {
    const extension = name.endsWith('.worker.js') ? '.worker.js' : path.extname(name);
    const hash = crypto.createHash('sha256').update(fs.readFileSync(siteFile(name))).digest('hex').slice(0, 12);
    return `${name.slice(0, -extension.length)}.${hash}${extension}`;
}

// Copies the build's files to their hashed names, dropping an earlier build's, and tells the page.
function nameByContent() {
    for (const folder of [site, path.join(site, 'threads')]) {
        for (const name of fs.readdirSync(folder).filter((file) => hashedPattern.test(file))) {
            fs.rmSync(path.join(folder, name));
        }
    }
    const named = {};
    for (const name of new Set([...plainBuild, ...threadedBuild])) {
        named[name] = hashedName(name);
        fs.copyFileSync(siteFile(name), siteFile(named[name]));
    }
    // What the page loads, and what the game asks for by its plain name, relative to its script.
    const files = (build) => ({
        script: named[build[0]],
        ...Object.fromEntries(build.slice(1).map((name) => [path.basename(name), path.basename(named[name])])),
    });
    const page = siteFile('./');
    const text = fs.readFileSync(page, 'utf8');
    const slot = /\/\*files\*\/.*?\/\*end\*\//;
    if (!slot.test(text)) {
        throw new Error(`${page} has no /*files*/ slot for the build's file names`);
    }
    const map = JSON.stringify({ plain: files(plainBuild), threads: files(threadedBuild) });
    fs.writeFileSync(page, text.replace(slot, `/*files*/${map}/*end*/`));
    return { plain: plainBuild.map((name) => named[name]), threaded: threadedBuild.map((name) => named[name]) };
}

function main() {
    fs.mkdirSync(path.join(site, 'icons'), { recursive: true });
    for (const [name, png] of Object.entries(drawIcons(root))) {
        fs.writeFileSync(path.join(site, 'icons', name), png);
    }
    fs.copyFileSync(path.join(web, 'manifest.webmanifest'), path.join(site, 'manifest.webmanifest'));
    const { plain, threaded } = nameByContent();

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
