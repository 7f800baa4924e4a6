// The release build as a player meets it, in a browser context with a fresh store: the splash
// passes, one touch closes the welcome, the menu looks like its committed picture, START opens the
// level, and coins won and a setting switched in the settings dialog are still there after a
// reload.
'use strict';
const fs = require('fs');
const path = require('path');
const { compareWithGolden } = require('./golden');

const { wait } = require('./page_tools');

// Places on the phone's screen, in CSS pixels.
const welcomeClose = { x: 390, y: 295 };
const start = { x: 686, y: 320 };
const settingsButton = { x: 746, y: 25 };
const settingsClose = { x: 528, y: 48 };
const musicSwitch = { x: 458, y: 89, width: 60, height: 30 };
const coinCounter = { x: 522, y: 8, width: 150, height: 34 };
const freeVideo = { x: 389, y: 320 };
const videoClose = { x: 736, y: 43 };

const splashMilliseconds = 4700;
const adLoadMilliseconds = 2000;
const videoMilliseconds = 6000;

// A finger held long enough for a frame to see it down.
async function touch(page, at) {
    const finger = await page.touchscreen.touchStart(at.x, at.y);
    await wait(100);
    await finger.end();
}

// Waits until two screenshots a moment apart are the same: a dialog has finished opening or
// closing and takes touches.
async function settled(page, what) {
    let last = await page.screenshot({ encoding: 'base64' });
    for (let round = 0; round < 40; ++round) {
        await wait(250);
        const now = await page.screenshot({ encoding: 'base64' });
        if (now === last) {
            return null;
        }
        last = now;
    }
    return `${what} never came to rest`;
}

async function compare(browser, page, picture, name, outDir) {
    const problem = await compareWithGolden(browser, picture, path.join(__dirname, 'golden', name), outDir);
    // The comparing page took the focus, which pauses the game.
    await page.bringToFront();
    return problem;
}

// The welcome dialog without the menu around it, whose FREE offer shows a moment later.
const welcomeDialog = { x: 164, y: 31, width: 452, height: 298 };

// Waits, up to a slow machine's while, until the screen (or the part of it in `clip`) looks like
// the committed picture `name`, and has come to rest: a touch before then goes to the splash.
async function showing(browser, page, clip, name, outDir) {
    let problem = null;
    for (let round = 0; round < 40; ++round) {
        const picture = await page.screenshot({ ...(clip ? { clip } : {}), type: 'png' });
        problem = await compare(browser, page, picture, name, outDir);
        if (!problem) {
            return settled(page, name);
        }
        await wait(250);
    }
    return problem;
}

// Opens the game on a first visit, up to its welcome.
async function openFresh(browser, page, url, outDir) {
    await page.goto(`${url}?arg=--seed&arg=1`, { waitUntil: 'load' });
    await wait(splashMilliseconds);
    const problem = await showing(browser, page, welcomeDialog, 'welcome-phone.png', outDir);
    return problem ? `the welcome dialog never showed: ${problem}` : null;
}

// Past the splash and the welcome to the menu, and from START to the level, both against their
// committed pictures; the level's is the one the level opened directly matches.
async function checkMenuToLevel(browser, page, url, outDir) {
    const notSettled = await openFresh(browser, page, url, outDir);
    if (notSettled) {
        return [notSettled];
    }
    await touch(page, welcomeClose);
    // The FREE video offer shows once its video has loaded, a moment after the menu opened.
    await wait(adLoadMilliseconds);
    const menu = await showing(browser, page, null, 'menu-phone.png', outDir);
    if (menu) {
        return [`the menu after the welcome: ${menu}`];
    }
    await touch(page, start);
    // The curtain and the level's loading take a while that differs from machine to machine.
    await wait(1000);
    let level = null;
    for (let round = 0; round < 10; ++round) {
        level = await compare(browser, page, await page.screenshot({ type: 'png' }), 'level-phone.png', outDir);
        if (!level) {
            break;
        }
        await wait(200);
    }
    return level ? [`the level opened with START: ${level}`] : [];
}

async function musicSwitchPicture(page) {
    await touch(page, settingsButton);
    const notSettled = await settled(page, 'the settings dialog');
    return notSettled ? { problem: notSettled } : { picture: await page.screenshot({ clip: musicSwitch, encoding: 'base64' }) };
}

// The coins of a watched FREE video and music switched off with a touch are still there after a
// reload; the welcome, closed once, stays closed.
async function checkProgressOverReload(browser, page, url, outDir) {
    const notSettled = await openFresh(browser, page, url, outDir);
    if (notSettled) {
        return [notSettled];
    }
    await touch(page, welcomeClose);
    await wait(adLoadMilliseconds);
    await settled(page, 'the menu');
    const coinsBefore = await page.screenshot({ clip: coinCounter, encoding: 'base64' });
    await touch(page, freeVideo);
    await wait(videoMilliseconds + 1000);
    await touch(page, videoClose);
    await settled(page, 'the reward dialog');
    await touch(page, welcomeClose);
    await settled(page, 'the menu');
    const coins = await page.screenshot({ clip: coinCounter, encoding: 'base64' });
    if (coins === coinsBefore) {
        return ['the FREE video gave no coins'];
    }
    const on = await musicSwitchPicture(page);
    if (on.problem) {
        return [on.problem];
    }
    await touch(page, { x: musicSwitch.x + musicSwitch.width / 2, y: musicSwitch.y + musicSwitch.height / 2 });
    await settled(page, 'the music switch');
    const off = await page.screenshot({ clip: musicSwitch, encoding: 'base64' });
    if (off === on.picture) {
        return ['a touch on the music switch did not switch it'];
    }
    await touch(page, settingsClose);
    await settled(page, 'the menu');

    await page.reload({ waitUntil: 'load' });
    await wait(splashMilliseconds + adLoadMilliseconds);
    const menu = await showing(browser, page, null, 'menu-phone.png', outDir);
    if (menu) {
        return [`the menu after a reload, without the welcome: ${menu}`];
    }
    const reloaded = await musicSwitchPicture(page);
    if (reloaded.problem) {
        return [`after a reload: ${reloaded.problem}`];
    }
    const problems = [];
    if (reloaded.picture !== off) {
        problems.push('the music switched off was not off after a reload');
    }
    await touch(page, settingsClose);
    await settled(page, 'the menu');
    if ((await page.screenshot({ clip: coinCounter, encoding: 'base64' })) !== coins) {
        problems.push("the FREE video's coins were not there after a reload");
    }
    return problems;
}

module.exports = {
    checkMenuToLevel,
    checkProgressOverReload,
    openFresh,
    touch,
    settled,
    places: { welcomeClose, settingsButton, settingsClose, coinCounter, freeVideo, videoClose },
    videoMilliseconds,
};
