'use strict';
// What the browser scripts share: the phone they emulate, serving the built site, and waiting
// for the game's first frame.

const { spawn } = require('child_process');
const path = require('path');

const phone = { width: 780, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

const wait = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Serves `site` on a free port (without the isolation headers when `plain`); resolves with the
// server process and its address.
function startServer(site, plain) {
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

module.exports = { phone, wait, startServer, firstFrameMilliseconds };
