// The crowd in the browser, to hold against bench_game's BM_BrowserTwinFrame: the web build as the
// browser check's phone, the shipped level with seed 1, MONSTERS zombies added at the spawners half
// a second in, and the main thread's work in each of the next FRAMES animation frames in which the
// game ran a frame (few enough that the hero, who stands still, is alive to the end). With
// THROTTLE above 1, Chromium runs the page's CPU that many times slower, as mobile audits do.
// Usage: node bench/web_crowd.js SITE_DIR MONSTERS FRAMES THROTTLE
'use strict';
const path = require('path');
const webTests = path.join(__dirname, '../tests/web');
const puppeteer = require(require.resolve('puppeteer-core', { paths: [webTests] }));
const { phone, wait, startServer, firstFrameMilliseconds, median, percentile, timeFrames } = require(
    path.join(webTests, 'page_tools'));

const site = path.resolve(process.argv[2] || 'build/web/site');
const monsters = Number(process.argv[3] || 250);
const frames = Number(process.argv[4] || 180);
const throttle = Number(process.argv[5] || 1);

async function measure(browser, plain) {
    const { server, url } = await startServer(site, plain);
    const page = await browser.newPage();
    try {
        await page.emulate({ userAgent: await browser.userAgent(), viewport: phone });
        await page.evaluateOnNewDocument(timeFrames);
        const level = ['--preset', 'debug-on-device', '--scene', 'Level', '--seed', '1'];
        await page.goto(`${url}?${level.map((word) => `arg=${word}`).join('&')}`, { waitUntil: 'load' });
        await firstFrameMilliseconds(page);
        if (throttle > 1) {
            const session = await page.target().createCDPSession();
            await session.send('Emulation.setCPUThrottlingRate', { rate: throttle });
        }
        await wait(500);
        const added = await page.evaluate((count) => {
            const number = Module.quorvaleDevelopment.addMonsters(count);
            window.frameWork = [];
            return number;
        }, monsters);
        await page.waitForFunction((count) => window.frameWork.length >= count, { timeout: 300000 }, frames);
        const work = (await page.evaluate(() => window.frameWork)).slice(0, frames);
        const state = await page.evaluate(() => Module.quorvaleDevelopment.state());
        return `${plain ? 'without threads' : 'with threads'}, CPU x${throttle}: ${added} zombies, ` +
            `${state.monsters} monsters at the end; frame work over ${work.length} frames: ` +
            `median ${median(work).toFixed(2)} ms, 95th percentile ${percentile(work, 0.95).toFixed(2)} ms`;
    } finally {
        await page.close();
        server.kill();
    }
}

async function main() {
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    try {
        console.log(await measure(browser, true));
        console.log(await measure(browser, false));
    } finally {
        await browser.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
