// The frame work of a round on a phone-class processor: Chromium's CPU slowed four times, as the
// usual mobile audits do, on the level with 100 and then 300 zombies added at its spawners.
'use strict';
const { phone, wait, startServer, firstFrameMilliseconds, median, percentile, timeFrames } = require('./page_tools');

const crowds = [100, 300];
const frames = 120;
const slowdown = 4;

async function throttledRound(browser, site) {
    const { server, url } = await startServer(site, false);
    const page = await browser.newPage();
    const lines = [`frame work with the processor slowed ${slowdown} times (with threads, ${frames} frames each):`];
    try {
        await page.emulate({ userAgent: await browser.userAgent(), viewport: phone });
        await page.evaluateOnNewDocument(timeFrames);
        const cdp = await page.createCDPSession();
        for (const monsters of crowds) {
            const level = ['--preset', 'debug-on-device', '--scene', 'Level', '--seed', '1'];
            await page.goto(`${url}?${level.map((word) => `arg=${word}`).join('&')}`, { waitUntil: 'load' });
            await firstFrameMilliseconds(page);
            await wait(300);
            const added = await page.evaluate((count) => Module.quorvaleDevelopment.addMonsters(count), monsters);
            await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
            await page.evaluate(() => {
                window.frameWork = [];
            });
            await page.waitForFunction((count) => window.frameWork.length >= count, { timeout: 120000 }, frames);
            await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
            const work = await page.evaluate(() => window.frameWork);
            lines.push(
                `  ${added} zombies: median ${median(work).toFixed(1)} ms, 95th percentile ${percentile(work, 0.95).toFixed(1)} ms`
            );
        }
        await cdp.detach();
    } finally {
        await page.close();
        server.kill();
    }
    return lines;
}

module.exports = { throttledRound };
