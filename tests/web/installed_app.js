// The game as a phone's own app: installable without an error, playable offline from its service
// worker, a new build taking over the old one's cache at the next start, the screen's wake lock
// held only while a round runs, vibration on a hit, persistent storage asked for after the first
// round, and a pad in the browser steering the hero.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { phone, wait, startServer, firstFrameMilliseconds } = require('./page_tools');

const finishSite = path.join(__dirname, '../../tools/web/finish_site.js');

function query(words) {
    return words.map((word) => `arg=${encodeURIComponent(word)}`).join('&');
}

function device(page) {
    return page.evaluate(() => {
        const d = Module.quorvaleDevice;
        return {
            vibrate: d.calls.vibrate,
            persist: d.calls.persist,
            fullscreen: d.calls.fullscreen,
            wakeLockHeld: d.wakeLockHeld(),
            wakeLockWanted: d.wakeLockWanted(),
        };
    });
}

async function until(what, test, milliseconds) {
    for (let waited = 0; waited < milliseconds; waited += 100) {
        if (await test()) {
            return null;
        }
        await wait(100);
    }
    return `${what} did not happen within ${milliseconds / 1000} s`;
}

// The page's build and the names of the caches it left, once its service worker has stored it.
async function storedBuild(page) {
    const problem = await until(
        'the service worker storing the build',
        () =>
            page.evaluate(async () => {
                const registration = await navigator.serviceWorker.getRegistration();
                if (!registration || !registration.active || !navigator.serviceWorker.controller) {
                    return false;
                }
                const names = await caches.keys();
                return names.length > 0 && (await (await caches.open(names[names.length - 1])).keys()).length >= 8;
            }),
        30000
    );
    return problem ? { problem } : { caches: await page.evaluate(() => caches.keys()) };
}

async function checkInstallable(page) {
    const cdp = await page.createCDPSession();
    try {
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        const manifest = await cdp.send('Page.getAppManifest');
        const problems = installabilityErrors.map((e) => `not installable: ${e.errorId} ${JSON.stringify(e.errorArguments)}`);
        if (manifest.errors && manifest.errors.length > 0) {
            problems.push(`manifest: ${JSON.stringify(manifest.errors)}`);
        }
        return problems;
    } finally {
        await cdp.detach();
    }
}

// A copy of the site, so that the check can make a new build of it.
function copySite(site) {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvale-site-'));
    fs.cpSync(site, copy, { recursive: true });
    return copy;
}

// Loads the level once, stops the server and reloads: the game starts and plays from the service
// worker. Then a new build is served at the same address: it waits while the old one runs, takes
// over at the next start and deletes the old cache.
async function checkOfflineAndUpdate(openTab, site) {
    const copy = copySite(site);
    let { server, url } = await startServer(copy, false);
    const port = Number(new URL(url).port);
    const page = await openTab();
    const level = `${url}?${query(['--preset', 'debug', '--scene', 'Level', '--seed', '1'])}`;
    try {
        await page.goto(level, { waitUntil: 'load' });
        await firstFrameMilliseconds(page);
        const problems = await checkInstallable(page);
        const first = await storedBuild(page);
        if (first.problem) {
            return [...problems, first.problem];
        }

        server.kill();
        await page.reload({ waitUntil: 'load' });
        await firstFrameMilliseconds(page);
        const before = await page.evaluate(() => Module.quorvaleDevelopment.frames());
        await wait(1000);
        const state = await page.evaluate(() => ({ frames: Module.quorvaleDevelopment.frames(), ...Module.quorvaleDevelopment.state() }));
        if (!(state.frames > before + 20) || state.scene !== 'Level' || state.heroX === undefined) {
            problems.push(`offline, the level did not play: ${JSON.stringify(state)}`);
        }

        const index = path.join(copy, 'index.html');
        fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</body>', '<!-- the next build -->\n</body>'));
        execFileSync(process.execPath, [finishSite, copy], { stdio: 'ignore' });
        ({ server } = await startServer(copy, false, port));
        // The first start after the new build finds it and lets it wait; the next one runs it.
        await page.reload({ waitUntil: 'load' });
        const waiting = await until(
            'the new build installing',
            () => page.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting)),
            30000
        );
        if (waiting) {
            return [...problems, waiting];
        }
        const oldPage = await page.evaluate(() => document.documentElement.outerHTML.includes('the next build'));
        if (oldPage) {
            problems.push('the new build took over while the old one ran');
        }
        await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.reload({ waitUntil: 'load' })]).catch(() => {});
        const taken = await until(
            'the new build taking over',
            () => page.evaluate(() => document.documentElement.outerHTML.includes('the next build')).catch(() => false),
            15000
        );
        if (taken) {
            return [...problems, taken];
        }
        await firstFrameMilliseconds(page);
        const second = await storedBuild(page);
        if (second.problem) {
            return [...problems, second.problem];
        }
        if (second.caches.length !== 1 || second.caches[0] === first.caches[0]) {
            problems.push(`after the new build the caches are ${second.caches.join(', ')} (the old one was ${first.caches[0]})`);
        }
        return problems;
    } finally {
        await page.close();
        server.kill();
        fs.rmSync(copy, { recursive: true, force: true });
    }
}

// From the game's screen pixels (counted from the bottom left) to the page's CSS pixels.
function cssPoint(at) {
    return { x: at.x / phone.deviceScaleFactor, y: phone.height - at.y / phone.deviceScaleFactor };
}

