// bench_game's BM_CrowdFrame/MONSTERS in the browser (bench/web, built with
// `cmake --build --preset web --target bench_crowd_web`): the page as the browser check's phone, RUNS
// runs of 100 frames to warm up and 300 timed, each reporting its mean frame as Google Benchmark
// does, and their median. With THROTTLE above 1, Chromium runs the page's CPU that many times
// slower, as mobile audits do. The page is served with the isolation headers, so that its clock
// counts in 5 us steps rather than 100.
// Usage: node bench/web_crowd_frame.js BUILD_DIR MONSTERS RUNS THROTTLE
'use strict';
const path = require('path');
const webTests = path.join(__dirname, '../tests/web');
const puppeteer = require(require.resolve('puppeteer-core', { paths: [webTests] }));
const { phone, startServer, median } = require(path.join(webTests, 'page_tools'));

const dir = path.resolve(process.argv[2] || 'build/web/bench/web');
const monsters = Number(process.argv[3] || 250);
const runs = Number(process.argv[4] || 5);
const throttle = Number(process.argv[5] || 1);

async function main() {
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox'],
    });
    const { server, url } = await startServer(dir, false);
    try {
        const page = await browser.newPage();
        await page.emulate({ userAgent: await browser.userAgent(), viewport: phone });
        await page.goto(url, { waitUntil: 'load' });
        await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 60000 });
        if (throttle > 1) {
            const session = await page.target().createCDPSession();
            await session.send('Emulation.setCPUThrottlingRate', { rate: throttle });
        }
        const frames = [];
        const touching = [];
        for (let i = 0; i < runs; ++i) {
            frames.push(await page.evaluate((count) => Module._quorvale_crowd_frame_run(count), monsters));
            touching.push(await page.evaluate(() => Module._quorvale_crowd_frame_touching()));
        }
        console.log(
            `crowd of ${monsters}, CPU x${throttle}: mean frame per run ${frames.map((us) => us.toFixed(0)).join(', ')} us; ` +
                `median ${median(frames).toFixed(0)} us; touching contacts at the end ${touching.join(', ')}`
        );
    } finally {
        server.kill();
        await browser.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
