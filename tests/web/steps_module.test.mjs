// The web module's steps, as the steps view reads them: the tables' titles and cells in both
// languages, the English being velmora_en.ts's as the site's words carry it; the drawings'
// layouts; and numbers from the page that name no row.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { before, test } from 'node:test';

const site = new URL(`file://${process.env.VELMORA_SITE.replace(/\/?$/, '/')}`);
const { default: createVelmoraModule } = await import(new URL('velmora-module.mjs', site));
const { StepsModule, Tables } = await import(new URL('steps/module.mjs', site));
const { bytesOf } = await import(new URL('Velmora.mjs', site));
const { filled } = await import(new URL('words.mjs', site));

let steps;
let english;
before(async () => {
    steps = new StepsModule(await createVelmoraModule({
        wasmBinary: await readFile(new URL('velmora-module.wasm', site)) }));
    english = JSON.parse(await readFile(new URL('words.json', site), 'utf8')).en;
});

const en = (context, source, ...args) => {
    assert.ok(english[context]?.[source], `${context}: ${source}`);
    return filled(english[context][source], ...args);
};

test('the tables\' titles and a row of each, in Russian and in English', () => {
    const cases = [
        { text: '(a+b)*c', table: Tables.conversion, row: 4,
          titles: [['TConversionTable', 'Шаг'], ['TConversionTable', 'Символ'], ['TConversionTable', 'Что сделано'],
                   ['TConversionTable', 'Почему'], ['TConversionTable', 'Стек (снизу вверх)'], ['TConversionTable', 'Записано']],
          russian: ['5', ')', ') — снять + в запись, снять (', '): операторы уровня в запись, ( убрать', '', 'a b + '],
          english: () => ['5', ')', en('TConversionWords', ') — снять %1 в запись, снять (', '+'),
                          en('TConversionWords', '): операторы уровня в запись, ( убрать'), '', 'a b + '] },
        { text: 'a b', table: Tables.conversion, row: 1,
          russian: ['2', 'пробел', 'пробел — пропустить', 'пробел ничего не меняет: пропустить', '', 'a '],
          english: () => ['2', en('TConversionTable', 'пробел'), en('TConversionWords', 'пробел — пропустить'),
                          en('TConversionWords', 'пробел ничего не меняет: пропустить'), '', 'a '] },
        { text: '(a+b)*c', table: Tables.build, row: 5,
          titles: [['TBuildTable', 'Шаг'], ['TBuildTable', 'Символ'], ['TBuildTable', 'Что сделано'],
                   ['TBuildTable', 'Деревьев в стеке']],
          russian: ['6', 'конец', 'результат — дерево ((a)+(b))*(c)', '1'],
          english: () => ['6', en('TBuildWords', 'конец'), en('TBuildWords', 'результат — %1',
                          en('TBuildWords', 'дерево %1', '((a)+(b))*(c)')), '1'] },
        { text: 'a*1+0', table: Tables.simplification, row: 0,
          titles: [['TSimplificationTable', '№'], ['TSimplificationTable', 'Правило'], ['TSimplificationTable', 'Почему'],
                   ['TSimplificationTable', 'Где'], ['TSimplificationTable', 'Было'], ['TSimplificationTable', 'Стало']],
          russian: ['1', '8: x*1 → x', 'правый операнд — лист 1', 'корень → левый, пункт 2', '(a)*(1)', 'a'],
          english: () => ['1', '8: x*1 → x', en('TRewriteWords', 'правый операнд — лист %1', '1'),
                          en('TSimplificationTable', '%1, %2',
                             `${en('TPlaceWords', 'корень')} → ${en('TPlaceWords', 'левый')}`,
                             en('TPlaceWords', 'пункт %1', 2)), '(a)*(1)', 'a'] },
    ];
    for (const { text, table, row, titles, russian, english: inEnglish } of cases) {
        steps.setLanguage('ru');
        steps.open(bytesOf(text));
        assert.deepEqual(steps.rows(table, row, 1), [russian], text);
        if (titles)
            assert.deepEqual(steps.titles(table), titles.map(([, source]) => source));
        steps.setLanguage('en');
        assert.deepEqual(steps.rows(table, row, 1), [inEnglish()], text);
        if (titles)
            assert.deepEqual(steps.titles(table), titles.map(([context, source]) => en(context, source)));
    }
    steps.setLanguage('ru');
});

test('the drawings: the working stack, the tree before and after a rewrite, the picture', () => {
    assert.deepEqual(steps.open(bytesOf('a*1+0')), { rows: [6, 6, 2] });
    // After "a 1": two leaves side by side, the new one marked.
    assert.deepEqual(steps.stack(1), {
        trees: 2, shown: 2, cut: false, highlight: 1,
        layout: { count: 2, x: [0, 2], depth: [0, 0], parent: [-1, -1], chars: [97, 49] } });
    const rewrite = steps.rewrite(0);
    assert.deepEqual([rewrite.before.layout.chars, rewrite.before.marked], [[...'+*a10'].map((c) => c.charCodeAt(0)), 1]);
    assert.deepEqual([rewrite.after.layout.chars, rewrite.after.marked], [[...'+a0'].map((c) => c.charCodeAt(0)), 1]);
    assert.deepEqual(steps.picture(), { count: 5, x: [2, 1, 0, 2, 3], depth: [0, 1, 2, 2, 1],
                                        parent: [-1, 0, 1, 1, 0], chars: [43, 42, 97, 49, 48] });
    // A tree too big to draw is only counted.
    steps.open(bytesOf(`${'a+'.repeat(30_000)}a`));
    assert.deepEqual(steps.picture(), { count: 60_001, limit: 50_000 });
    // The drain at the end of a long text keeps its stack and written text short.
    const [end] = steps.rows(Tables.conversion, 60_000, 1);
    assert.equal(end[5].length, 61);
    assert.ok(end[5].startsWith('…'));
});

test('numbers that name no row or table give nothing, and bytes beyond ASCII are Latin-1', () => {
    steps.open(bytesOf('a+b'));
    for (const [first, count] of [[1e15, 5], [4, 1], [-3, 0], [NaN, NaN], [0, -1]])
        assert.deepEqual(steps.rows(Tables.conversion, first, count), [], `${first} ${count}`);
    assert.equal(steps.rows(Tables.conversion, -3, 1e300).length, 4);
    assert.deepEqual(steps.rows(9, 0, 1), []);
    assert.deepEqual(steps.titles(9), []);
    for (const row of [-1, 4, NaN, 2 ** 53])
        assert.deepEqual([steps.stack(row), steps.rewrite(row)], [{}, {}], `${row}`);
    steps.open(Uint8Array.of(0xe9, 0x2b, 0x00));
    assert.deepEqual(steps.rows(Tables.conversion, 0, 3).map((row) => row[1]), ['é', '+', '\0']);
    assert.deepEqual(steps.open(new Uint8Array(0)), { rows: [1, 1, 0] });
});

test('every caption that the steps view takes from the windows is in the catalogue', async () => {
    const view = await readFile(new URL('../../web/site/steps/view.mjs', import.meta.url), 'utf8');
    const borrowed = [...view.matchAll(/Window\('(\w+)', '([^']+)'\)/g)];
    assert.ok(borrowed.length > 30);
    for (const [, context, source] of borrowed)
        assert.ok(english[context]?.[source], `${context}: ${source}`);
});
