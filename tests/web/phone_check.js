// Loads the web build in the system's Chromium as a phone held sideways (780 x 360 CSS pixels at
// a pixel ratio of 3, touch), served once with the headers that allow threads and once without,
// and fails on any console error, the wrong build for the page, a canvas without the phone's
// pixels, sound still locked after the first touch, stored files lost over a reload, touches that
// do not reach the game's controls one per finger, or sound from a hidden tab. Writes a screenshot
// of the level per build. Usage: node phone_check.js SITE_DIR [SCREENSHOT_DIR]
'use strict';
const { spawn } = require('child_process');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build/web/site');
const screenshots = path.resolve(process.argv[3] || path.join(site, '..'));
const phone = { width: 780, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

function startServer(plain) {
    const serve = path.join(__dirname, '../../tools/web/serve.js');
    const args = plain ? [serve, '--plain', site, '0'] : [serve, site, '0'];
    const server = spawn(process.execPath, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    return new Promise((resolve, reject) => {
        server.stdout.once('data', (line) => {
            const address = /http:\/\/\S+/.exec(String(line));
            address ? resolve({ server, url: address[0] }) : reject(new Error(`server said: ${line}`));
        });
        server.once('exit', (code) => reject(new Error(`the server stopped with ${code}`)));
    });
}

// The first frame is drawn at the first animation frame after main has set up the loop.
function firstFrameMilliseconds(page) {
    return page.evaluate(
        () =>
            new Promise((resolve) => {
                const poll = () => {
                    if (window.Module && Module.calledRun) {
                        requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())));
                    } else {
                        setTimeout(poll, 5);
                    }
                };
                poll();
            })
    );
}

// Two switches of the UI gallery, in CSS pixels of the phone: the canvas is matched on its height,
// so one unit of the 1080-unit reference is one device pixel.
const switches = [
    { x: 160 / 3, y: 560 / 3 },
    { x: 360 / 3, y: 560 / 3 },
];

function switchPicture(page, at) {
    return page.screenshot({ clip: { x: at.x - 27, y: at.y - 13, width: 54, height: 26 }, encoding: 'base64' });
}

// One finger flips the first switch, then two fingers at once flip both. A touch seen twice (once
// more as a mouse click) would flip a switch back, and a lost second finger would leave one as it was.
async function checkFingers(page, url) {
    const problems = [];
    await page.goto(`${url}?arg=--preset&arg=debug&arg=--scene&arg=UiGallery`, { waitUntil: 'load' });
    await firstFrameMilliseconds(page);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const session = await page.createCDPSession();
    const touch = async (points) => {
        await session.send('Input.dispatchTouchEvent', {
            type: 'touchStart',
            touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i + 1 })),
        });
        await new Promise((resolve) => setTimeout(resolve, 100));
        await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await new Promise((resolve) => setTimeout(resolve, 700));
    };
    const before = await Promise.all(switches.map((at) => switchPicture(page, at)));
    await touch([switches[0]]);
    const afterOne = await Promise.all(switches.map((at) => switchPicture(page, at)));
    if (afterOne[0] === before[0] || afterOne[1] !== before[1]) {
        problems.push('one finger did not flip exactly the switch under it');
    }
    await touch(switches);
    const afterTwo = await Promise.all(switches.map((at) => switchPicture(page, at)));
    if (afterTwo[0] !== before[0] || afterTwo[1] === before[1]) {
        problems.push('two fingers at once did not flip both switches');
    }
    return problems;
}

// The loudest sample the game hands to the browser over a while.
async function loudest(page) {
    await page.evaluate(() => {
        window.loudestSample = 0;
    });
    await new Promise((resolve) => setTimeout(resolve, 700));
    return page.evaluate(() => window.loudestSample);
}

