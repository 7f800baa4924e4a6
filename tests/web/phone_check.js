// Loads the web build in the system's Chromium as a phone held sideways (780 x 360 CSS pixels at
// a pixel ratio of 3, touch) and fails on any console error, a canvas without the phone's pixels,
// sound still locked after the first touch, or stored files lost over a reload. Writes a
// screenshot of the level. Usage: node phone_check.js SITE_DIR [SCREENSHOT.png]
'use strict';
const { spawn } = require('child_process');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build/web/site');
const screenshot = path.resolve(process.argv[3] || path.join(site, '..', 'phone.png'));
const phone = { width: 780, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

function startServer() {
    const server = spawn(process.execPath, [path.join(__dirname, '../../tools/web/serve.js'), site, '0'], {
        stdio: ['ignore', 'pipe', 'inherit'],
    });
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

async function main() {
    const { server, url } = await startServer();
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    const problems = [];
    try {
        const page = await browser.newPage();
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
        console.log(`first frame ${firstFrame.toFixed(0)} ms after navigation`);
        console.log(`threads allowed: ${await page.evaluate(() => self.crossOriginIsolated)}`);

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
        await page.screenshot({ path: screenshot });
        console.log(`screenshot: ${screenshot}`);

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
    } finally {
        await browser.close();
        server.kill();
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
