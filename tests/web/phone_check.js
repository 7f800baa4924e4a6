// Loads the web build in the system's Chromium as a phone held sideways (780 x 360 CSS pixels at
// a pixel ratio of 3, touch), served once with the headers that allow threads and once without,
// and fails on any console error, the wrong build for the page, a canvas without the phone's
// pixels, sound still locked after the first touch, a stored value lost over an immediate reload,
// touches that do not reach the game's controls one per finger, a level that does not look like
// its committed picture, a stick and weapon button that do not walk the hero and attack together,
// a notch's safe-area insets that do not reach the game's layout, sound from a hidden tab, or a
// first visit that does not go from the splash through the menu to the level and keep its coins
// and settings over a reload (through_menu.js), an installed game that is not installable, not
// playable offline, does not take a new build over or keeps the screen awake outside a round,
// vibrates on no hit, asks for no persistent storage after a round, ignores a pad (installed_app.js)
// or a backup that does not restore the store or a damaged one that changes it (progress_backup.js);
// a browser without WebAssembly's tail calls must be told so instead. It also reports the frame
// work of a round under a phone-class processor and fails on a mobile audit below its goals.
// The screenshots land in SCREENSHOT_DIR/{threads,plain}.
// Usage: node phone_check.js SITE_DIR [SCREENSHOT_DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { compareWithGolden } = require('./golden');
const { phone, wait, startServer, firstFrameMilliseconds } = require('./page_tools');
const { checkMenuToLevel, checkProgressOverReload } = require('./through_menu');
const { checkOfflineAndUpdate, checkRound, checkGamepad } = require('./installed_app');
const { checkProgressBackup } = require('./progress_backup');
const { auditPage } = require('./audit');
const { throttledRound } = require('./throttled_round');