async function tap(page, at) {
    const finger = await page.touchscreen.touchStart(at.x, at.y);
    await wait(100);
    await finger.end();
}

// In a round the wake lock is held; paused, hidden and in the menu it is not; back from hiding in a
// running round it is held again. Monsters then hit the hero, which vibrates, and once the round
// is over the page asks to keep its storage, not before.
async function checkRound(openTab, url) {
    const page = await openTab();
    const problems = [];
    try {
        await page.goto(`${url}?${query(['--preset', 'debug-on-device', '--scene', 'Level', '--seed', '1'])}`, { waitUntil: 'load' });
        await firstFrameMilliseconds(page);
        await tap(page, { x: phone.width / 2, y: 80 });
        const held = await until('the wake lock being held in a round', async () => (await device(page)).wakeLockHeld, 3000);
        if (held) {
            problems.push(held);
        }
        const showTab = (shown) =>
            page.evaluate((visible) => {
                Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (visible ? 'visible' : 'hidden') });
                document.dispatchEvent(new Event('visibilitychange'));
            }, shown);
        await showTab(false);
        if ((await device(page)).wakeLockHeld) {
            problems.push('the wake lock is held while the page is hidden');
        }
        await showTab(true);
        if (await until('the wake lock being taken again on return', async () => (await device(page)).wakeLockHeld, 3000)) {
            problems.push('the wake lock was not taken again when the page showed');
        }
        await page.keyboard.press('Escape');
        if (await until('the wake lock being released on pause', async () => !(await device(page)).wakeLockHeld, 3000)) {
            problems.push('the wake lock is held while the round is paused');
        }
        const quit = await page.evaluate(() => Module.quorvaleDevelopment.centre('QuitButton'));
        if (!quit) {
            problems.push('the pause dialog has no QUIT button to leave by');
        } else {
            await wait(500);
            await tap(page, cssPoint(quit));
            const menu = await until(
                'the menu after QUIT',
                async () => (await page.evaluate(() => Module.quorvaleDevelopment.state())).scene === 'Menu',
                5000
            );
            const inMenu = await device(page);
            if (menu || inMenu.wakeLockHeld || inMenu.wakeLockWanted) {
                problems.push(`the wake lock in the menu: ${menu || JSON.stringify(inMenu)}`);
            }
        }

        await page.goto(`${url}?${query(['--preset', 'debug-on-device', '--scene', 'Level', '--seed', '1'])}`, { waitUntil: 'load' });
        await firstFrameMilliseconds(page);
        await tap(page, { x: phone.width / 2, y: 80 });
        if ((await device(page)).persist !== 0) {
            problems.push('persistent storage was asked for before any round ended');
        }
        await page.evaluate(() => {
            window.realVibrations = 0;
            const vibrate = navigator.vibrate.bind(navigator);
            navigator.vibrate = (pattern) => {
                window.realVibrations += 1;
                return vibrate(pattern);
            };
            Module.quorvaleDevelopment.addMonsters(120);
        });
        const hit = await until('a hit being felt', async () => (await device(page)).vibrate.some((p) => p.length === 1), 30000);
        if (hit) {
            problems.push(hit);
        } else if ((await page.evaluate(() => window.realVibrations)) === 0) {
            problems.push('the hit was not handed to navigator.vibrate');
        }
        const over = await until('the round ending', async () => (await device(page)).persist === 1, 90000);
        if (over) {
            problems.push(`persistent storage after the first round: ${over}`);
        }
        return problems;
    } finally {
        await page.close();
    }
}

// A pad whose left stick is pushed right walks the hero right, as on desktop: the browser's
// standard pad through SDL's mapping.
async function checkGamepad(openTab, url) {
    const page = await openTab();
    try {
        await page.evaluateOnNewDocument(() => {
            let stamp = 1;
            const pad = {
                id: 'Check pad (STANDARD GAMEPAD)',
                index: 0,
                connected: true,
                mapping: 'standard',
                axes: [0, 0, 0, 0],
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
                get timestamp() {
                    return stamp;
                },
            };
            window.checkPad = pad;
            navigator.getGamepads = () => {
                stamp += 1;
                return [pad, null, null, null];
            };
        });
        await page.goto(`${url}?${query(['--preset', 'debug', '--scene', 'Level', '--seed', '1'])}`, { waitUntil: 'load' });
        await firstFrameMilliseconds(page);
        await page.evaluate(() => {
            const event = new Event('gamepadconnected');
            event.gamepad = window.checkPad;
            window.dispatchEvent(event);
        });
        await wait(300);
        const start = await page.evaluate(() => Module.quorvaleDevelopment.state());
        // A thumb pushes the stick over several frames; SDL takes a stick's first reading as its rest.
        for (const tilt of [0.3, 0.6, 1]) {
            await page.evaluate((x) => {
                window.checkPad.axes[0] = x;
            }, tilt);
            await wait(100);
        }
        await wait(700);
        const moved = await page.evaluate(() => Module.quorvaleDevelopment.state());
        return moved.heroX > start.heroX + 0.3 ? [] : [`the pad's stick did not walk the hero (x ${start.heroX} to ${moved.heroX})`];
    } finally {
        await page.close();
    }
}

module.exports = { checkOfflineAndUpdate, checkRound, checkGamepad, device, until, tap, storedBuild };