// A hidden tab is the phone's background: the arena's shots fall silent at once and are heard again
// when the tab comes back.
async function checkHiddenTab(page, url) {
    await page.goto(`${url}?arg=--preset&arg=debug&arg=--scene&arg=Arena`, { waitUntil: 'load' });
    await firstFrameMilliseconds(page);
    await page.touchscreen.tap(phone.width / 2, phone.height / 2);
    await page.evaluate(() => {
        const node = Module.SDL2.audio.scriptProcessorNode;
        const fill = node.onaudioprocess;
        node.onaudioprocess = (event) => {
            fill(event);
            for (const sample of event.outputBuffer.getChannelData(0)) {
                window.loudestSample = Math.max(window.loudestSample, Math.abs(sample));
            }
        };
    });
    const showTab = (shown) =>
        page.evaluate((visible) => {
            Object.defineProperty(document, 'hidden', { configurable: true, get: () => !visible });
            Object.defineProperty(document, 'visibilityState', {
                configurable: true,
                get: () => (visible ? 'visible' : 'hidden'),
            });
            document.dispatchEvent(new Event('visibilitychange'));
        }, shown);
    const playing = await loudest(page);
    await showTab(false);
    const hidden = await loudest(page);
    await showTab(true);
    const back = await loudest(page);
    if (playing === 0) {
        return ['the arena made no sound to check a hidden tab with'];
    }
    const problems = [];
    if (hidden !== 0) {
        problems.push('a hidden tab still plays sound');
    }
    if (back === 0) {
        problems.push('the sound did not come back with the tab');
    }
    return problems;
}

async function checkPage(browser, plain) {
    const name = plain ? 'without threads' : 'with threads';
    const { server, url } = await startServer(plain);
    const problems = [];
    const page = await browser.newPage();
    try {
        page.on('console', (message) => {
            if (message.type() === 'error') {
                problems.push(`console error: ${message.text()}`);
            }
        });
        page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
        page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
        await page.emulate({ userAgent: await browser.userAgent(), viewport: phone });

        await page.goto(url, { waitUntil: 'load' });
        const firstFrame = await firstFrameMilliseconds(page);
        console.log(`${name}: first frame ${firstFrame.toFixed(0)} ms after navigation`);
        const threaded = await page.evaluate(() => typeof SharedArrayBuffer !== 'undefined' && HEAP8.buffer instanceof SharedArrayBuffer);
        if (threaded === plain) {
            problems.push(`the page ran the build ${threaded ? 'with' : 'without'} threads`);
        }

        const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
        if (canvas[0] !== phone.width * phone.deviceScaleFactor || canvas[1] !== phone.height * phone.deviceScaleFactor) {
            problems.push(`the canvas has ${canvas.join(' x ')} pixels, not the phone's`);
        }

        await page.touchscreen.tap(phone.width / 2, phone.height / 2);
        await new Promise((resolve) => setTimeout(resolve, 1500));
        const sound = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
        if (sound !== 'running') {
            problems.push(`sound is ${sound} after the first touch`);
        }
        const screenshot = path.join(screenshots, `phone-${plain ? 'plain' : 'threads'}.png`);
        await page.screenshot({ path: screenshot });
        console.log(`${name}: screenshot ${screenshot}`);

        await page.evaluate(() => {
            FS.writeFile('/libsdl/reload-check', 'kept');
            Module.quorvalePersistFiles();
            return Module.quorvaleFilesStored();
        });
        await page.reload({ waitUntil: 'load' });
        await firstFrameMilliseconds(page);
        const kept = await page.evaluate(() => {
            try {
                return FS.readFile('/libsdl/reload-check', { encoding: 'utf8' });
            } catch (error) {
                return null;
            }
        });
        if (kept !== 'kept') {
            problems.push('a stored file was lost over a reload');
        }

        problems.push(...(await checkFingers(page, url)));
        problems.push(...(await checkHiddenTab(page, url)));
    } finally {
        await page.close();
        server.kill();
    }
    return problems.map((problem) => `${name}: ${problem}`);
}

async function main() {
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    let problems = [];
    try {
        problems = [...(await checkPage(browser, false)), ...(await checkPage(browser, true))];
    } finally {
        await browser.close();
    }
    if (problems.length > 0) {
        console.error(problems.join('\n'));
        process.exit(1);
    }
    console.log('web check: passed');
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
