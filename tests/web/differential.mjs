// The web module against the native companion on random texts, plain and typed, with every key:
// the lines must be the same to the byte. Usage: node differential.mjs VELMORA-BATCH [SEED]
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';

const [native, seedText = '20261218'] = process.argv.slice(2);
const site = new URL(`file://${process.env.VELMORA_SITE.replace(/\/?$/, '/')}`);
const { loadVelmora, Action } = await import(new URL('Velmora.mjs', site));
const velmora = await loadVelmora({ wasmBinary: await readFile(new URL('velmora-module.wasm', site)) });

// A small generator of its own, so that a seed gives the same texts on every machine.
let state = BigInt(seedText) | 1n;
function draw(below) {
    state ^= (state << 13n) & 0xffffffffffffffffn;
    state ^= state >> 7n;
    state ^= (state << 17n) & 0xffffffffffffffffn;
    return Number(state % BigInt(below));
}

// Mostly the language's characters, with blanks, other bytes, NUL and '\r' among them.
const Common = 'abcxyz0123(((())))+-*/+-*/  ';
function randomLine() {
    const length = [0, 1, 3, 8, 20, 60, 300, 2000][draw(8)];
    const bytes = new Uint8Array(length);
    for (let i = 0; i < length; ++i)
        bytes[i] = draw(20) === 0 ? [0, 13, 9, 0x7f, 0xe9, 0xd0, 0xff, 0x41][draw(8)]
                                  : Common.charCodeAt(draw(Common.length));
    return bytes.filter((b) => b !== 0x0a);
}

const Keys = ['input', 'typed', 'refused', 'enabled', 'diagnosis', 'postfix', 'conversion_steps',
              'build_steps', 'outline', 'infix', 'simplification_steps', 'simplified_outline',
              'simplified_infix'];
const Modes = [
    { args: [] },
    { args: ['--fields', Keys.filter((key) => key !== 'typed' && key !== 'refused').join(',')] },
    { args: ['--typed'] },
    { args: ['--typed', '--fields', Keys.join(',')] },
];
const LinesPerMode = 1500;

for (const { args } of Modes) {
    const lines = Array.from({ length: LinesPerMode }, randomLine);
    // A '\r' at a line's end is dropped by both readers; the module is given the line as read.
    const input = Buffer.concat(lines.flatMap((line) => [line, Buffer.from('\n')]));
    const expected = spawnSync(native, args, { input, maxBuffer: 1 << 30 });
    assert.equal(expected.status, 0, `${native} ${args.join(' ')} failed`);
    const expectedLines = expected.stdout.toString('latin1').split('\n');

    assert.equal(velmora.configure(args).action, Action.Answer);
    lines.forEach((line, index) => {
        const read = line.length > 0 && line[line.length - 1] === 0x0d ? line.subarray(0, -1) : line;
        const actual = Buffer.from(velmora.answer(read).bytes).toString('latin1');
        assert.equal(actual, `${expectedLines[index]}\n`,
                     `line ${index + 1} (${args.join(' ')}), seed ${seedText}:` +
                     ` ${JSON.stringify(Buffer.from(line).toString('latin1'))}`);
    });
    console.log(`${args.join(' ') || '(no options)'}: ${LinesPerMode} lines alike`);
}
