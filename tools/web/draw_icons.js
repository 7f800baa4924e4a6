// The game's icons, drawn from the first letter of its logo over the house palette's indigo: an
// icon of 192 and 512 pixels, and a maskable one whose letter keeps inside the circle that any
// mask leaves whole. Pixels stay square, scaled by whole numbers.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

function readPalette(file) {
    const colours = [];
    for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
        const match = /^(\d+)\s+#([0-9a-f]{6})/i.exec(line);
        if (match) {
            colours[Number(match[1])] = [0, 2, 4].map((i) => parseInt(match[2].substr(i, 2), 16));
        }
    }
    return colours;
}

// The first frame's rows, one character per pixel.
function readFrame(file) {
    const lines = fs.readFileSync(file, 'utf8').split('\n');
    const rows = [];
    let inFrame = false;
    for (const line of lines) {
        if (line.startsWith('frame ')) {
            if (inFrame) {
                break;
            }
            inFrame = true;
        } else if (inFrame && /^[.0-9a-v]+$/.test(line)) {
            rows.push(line);
        }
    }
    return rows;
}

// The first letter: from the first column with a pixel to its right outline, the first column
// after its body with nothing but outline (the next letter's outline touches it), in the rows of
// the name above the sword.
function firstLetter(rows) {
    const nameRows = rows.slice(0, rows.findIndex((row, i) => i > 4 && /^\.+$/.test(row)));
    const column = (x) => nameRows.map((row) => row[x]);
    let left = 0;
    while (column(left).every((code) => code === '.')) {
        ++left;
    }
    let right = left + 1;
    while (!column(right).every((code) => code === '.' || code === '1')) {
        ++right;
    }
    const used = nameRows.filter((row) => /[^.]/.test(row.slice(left, right + 1)));
    return used.map((row) => row.slice(left, right + 1));
}

function crc32(bytes) {
    let crc = ~0;
    for (const byte of bytes) {
        crc ^= byte;
        for (let k = 0; k < 8; ++k) {
            crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
        }
    }
    return ~crc >>> 0;
}

function chunk(type, data) {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
}

function encodePng(size, pixel) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(size, 0);
    header.writeUInt32BE(size, 4);
    header[8] = 8;
    header[9] = 6;
    const raw = Buffer.alloc(size * (size * 4 + 1));
    for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
            raw.set(pixel(x, y), y * (size * 4 + 1) + 1 + x * 4);
        }
    }
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', header),
        chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}

// The letter centred on indigo, where its night outline shows, as large as fits `share` of the icon.
function drawIcon(size, share, letter, colours) {
    const width = letter[0].length;
    const height = letter.length;
    const scale = Math.max(1, Math.floor((size * share) / Math.max(width, height)));
    const left = Math.floor((size - width * scale) / 2);
    const top = Math.floor((size - height * scale) / 2);
    const indigo = [...colours[15], 255];
    return encodePng(size, (x, y) => {
        const column = Math.floor((x - left) / scale);
        const row = Math.floor((y - top) / scale);
        const code = x >= left && y >= top && column < width && row < height ? letter[row][column] : '.';
        return code === '.' ? indigo : [...colours[parseInt(code, 32)], 255];
    });
}

function drawIcons(root) {
    const colours = readPalette(path.join(root, 'assets/palette'));
    const letter = firstLetter(readFrame(path.join(root, 'assets/textures/game_logo.art')));
    return {
        'icon-192.png': drawIcon(192, 0.75, letter, colours),
        'icon-512.png': drawIcon(512, 0.75, letter, colours),
        // Masks keep at least the middle circle of four fifths of the width.
        'icon-maskable-512.png': drawIcon(512, 0.5, letter, colours),
    };
}

module.exports = { drawIcons };
