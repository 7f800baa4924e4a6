// Figures of the web build in headless Chromium as a phone: what a phone downloads (raw and
// gzipped), the time from navigation to the first frame (median of several loads), and the
// main thread's work per animation frame on the level with a crowd of zombies added at its
// spawners, next to the intervals between frames.
// Usage: node browser_figures.js SITE_DIR [MONSTERS] [FRAMES]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { phone, wait, startServer, firstFrameMilliseconds, median, percentile, timeFrames } = require('./page_tools');

const site = path.resolve(process.argv[2] || 'build/web/site');
const monsters = Number(process.argv[3] || 100);
const frames = Number(process.argv[4] || 600);
const loads = 5;

function kilobytes(bytes) {
    return `${(bytes / 1024).toFixed(0)} KB`;
}

function downloadSizes(folder) {
    return ['quorvale.wasm', 'quorvale.data', 'quorvale.js', 'quorvale.worker.js', 'index.html']
        .filter((name) => fs.existsSync(path.join(folder, name)))
        .map((name) => {
            const bytes = fs.readFileSync(path.join(folder, name));
            return `${name} ${kilobytes(bytes.length)} (${kilobytes(zlib.gzipSync(bytes, { level: 9 }).length)} gzipped)`;
        });
}

async function measure(browser, plain) {
    const { server, url } = await startServer(site, plain);
    const page = await browser.newPage();
    try {
        await page.emulate({ userAgent: await browser.userAgent(), viewport: phone });
        const firstFrames = [];
        for (let i = 0; i < loads; ++i) {
            await page.goto(url, { waitUntil: 'load' });
            firstFrames.push(await firstFrameMilliseconds(page));
        }
        await page.evaluateOnNewDocument(timeFrames);
        const level = ['--preset', 'debug-on-device', '--scene', 'Level', '--seed', '1'];
        await page.goto(`${url}?${level.map((word) => `arg=${word}`).join('&')}`, { waitUntil: 'load' });
        await firstFrameMilliseconds(page);
        await wait(500);
        const added = await page.evaluate((count) => Module.quorvaleDevelopment.addMonsters(count), monsters);
        await page.evaluate(() => {
            window.frameWork = [];
            window.frameStarts = [];
        });
        await page.waitForFunction((count) => window.frameWork.length >= count, { timeout: 120000 }, frames);
        const { work, starts, state } = await page.evaluate(() => ({
            work: window.frameWork,
            starts: window.frameStarts,
            state: Module.quorvaleDevelopment.state(),
        }));
        const intervals = starts.slice(1).map((start, i) => start - starts[i]);
        return [
            `${plain ? 'without threads' : 'with threads'}:`,
            `  first frame after navigation: median ${median(firstFrames).toFixed(0)} ms of ${loads} loads (first load ${firstFrames[0].toFixed(0)} ms)`,
            `  ${added} zombies added, ${state.monsters} monsters on the level at the end, scene ${state.scene}`,
            `  frame work over ${work.length} frames: median ${median(work).toFixed(2)} ms, 95th percentile ${percentile(work, 0.95).toFixed(2)} ms, longest ${Math.max(...work).toFixed(2)} ms`,
            `  frame interval: median ${median(intervals).toFixed(2)} ms, 95th percentile ${percentile(intervals, 0.95).toFixed(2)} ms`,
        ];
    } finally {
        await page.close();
        server.kill();
    }
}

async function main() {
    console.log(['downloads without threads:', ...downloadSizes(site)].join('\n  '));
    console.log(['downloads with threads:', ...downloadSizes(path.join(site, 'threads'))].join('\n  '));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    try {
        console.log((await measure(browser, true)).join('\n'));
        console.log((await measure(browser, false)).join('\n'));
    } finally {
        await browser.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