const site = path.resolve(process.argv[2] || 'build/web/site');
const screenshots = path.resolve(process.argv[3] || path.join(site, '..'));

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
    await wait(500);
    // Every finger goes down before the first lifts.
    const touch = async (points) => {
        const fingers = [];
        for (const p of points) {
            fingers.push(await page.touchscreen.touchStart(p.x, p.y));
        }
        await wait(100);
        for (const finger of fingers) {
            await finger.end();
        }
        await wait(700);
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

// The game's state through the development presets' page hook.
function gameState(page) {
    return page.evaluate(() => (Module.quorvaleDevelopment ? Module.quorvaleDevelopment.state() : null));
}

async function openLevel(page, url, words) {
    const query = ['--scene', 'Level', '--seed', '1', ...words].map((word) => `arg=${encodeURIComponent(word)}`);
    await page.goto(`${url}?${query.join('&')}`, { waitUntil: 'load' });
    await firstFrameMilliseconds(page);
}

// A value the game's preferences store reports written is there when the page is reloaded at
// once, round after round: one left to a later copy into IndexedDB is lost now and then.
async function checkStoredOverReload(page, url) {
    const rounds = 10;
    await openLevel(page, url, ['--preset', 'debug']);
    for (let round = 1; round <= rounds; ++round) {
        // The reload is asked for in the same task as the write, before IndexedDB could take it.
        const [written] = await Promise.all([
            page.evaluate((value) => {
                const stored = Module.quorvaleDevelopment.storeInt('reload-check', value);
                location.reload();
                return stored;
            }, round),
            page.waitForNavigation({ waitUntil: 'load' }),
        ]);
        if (!written) {
            return [`the store refused to write in round ${round}`];
        }
        await firstFrameMilliseconds(page);
        const read = await page.evaluate(() => Module.quorvaleDevelopment.readInt('reload-check'));
        if (read !== round) {
            return [`a value written just before a reload was lost (round ${round} read back ${read})`];
        }
    }
    return [];
}

function outDir(plain) {
    const dir = path.join(screenshots, plain ? 'plain' : 'threads');
    fs.mkdirSync(dir, { recursive: true });
    return dir;
}

// A tab of a browser context of its own, whose store starts empty as on a first visit.
async function inFreshStore(browser, problems, check) {
    const context = await browser.createBrowserContext();
    try {
        return await check(await openPhoneTab(browser, problems, context));
    } finally {
        await context.close();
    }
}

// The level a second after it opened, with the same seed, against the committed picture; both
// builds must match the same one.
async function checkLevelPicture(browser, page, url, plain) {
    await openLevel(page, url, []);
    await wait(1000);
    const picture = await page.screenshot({ type: 'png' });
    const golden = path.join(__dirname, 'golden', 'level-phone.png');
    const problem = await compareWithGolden(browser, picture, golden, outDir(plain));
    // The comparing page took the focus, which pauses the game.
    await page.bringToFront();
    return problem ? [problem] : [];
}

// From the game's screen pixels (counted from the bottom left) to the page's CSS pixels.
function cssPoint(at) {
    return { x: at.x / phone.deviceScaleFactor, y: phone.height - at.y / phone.deviceScaleFactor };
}

// One thumb pushes the stick to the right and holds it while the other taps the weapon button:
// the hero walks right, attacks, and keeps walking after the tap.
async function checkStickAndWeapon(page, url) {
    await openLevel(page, url, ['--preset', 'debug']);
    await wait(300);
    const start = await gameState(page);
    if (!start || start.heroX === undefined || !start.joystick || !start.weapon) {
        return [`the level's state could not be read: ${JSON.stringify(start)}`];
    }
    const stick = cssPoint(start.joystick);
    const weapon = cssPoint(start.weapon);
    const thumb = await page.touchscreen.touchStart(stick.x, stick.y);
    for (let step = 1; step <= 5; ++step) {
        await wait(30);
        await thumb.move(stick.x + step * 8, stick.y);
    }
    await wait(500);
    const walking = await gameState(page);
    const finger = await page.touchscreen.touchStart(weapon.x, weapon.y);
    await wait(80);
    await finger.end();
    await wait(50);
    const attacking = await gameState(page);
    await wait(700);
    const after = await gameState(page);
    await thumb.end();

    const problems = [];
    if (!(walking.heroX > start.heroX + 0.3)) {
        problems.push(`the stick did not walk the hero right (x ${start.heroX} to ${walking.heroX})`);
    }
    if (!(attacking.attackCooldown > 0)) {
        problems.push('the weapon button tapped while the stick was held did not attack');
    }
    if (!(after.heroX > attacking.heroX + 0.3)) {
        problems.push(`the hero stopped when the weapon finger lifted (x ${attacking.heroX} to ${after.heroX})`);
    }
    if (Math.abs(after.heroY - start.heroY) > 0.2) {
        problems.push(`the hero strayed from the stick's line (y ${start.heroY} to ${after.heroY})`);
    }
    return problems;
}

// The page's safe-area insets, as a phone with a notch on the right sets them, reach the game in
// the canvas's pixels, and the level's buttons move in by them: at once on a level that runs (the
// phone turned) and on a level opened with them.
async function checkSafeArea(page, url) {
    const rightInset = 40;
    await openLevel(page, url, ['--preset', 'debug']);
    const plain = await gameState(page);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 0, top: 0, right: rightInset, bottom: 0 } });
    await wait(800);
    const turned = await gameState(page);
    await openLevel(page, url, ['--preset', 'debug']);
    const opened = await gameState(page);
    await cdp.detach();
    const states = { plain, turned, opened };
    if (Object.values(states).some((state) => !state || !state.weapon)) {
        return [`the level's state could not be read: ${JSON.stringify(states)}`];
    }
    const problems = [];
    if (JSON.stringify(plain.safeArea) !== JSON.stringify([0, 0, 0, 0])) {
        problems.push(`the game saw insets ${JSON.stringify(plain.safeArea)} on a phone without a notch`);
    }
    const expected = [0, 0, rightInset * phone.deviceScaleFactor, 0];
    for (const [when, state] of Object.entries({ turned, opened })) {
        if (JSON.stringify(state.safeArea) !== JSON.stringify(expected)) {
            problems.push(`${when}: the game saw insets ${JSON.stringify(state.safeArea)}, not ${JSON.stringify(expected)}`);
        }
        const moved = plain.weapon.x - state.weapon.x;
        if (Math.abs(moved - expected[2]) > 1) {
            problems.push(`${when}: the weapon button moved ${moved} pixels from the notch, not ${expected[2]}`);
        }
    }
    return problems;
}

