// The web module's practice against the native companion: the same seed and level give the same
// exercises and postfix texts; the drills walked by their hints end where the companion's
// conversion does, refusing every other move and counting each refusal once; and what the page
// could pass wrongly is refused without harm. Usage: node --test practice_module.test.mjs, with
// VELMORA_SITE and VELMORA_BATCH (the native companion) set.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';

const site = new URL(`file://${process.env.VELMORA_SITE.replace(/\/?$/, '/')}`);
const { loadVelmora, Drill } = await import(new URL('Velmora.mjs', site));
const velmora = await loadVelmora({ wasmBinary: await readFile(new URL('velmora-module.wasm', site)) });

function companion(count, level, seed) {
    const run = spawnSync(process.env.VELMORA_BATCH,
                          ['--exercises', String(count), '--level', String(level), '--seed', String(seed),
                           '--fields', 'input,postfix'], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

const Cases = [[1, 7], [2, 20261218], [3, 0], [4, 99], [5, 123456789]];

test('a seed and a level give the companion\'s exercises and postfix texts', () => {
    for (const [level, seed] of Cases) {
        const sheet = velmora.practiceSheet(8, level, seed);
        const native = companion(8, level, seed);
        assert.deepEqual(sheet.map(({ exercise, postfix }) => ({ input: exercise, postfix })), native);
        assert.equal(velmora.practiceNew(level, seed), native[0].input);
    }
});

// Every move but the hinted one is refused, leaves the drill as it was and counts one mistake;
// the hinted one is taken. At the end the drill's result is the companion's.
test('the drills walked by their hints refuse every other move and end as the companion does', () => {
    for (const [level, seed] of Cases) {
        const [{ postfix }] = companion(1, level, seed);
        velmora.practiceNew(level, seed);
        const moves = {
            [Drill.Conversion]: () => [0, 1, 2, 3, 4].map((move) => [move]),
            [Drill.Build]: () => [0, 1, 2, 3].map((move) => [move]),
            [Drill.Simplification]: (state) => [[-1], ...state.nodes.flatMap((_, node) =>
                [1, 2, 3, 4, 5, 6, 7, 8].map((rule) => [0, node, rule]))],
        };
        for (const drill of [Drill.Conversion, Drill.Build, Drill.Simplification]) {
            let mistakes = 0;
            for (let state = velmora.practiceState(drill); !state.done; state = velmora.practiceState(drill)) {
                const { move } = velmora.practiceHint(drill);
                const right = drill !== Drill.Simplification ? [move]
                    : move === -1 ? [-1] : [0, move.node, move.rule];
                for (const tried of moves[drill](state)) {
                    if (JSON.stringify(tried) === JSON.stringify(right))
                        continue;
                    const answer = velmora.practiceTry(drill, ...tried);
                    assert.equal(answer.taken, false, `${drill} ${tried}`);
                    assert.notEqual(answer.words, '');
                    ++mistakes;
                    assert.deepEqual(velmora.practiceState(drill), { ...state, mistakes, hints: state.hints + 1 });
                }
                assert.deepEqual(velmora.practiceTry(drill, ...right), { taken: true, words: '' });
            }
            const state = velmora.practiceState(drill);
            assert.equal(state.mistakes, mistakes);
            if (drill === Drill.Conversion)
                assert.equal(state.result.replace(/ +/g, ' ').trim(), postfix);
            assert.equal(velmora.practiceTry(drill, 0), null);
            assert.equal(velmora.practiceHint(drill), null);
            assert.equal(velmora.practiceUndo(drill), null);
        }
    }
});

test('what the page could pass wrongly is refused without harm', () => {
    assert.equal(velmora.practiceNew(0), null);
    assert.equal(velmora.practiceNew(6, 1), null);
    assert.equal(velmora.practiceSheet(0, 1), null);
    assert.equal(velmora.practiceSheet(101, 1), null);
    assert.equal(velmora.practiceSheet(1, 9), null);
    assert.equal(velmora.levelWords(-3), '');
    velmora.practiceNew(2, 5);
    for (const drill of [-1, 3, 1e9])
        assert.equal(velmora.practiceState(drill), null);
    assert.equal(velmora.practiceTry(Drill.Conversion, 5), null);
    assert.equal(velmora.practiceTry(Drill.Build, -1), null);
    for (const [node, rule] of [[-1, 1], [1e6, 1], [0, 0], [0, 99]])
        assert.equal(velmora.practiceTry(Drill.Simplification, 0, node, rule).taken, false);
    // Seeds that are no whole number from 0 to 2^53 draw a random one.
    for (const seed of [NaN, Infinity, 0.5, 2 ** 60])
        assert.match(velmora.practiceNew(1, seed), /^[a-z0-9]/);
    // A drill is counted once an exercise, however often the page asks.
    const before = velmora.practiceSummary();
    velmora.practiceNew(3, 1);
    velmora.practiceCount(Drill.Build, 1000);
    velmora.practiceCount(Drill.Build, 1000);
    const tally = velmora.practiceSummary().find((row) => row.drill === Drill.Build && row.level === 3);
    const earlier = before.find((row) => row.drill === Drill.Build && row.level === 3);
    assert.equal(tally.milliseconds - (earlier?.milliseconds ?? 0), 1000);
    // The session kept as text is taken up again whole; a text that it could not be is refused
    // and changes nothing.
    const saved = velmora.practiceSaved();
    const summary = velmora.practiceSummary();
    for (const broken of ['x', '0 1 2', '9 1 1 0 0 0 0 0\n', '\u0000'.repeat(9)])
        assert.equal(velmora.practiceRestore(broken), false);
    assert.deepEqual(velmora.practiceSummary(), summary);
    assert.equal(velmora.practiceRestore(''), true);
    assert.deepEqual(velmora.practiceSummary(), []);
    assert.equal(velmora.practiceRestore(saved), true);
    assert.deepEqual(velmora.practiceSummary(), summary);
});
