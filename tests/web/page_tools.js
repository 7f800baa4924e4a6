'use strict';
// What the browser scripts share: the phone they emulate, serving the built site, waiting for the
// game's first frame, and timing its frames.

const { spawn } = require('child_process');
const path = require('path');

const phone = { width: 780, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

const wait = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Serves `site` on a free port, or the given one (without the isolation headers when `plain`);
// resolves with the server process and its address.
function startServer(site, plain, port = 0) {
    const serve = path.join(__dirname, '../../tools/web/serve.js');
    const args = plain ? [serve, '--plain', site, String(port)] : [serve, site, String(port)];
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

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, share) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

// Every animation frame callback in which the game ran a frame is timed: that is one frame's work
// on the main thread (the drawing itself finishes in the browser's GPU process). Headless Chromium
// calls faster than the game's 60 frames a second, and the game lets the early calls pass.
function timeFrames() {
    const request = window.requestAnimationFrame.bind(window);
    window.frameWork = [];
    window.frameStarts = [];
    window.requestAnimationFrame = (callback) =>
        request((time) => {
            const hook = window.Module && Module.quorvaleDevelopment;
            const before = hook ? hook.frames() : 0;
            const start = performance.now();
            callback(time);
            const end = performance.now();
            if (hook && hook.frames() > before) {
                window.frameWork.push(end - start);
                window.frameStarts.push(start);
            }
        });
}

module.exports = { phone, wait, startServer, firstFrameMilliseconds, median, percentile, timeFrames };