// The loudest sample the game hands to the browser over a while.
async function loudest(page) {
    await page.evaluate(() => {
        window.loudestSample = 0;
    });
    await wait(700);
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

// A tab held as the phone, whose console errors, page errors and failed requests are problems.
async function openPhoneTab(browser, problems, context = browser) {
    const page = await context.newPage();
    page.on('console', (message) => {
        if (message.type() === 'error') {
            problems.push(`console error: ${message.text()}`);
        }
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
    await page.emulate({ userAgent: await browser.userAgent(), viewport: phone });
    return page;
}

async function checkPage(browser, plain) {
    const name = plain ? 'without threads' : 'with threads';
    const { server, url } = await startServer(site, plain);
    const problems = [];
    const page = await openPhoneTab(browser, problems);
    try {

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
        await wait(1500);
        const sound = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
        if (sound !== 'running') {
            problems.push(`sound is ${sound} after the first touch`);
        }
        problems.push(...(await checkStoredOverReload(page, url)));
        problems.push(...(await checkFingers(page, url)));
        problems.push(...(await checkLevelPicture(browser, page, url, plain)));
        // Emulated touches stop reaching a tab some navigations after the gallery's fingers, so
        // the stick has a tab of its own.
        const stickTab = await openPhoneTab(browser, problems);
        problems.push(...(await checkStickAndWeapon(stickTab, url)));
        await stickTab.close();
        const notchTab = await openPhoneTab(browser, problems);
        problems.push(...(await checkSafeArea(notchTab, url)));
        await notchTab.close();
        problems.push(...(await inFreshStore(browser, problems, (tab) => checkMenuToLevel(browser, tab, url, outDir(plain)))));
        problems.push(...(await inFreshStore(browser, problems, (tab) => checkProgressOverReload(browser, tab, url, outDir(plain)))));
        problems.push(...(await checkHiddenTab(page, url)));
        problems.push(...(await inFreshStore(browser, problems, () => checkOfflineAndUpdate(() => openPhoneTab(browser, problems), site))));
        if (plain) {
            // Played once: they do not depend on threads.
            problems.push(...(await checkRound(() => openPhoneTab(browser, problems), url)));
            problems.push(...(await checkGamepad(() => openPhoneTab(browser, problems), url)));
            problems.push(...(await inFreshStore(browser, problems, (tab) => checkProgressBackup(browser, tab, url, outDir(plain)))));
        }
    } finally {
        await page.close();
        server.kill();
    }
    return problems.map((problem) => `${name}: ${problem}`);
}

// A browser without WebAssembly's tail calls, as before 2023, shows the page's message and never
// loads the game. Chromium cannot switch them off any more, so the tab's WebAssembly refuses every
// module, as such a browser refuses the page's probe.
async function checkOldBrowser(browser) {
    const { server, url } = await startServer(site, true);
    const problems = [];
    const page = await openPhoneTab(browser, problems);
    try {
        await page.evaluateOnNewDocument(() => {
            WebAssembly.validate = () => false;
        });
        const scripts = [];
        page.on('request', (request) => request.url().endsWith('.js') && scripts.push(request.url()));
        await page.goto(url, { waitUntil: 'load' });
        await wait(300);
        const shown = await page.evaluate(() => {
            const visible = (id) => document.getElementById(id) !== null && getComputedStyle(document.getElementById(id)).display !== 'none';
            return { message: visible('unsupported'), canvas: visible('canvas') };
        });
        if (!shown.message || shown.canvas) {
            problems.push('a browser without tail calls is not told why the game cannot run');
        }
        if (scripts.length > 0) {
            problems.push(`a browser without tail calls loaded ${scripts.join(', ')}`);
        }
    } finally {
        await page.close();
        server.kill();
    }
    return problems.map((problem) => `old browser: ${problem}`);
}

const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
// Chromium refuses to run as root inside its sandbox.
const chromiumArgs = [
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
];

async function main() {
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        args: chromiumArgs,
    });
    let problems = [];
    try {
        problems = [
            ...(await checkPage(browser, false)),
            ...(await checkPage(browser, true)),
            ...(await checkOldBrowser(browser)),
        ];
        console.log((await throttledRound(browser, site)).join('\n'));
    } finally {
        await browser.close();
    }
    const audit = await auditPage(site, chromium, chromiumArgs);
    console.log(audit.figures.join('\n'));
    problems.push(...audit.problems);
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
