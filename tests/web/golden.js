// Compares a screenshot with its committed golden picture, in a blank page of the same browser so
// that no image library is needed. A pixel differs when a channel is off by more than
// channelTolerance; the pictures match while at most differingShare of the pixels differ. A missing
// golden, or QUORVALE_UPDATE_GOLDEN=1, makes the screenshot the golden and fails the check, so
// that a new golden is looked at before it is committed.
'use strict';
const fs = require('fs');
const path = require('path');

const channelTolerance = 48;
const differingShare = 0.03;

async function differingPixels(browser, actual, golden) {
    const page = await browser.newPage();
    try {
        return await page.evaluate(
            async (a, b, tolerance) => {
                const load = (base64) =>
                    new Promise((resolve, reject) => {
                        const image = new Image();
                        image.onload = () => resolve(image);
                        image.onerror = () => reject(new Error('a picture could not be decoded'));
                        image.src = `data:image/png;base64,${base64}`;
                    });
                const pixels = (image) => {
                    const canvas = document.createElement('canvas');
                    canvas.width = image.width;
                    canvas.height = image.height;
                    const context = canvas.getContext('2d');
                    context.drawImage(image, 0, 0);
                    return context.getImageData(0, 0, image.width, image.height).data;
                };
                const [first, second] = await Promise.all([load(a), load(b)]);
                if (first.width !== second.width || first.height !== second.height) {
                    return { size: `${first.width} x ${first.height} against ${second.width} x ${second.height}` };
                }
                const p = pixels(first);
                const q = pixels(second);
                let differing = 0;
                for (let i = 0; i < p.length; i += 4) {
                    if (
                        Math.abs(p[i] - q[i]) > tolerance ||
                        Math.abs(p[i + 1] - q[i + 1]) > tolerance ||
                        Math.abs(p[i + 2] - q[i + 2]) > tolerance
                    ) {
                        ++differing;
                    }
                }
                return { share: differing / (p.length / 4) };
            },
            actual.toString('base64'),
            golden.toString('base64'),
            channelTolerance
        );
    } finally {
        await page.close();
    }
}

// Null when the screenshot matches; else what is wrong. The screenshot is written into `outDir`
// either way, for a look.
async function compareWithGolden(browser, screenshot, goldenFile, outDir) {
    const actualFile = path.join(outDir, path.basename(goldenFile));
    fs.writeFileSync(actualFile, screenshot);
    if (process.env.QUORVALE_UPDATE_GOLDEN === '1' || !fs.existsSync(goldenFile)) {
        fs.writeFileSync(goldenFile, screenshot);
        return `${goldenFile} was written from this run; look at it and run again`;
    }
    const result = await differingPixels(browser, screenshot, fs.readFileSync(goldenFile));
    if (result.size) {
        return `${actualFile} is ${result.size} pixels of ${goldenFile}`;
    }
    const differing = `${actualFile} differs from ${goldenFile} in ${(result.share * 100).toFixed(2)} % of its pixels`;
    if (result.share > differingShare) {
        return `${differing}, more than ${differingShare * 100} %`;
    }
    console.log(differing);
    return null;
}

module.exports = { compareWithGolden };
