// Backing up and restoring the progress as a player does, in the release build with a fresh
// store: the first touch in the menu asks for full screen (and the installed game's picture is
// taken there), a FREE video's coins are won, the settings hand out the backup, the store is wiped,
// and restoring the backup gives back the very same store; a damaged backup is refused and changes
// nothing. The store is compared through backups made after each step, which hold all of it.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { wait } = require('./page_tools');
const { openFresh, touch, settled, places, videoMilliseconds } = require('./through_menu');

// The button in the settings' corner that opens the device's and the progress's settings, their
// rows (vibration and full screen above the two progress buttons) and close cross, and the message
// dialog's button, in CSS pixels.
const moreButton = { x: 252, y: 35 };
const backUpButton = { x: 390, y: 187 };
const restoreButton = { x: 390, y: 223 };
const moreClose = { x: 528, y: 78 };
const messageClose = places.welcomeClose;
const adLoadMilliseconds = 2000;

async function downloads(page) {
    return page.evaluate(() => Module.quorvaleDevice.calls.downloads.map((d) => Array.from(d.bytes)));
}

async function openMore(page) {
    await touch(page, places.settingsButton);
    await settled(page, 'the settings dialog');
    await touch(page, moreButton);
    await settled(page, 'the device and progress settings');
}

async function closeMore(page) {
    await touch(page, moreClose);
    await settled(page, 'the settings dialog');
    await touch(page, places.settingsClose);
    await settled(page, 'the menu');
}

// Opens the settings, backs up, closes the message and the settings; the backup's bytes.
async function backUp(page) {
    const before = (await downloads(page)).length;
    await openMore(page);
    await touch(page, backUpButton);
    await settled(page, 'the backup message');
    const all = await downloads(page);
    await touch(page, messageClose);
    await settled(page, 'the device and progress settings');
    await closeMore(page);
    return all.length > before ? Buffer.from(all[all.length - 1]) : null;
}

// Opens the settings and restores from `file` through the browser's file chooser, then closes
// the message. A restore opens the menu anew under its message; a refused file leaves the
// settings open under it, and `refused` closes them too.
async function restore(page, file, refused) {
    await openMore(page);
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }), touch(page, restoreButton)]);
    await chooser.accept([file]);
    await wait(1000);
    await settled(page, 'the restore message');
    await touch(page, messageClose);
    await settled(page, 'the dialog under the message');
    if (refused) {
        await closeMore(page);
    }
}

async function checkProgressBackup(browser, page, url, outDir) {
    const notSettled = await openFresh(browser, page, url, outDir);
    if (notSettled) {
        return [notSettled];
    }
    const problems = [];
    await touch(page, places.welcomeClose);
    await wait(500);
    const fullscreen = await page.evaluate(() => ({
        asked: Module.quorvaleDevice.calls.fullscreen,
        granted: document.fullscreenElement !== null,
    }));
    if (fullscreen.asked !== 1 || !fullscreen.granted) {
        problems.push(`the first touch in the menu: full screen asked ${fullscreen.asked} times, granted ${fullscreen.granted}`);
    }
    await wait(adLoadMilliseconds);
    await settled(page, 'the menu');
    fs.writeFileSync(path.join(outDir, 'fullscreen-phone.png'), await page.screenshot({ type: 'png' }));

    const fresh = await backUp(page);
    await touch(page, places.freeVideo);
    await wait(videoMilliseconds + 1000);
    await touch(page, places.videoClose);
    await settled(page, 'the reward dialog');
    await touch(page, messageClose);
    await settled(page, 'the menu');
    const won = await backUp(page);
    if (!fresh || !won) {
        return [...problems, 'the settings handed out no backup'];
    }
    if (fresh.equals(won)) {
        return [...problems, 'the FREE video changed nothing to back up'];
    }

    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvale-backup-'));
    try {
        const file = path.join(folder, 'quorvale-progress.dat');
        fs.writeFileSync(file, won);
        const cdp = await page.createCDPSession();
        await cdp.send('Storage.clearDataForOrigin', { origin: new URL(url).origin, storageTypes: 'indexeddb,local_storage' });
        await cdp.detach();
        await page.reload({ waitUntil: 'load' });
        const again = await openFresh(browser, page, url, outDir);
        if (again) {
            return [...problems, `after wiping the store: ${again}`];
        }
        await touch(page, places.welcomeClose);
        await wait(adLoadMilliseconds);
        await settled(page, 'the menu');
        if (!(await backUp(page)).equals(fresh)) {
            problems.push('the wiped store is not the fresh one');
        }
        await restore(page, file, false);
        const restored = await backUp(page);
        if (!restored.equals(won)) {
            problems.push('the restored store differs from the backed up one');
        }

        const damaged = Buffer.from(won);
        const middle = damaged.indexOf(10, Math.floor(damaged.length / 2)) - 2;
        damaged[middle] = damaged[middle] === 65 ? 66 : 65;
        const damagedFile = path.join(folder, 'damaged.dat');
        fs.writeFileSync(damagedFile, damaged);
        await page.evaluate(() => Module.quorvaleFilesStored());
        await restore(page, damagedFile, true);
        const afterDamaged = await backUp(page);
        if (!afterDamaged.equals(won)) {
            problems.push('a damaged backup changed the store');
        }
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
    return problems;
}

module.exports = { checkProgressBackup };
