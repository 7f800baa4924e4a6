// The crowd in the browser, to hold against bench_game's BM_BrowserTwinFrame: the web build as the
// browser check's phone, the shipped level with seed 1, MONSTERS zombies added at the spawners half
// a second in, and the main thread's work in each of the next FRAMES animation frames in which the
// game ran a frame (few enough that the hero, who stands still, is alive to the end). The twin
// draws nothing, so each frame is drawn or not by the toss of a coin (the development presets'
// page hook turns drawing off), and each kind has its median and mean. A frame runs none, one or
// two physics steps, as the browser's frames come, in a pattern that strict alternation would
// put on one side; the drawing's cost is the difference of the means.
// With THROTTLE above 1, Chromium runs the page's CPU that many times slower, as mobile audits do.
// Usage: node bench/web_crowd.js SITE_DIR MONSTERS FRAMES THROTTLE
'use strict';
const path = require('path');
const webTests = path.join(__dirname, '../tests/web');
const puppeteer = require(require.resolve('puppeteer-core', { paths: [webTests] }));
const { phone, wait, startServer, firstFrameMilliseconds, median } = require(path.join(webTests, 'page_tools'));

const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;

const site = path.resolve(process.argv[2] || 'build/web/site');
const monsters = Number(process.argv[3] || 250);
const frames = Number(process.argv[4] || 180);
const throttle = Number(process.argv[5] || 1);

// Times every animation frame in which the game ran a frame, once `window.crowdFrames` is set,
// into its `drawn` or `undrawn` list, and tosses for the next one.
function timeAlternateFrames() {
    const request = window.requestAnimationFrame.bind(window);
    window.crowdFrames = null;
    window.requestAnimationFrame = (callback) =>
        request((time) => {
            const hook = window.Module && Module.quorvaleDevelopment;
            const timed = window.crowdFrames;
            const before = hook ? hook.frames() : 0;
            const start = performance.now();
            callback(time);
            const end = performance.now();
            if (timed && hook.frames() > before) {
                (timed.drawing ? timed.drawn : timed.undrawn).push(end - start);
                timed.drawing = Math.random() < 0.5;
                hook.setDrawing(timed.drawing);
            }
        });
}

async function measure(browser, plain) {
    const { server, url } = await startServer(site, plain);
    const page = await browser.newPage();
    try {
        await page.emulate({ userAgent: await browser.userAgent(), viewport: phone });
        await page.evaluateOnNewDocument(timeAlternateFrames);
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
            window.crowdFrames = { drawing: true, drawn: [], undrawn: [] };
            return number;
        }, monsters);
        await page.waitForFunction(
            (count) => window.crowdFrames.drawn.length + window.crowdFrames.undrawn.length >= count,
            { timeout: 300000 },
            frames
        );
        const timed = await page.evaluate(() => window.crowdFrames);
        const state = await page.evaluate(() => Module.quorvaleDevelopment.state());
        const figures = (work) => `median ${median(work).toFixed(2)} ms, mean ${mean(work).toFixed(3)} ms`;
        return `${plain ? 'without threads' : 'with threads'}, CPU x${throttle}: ${added} zombies, ` +
            `${state.monsters} monsters at the end; frame work over ${timed.drawn.length} drawn frames ` +
            `${figures(timed.drawn)}, over ${timed.undrawn.length} frames not drawn ${figures(timed.undrawn)}; ` +
            `drawing ${(mean(timed.drawn) - mean(timed.undrawn)).toFixed(3)} ms`;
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
