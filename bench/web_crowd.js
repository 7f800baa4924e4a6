// The crowd in the browser, to hold against bench_game's BM_BrowserTwinFrame: the web build as the
// browser check's phone, the shipped level with seed 1, MONSTERS zombies added at the spawners half
// a second in, and the main thread's work in each of the next FRAMES animation frames in which the
// game ran a frame (few enough that the hero, who stands still, is alive to the end). The twin
// draws nothing, so each frame is drawn or not by the toss of a coin (the development presets'
// page hook turns drawing off). A frame runs as many physics steps as fit in its length: the
// twin's frames of 1/60 s run one (five in six) or none, the browser's, coming every 17 to 30 ms
// on a loaded machine, one or two. So the figures are those of the frames that ran exactly one,
// as the twin's median frame does: the medians and means of the drawn and undrawn ones, and the
// drawing's cost as the difference of the means. A coin, not strict alternation, since the steps
// come in a pattern that alternation could put on one side.
// With THROTTLE above 1, Chromium runs the page's CPU that many times slower, as mobile audits do.
// The frames of LOADS page loads are taken together.
// Usage: node bench/web_crowd.js SITE_DIR MONSTERS FRAMES THROTTLE LOADS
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
const loads = Number(process.argv[6] || 1);

// Times every animation frame in which the game ran a frame, once `window.crowdFrames` is set,
// into its `drawn` or `undrawn` list with the physics steps it ran, and tosses for the next one.
function timeAlternateFrames() {
    const request = window.requestAnimationFrame.bind(window);
    window.crowdFrames = null;
    window.requestAnimationFrame = (callback) =>
        request((time) => {
            const hook = window.Module && Module.quorvaleDevelopment;
            const timed = window.crowdFrames;
            const before = hook ? hook.frames() : 0;
            const stepsBefore = hook ? hook.physicsSteps() : 0;
            const start = performance.now();
            callback(time);
            const end = performance.now();
            if (timed && hook.frames() > before) {
                const frame = { work: end - start, steps: hook.physicsSteps() - stepsBefore };
                (timed.drawing ? timed.drawn : timed.undrawn).push(frame);
                timed.drawing = Math.random() < 0.5;
                hook.setDrawing(timed.drawing);
            }
        });
}

// One page load's frames, drawn and not drawn, and the monsters at the end.
async function load(browser, plain) {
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
        return { added, monsters: state.monsters, drawn: timed.drawn, undrawn: timed.undrawn };
    } finally {
        await page.close();
        server.kill();
    }
}

async function measure(browser, plain) {
    const drawn = [];
    const undrawn = [];
    const ends = [];
    let added = 0;
    for (let i = 0; i < loads; ++i) {
        const one = await load(browser, plain);
        added = one.added;
        drawn.push(...one.drawn);
        undrawn.push(...one.undrawn);
        ends.push(one.monsters);
    }
    const oneStep = (frames) => frames.filter((frame) => frame.steps === 1).map((frame) => frame.work);
    const figures = (work) => `${work.length} frames, median ${median(work).toFixed(2)} ms, mean ${mean(work).toFixed(3)} ms`;
    const steps = mean([...drawn, ...undrawn].map((frame) => frame.steps));
    return `${plain ? 'without threads' : 'with threads'}, CPU x${throttle}, ${loads} loads: ${added} zombies, ` +
        `${ends.join(', ')} monsters at the end, ${steps.toFixed(2)} physics steps a frame; frames of one step: ` +
        `drawn ${figures(oneStep(drawn))}, not drawn ${figures(oneStep(undrawn))}; ` +
        `drawing ${(mean(oneStep(drawn)) - mean(oneStep(undrawn))).toFixed(3)} ms; all frames: drawn median ` +
        `${median(drawn.map((frame) => frame.work)).toFixed(2)} ms, not drawn ${median(undrawn.map((frame) => frame.work)).toFixed(2)} ms`;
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
