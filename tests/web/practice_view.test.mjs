// The practice view in a real browser: the drills by keyboard alone, with a wrong move refused,
// said and counted in the summary, a right one taken, a hint and undo; the trees of the build and
// the simplification drawn; the worksheet as print
// lays it out; and axe-core at a phone's and a desktop's width in both colour schemes.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { accessibilityViolations, launchChromium, openSite, serveSite } from './browser.mjs';

let site;
let browser;
before(async () => {
    site = await serveSite();
    browser = await launchChromium();
});
after(async () => {
    await browser?.close();
    site?.stop();
});

const Practice = '#view=practice';
const focused = (page) => page.evaluate(() => document.activeElement.id ||
    document.activeElement.textContent);

async function summaryRows(page) {
    return page.$$eval('#practice-summary tbody tr',
                       (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

describe('the drills by keyboard alone', () => {
    test('a wrong move is refused, said and counted; a right move, a hint and undo work', async () => {
        const { context, page, errors } = await openSite(browser, site.address, { fragment: Practice });
        assert.equal(await page.isVisible('#practice-view'), true);
        assert.equal(await page.isVisible('#main-view'), false);
        // The first exercise starts on the conversion, its first character an operand or '('.
        const exercise = await page.textContent('#practice-exercise');
        assert.match(exercise, /^[a-z0-9(]/);
        assert.equal(await page.getAttribute('#practice-tab-0', 'aria-selected'), 'true');

        // The tabs are reached by Tab and turned by the arrows; Tab goes on into the drill.
        await page.focus('#practice-tab-0');
        await page.keyboard.press('ArrowRight');
        assert.equal(await focused(page), 'practice-tab-1');
        // Only the chosen tab's drill is shown.
        const shown = () => page.$$eval('#practice-view [role="tabpanel"]', (panels) =>
            panels.map((panel) => panel.checkVisibility()));
        assert.deepEqual(await shown(), [false, true, false]);
        await page.keyboard.press('ArrowLeft');
        assert.equal(await focused(page), 'practice-tab-0');
        assert.deepEqual(await shown(), [true, false, false]);
        await page.keyboard.press('Tab');
        assert.equal(await focused(page), await page.textContent('#practice-panel-0 .move >> nth=0'));

        // Key 3 («Снять в запись») on an empty stack is always wrong at the first character.
        await page.keyboard.press('3');
        const refusal = await page.textContent('#practice-panel-0 .message');
        assert.match(refusal, /^«Снять в запись» не подходит\. Стек пуст/);
        assert.equal(await page.getAttribute('#practice-panel-0 .message', 'role'), 'alert');
        assert.equal(await page.textContent('#practice-panel-0 .mistakes'), 'Ошибок: 1');

        // The hint names the right move; taking it by its key is accepted and clears the words.
        await page.keyboard.press('F1');
        const hint = await page.textContent('#practice-panel-0 .message');
        const named = /^Подсказка: «([^»]+)»/.exec(hint)[1];
        const captions = await page.$$eval('#practice-panel-0 .move', (buttons) =>
            buttons.map((button) => button.textContent));
        await page.keyboard.press(String(captions.indexOf(named) + 1));
        assert.equal(await page.textContent('#practice-panel-0 .message'), '');
        assert.equal((await page.textContent('#conversion-written')).trim(),
                     exercise[0] === '(' ? '' : exercise[0]);
        assert.equal(await page.textContent('#practice-panel-0 .mistakes'), 'Ошибок: 1');

        // Ctrl+Z undoes it and says so.
        await page.keyboard.press('Control+z');
        assert.equal(await page.textContent('#practice-panel-0 .message'), 'Последний ход отменён.');
        assert.equal(await page.textContent('#conversion-written'), '');

        // A new exercise counts the one left: its mistake and hint are in the summary.
        await page.focus('#practice-new');
        await page.keyboard.press('Enter');
        const rows = await summaryRows(page);
        assert.deepEqual(rows[0], ['преобразование', '1', '0', '1', '1', '1', '0', rows[0][7]]);
        assert.equal(await page.textContent('#practice-panel-0 .mistakes'), 'Ошибок: 0');
        // The browser keeps the session for the next visit.
        await page.reload();
        await page.waitForSelector('body[data-ready]');
        assert.deepEqual((await summaryRows(page))[0].slice(0, 7), rows[0].slice(0, 7));
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('a drill done by its hints says so, counts the exercise and leads on with «Дальше»', async () => {
        const { context, page, errors } = await openSite(browser, site.address, { fragment: Practice });
        await page.focus('#practice-tab-0');
        await page.keyboard.press('Tab');
        for (let moves = 0; !(await page.isVisible('#practice-panel-0 .next')); ++moves) {
            assert.ok(moves < 200);
            await page.keyboard.press('F1');
            const named = /«([^»]+)»/.exec(await page.textContent('#practice-panel-0 .message'))[1];
            const captions = await page.$$eval('#practice-panel-0 .move', (buttons) =>
                buttons.map((button) => button.textContent));
            await page.keyboard.press(String(captions.indexOf(named) + 1));
        }
        assert.match(await page.textContent('#practice-panel-0 .message'), /^Готово: /);
        // The focus is on «Дальше», which leads to the build.
        assert.equal(await page.evaluate(() => document.activeElement.classList.contains('next')), true);
        await page.keyboard.press('Enter');
        assert.equal(await page.getAttribute('#practice-tab-1', 'aria-selected'), 'true');
        assert.equal(await page.isVisible('#practice-panel-1'), true);
        const [row] = await summaryRows(page);
        assert.equal(row[0], 'преобразование');
        assert.equal(row[2], '1');
        assert.equal(row[3], '0');
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('the simplification takes a node and a rule from its lists, in English too', async () => {
        const { context, page, errors } = await openSite(browser, site.address,
                                                         { fragment: Practice, locale: 'en-US' });
        // Level 4 always leaves rewrites to make: the refusal is about the node tried.
        await page.selectOption('#practice-level', '4');
        await page.click('#practice-new');
        await page.focus('#practice-tab-2');
        await page.keyboard.press('Enter');
        assert.equal(await page.isVisible('#practice-panel-2'), true);
        await page.focus('#simplify-nodes');
        // A leaf never takes a rule: the refusal says why, in English.
        const leaf = await page.$$eval('#simplify-nodes option', (options) =>
            options.findIndex((option) => !/[-+*/]$/.test(option.textContent)));
        await page.selectOption('#simplify-nodes', String(leaf));
        await page.keyboard.press('Control+Enter');
        assert.match(await page.textContent('#practice-panel-2 .message'),
                     new RegExp(`^Not the move\\. No rule holds at node ${leaf + 1} `));
        assert.equal(await page.textContent('#practice-panel-2 .mistakes'), 'Mistakes: 1');
        // The tree is drawn with the list's numbers, the node chosen there ringed.
        const count = await page.$$eval('#simplify-nodes option', (options) => options.length);
        const numbers = Array.from({ length: count }, (_, node) => node + 1);
        await page.waitForFunction(() => document.querySelector('.simplify-tree .marked'));
        const drawn = await page.$$eval('.simplify-tree .tree-number',
                                        (texts) => texts.map((text) => Number(text.textContent)));
        assert.deepEqual(drawn.sort((a, b) => a - b), numbers);
        assert.equal(await page.textContent('.simplify-tree .marked .tree-number'), String(leaf + 1));
        assert.deepEqual(errors, []);
        await context.close();
    });
});

describe('the drills\' trees drawn', () => {
    // The circles of each drawing in a panel, once the drawings are made.
    const drawn = (page, selector) => page.$$eval(selector, (svgs) =>
        svgs.map((svg) => ({ circles: svg.querySelectorAll('circle').length,
                             classes: svg.getAttribute('class') })));

    test('the build draws every tree of its stack, the two top ones marked, and the result', async () => {
        const { context, page, errors } = await openSite(browser, site.address, { fragment: Practice });
        await page.click('#practice-tab-1');
        const postfix = await page.textContent('#build-text');
        let deepest = 0;
        for (let moves = 0; !(await page.isVisible('#practice-panel-1 .next')); ++moves) {
            assert.ok(moves < 200);
            await page.click('#practice-panel-1 .hint');
            const named = /«([^»]+)»/.exec(await page.textContent('#practice-panel-1 .message'))[1];
            await page.click(`#practice-panel-1 .move:text-is("${named}")`);
            const stack = await page.textContent('#build-stack');
            const depth = Number(/: (\d+)\./.exec(stack)?.[1] ?? 0);
            deepest = Math.max(deepest, depth);
            await page.waitForFunction((depth) => [...document.querySelectorAll('.stack-trees svg')]
                .filter((svg) => svg.querySelector('circle')).length === depth, depth);
            const trees = await drawn(page, '.stack-trees svg');
            assert.equal(trees.length, depth, stack);
            trees.forEach(({ classes }, place) => {
                assert.equal(classes.includes('stack-top'), place === 0);
                assert.equal(classes.includes('stack-second'), place === 1);
            });
        }
        assert.ok(deepest >= 2);
        // At «Готово» the one tree left is the whole text's: a node for each token.
        assert.match(await page.textContent('#practice-panel-1 .message'), /^Готово: /);
        assert.deepEqual((await drawn(page, '.stack-trees svg')).map(({ circles }) => circles),
                         [postfix.replace(/\s/g, '').length]);
        assert.deepEqual(errors, []);
        await context.close();
    });
});

describe('the clock', () => {
    test('the drill\'s time runs in sight, and the clock hidden stays hidden after a reload', async () => {
        const { context, page, errors } = await openSite(browser, site.address, { fragment: Practice });
        assert.match(await page.textContent('#practice-clock'), /^Время: 0:0[0-9]$/);
        await page.waitForFunction(() =>
            /^Время: 0:0[1-9]$/.test(document.getElementById('practice-clock').textContent));
        await page.uncheck('#practice-show-clock');
        assert.equal(await page.isVisible('#practice-clock'), false);
        await page.reload();
        await page.waitForSelector('body[data-ready]');
        assert.equal(await page.isChecked('#practice-show-clock'), false);
        assert.equal(await page.isVisible('#practice-clock'), false);
        await page.check('#practice-show-clock');
        assert.match(await page.textContent('#practice-clock'), /^Время: \d+:\d\d$/);
        assert.deepEqual(errors, []);
        await context.close();
    });
});

describe('the worksheet', () => {
    test('print shows the exercises, then their answers from a new page', async () => {
        const { context, page, errors } = await openSite(browser, site.address, { fragment: Practice });
        await page.evaluate(() => { window.print = () => {}; });
        await page.selectOption('#practice-level', '4');
        await page.fill('#practice-count', '3');
        await page.click('#practice-print');
        const exercises = await page.$$eval('.sheet-exercises li', (items) => items.map((item) => item.textContent));
        assert.equal(exercises.length, 3);
        const answers = await page.$$eval('.sheet-answers li', (items) => items.map((item) => ({
            exercise: item.querySelector('p').textContent,
            values: [...item.querySelectorAll('dd')].map((dd) => dd.textContent),
        })));
        assert.deepEqual(answers.map(({ exercise }) => exercise), exercises);
        // Level 4 makes the rules rewrite: every answer's simplified text is shorter.
        for (const { exercise, values: [postfix, simplified] } of answers) {
            assert.equal(postfix.replace(/ /g, '').length, exercise.replace(/[()]/g, '').length);
            assert.ok(!simplified.endsWith('(не упрощается)'));
            assert.ok(simplified.length < exercise.length);
        }
        // On screen the sheet is not shown; in print it is all that is.
        assert.equal(await page.isVisible('.sheet-exercises'), false);
        await page.emulateMedia({ media: 'print' });
        assert.equal(await page.isVisible('.sheet-exercises'), true);
        assert.equal(await page.isVisible('#practice-view'), false);
        assert.equal(await page.$eval('.sheet-answers', (answers) => getComputedStyle(answers).breakBefore), 'page');
        assert.equal(await page.$eval('.sheet-exercises', (part) => getComputedStyle(part).breakBefore), 'auto');

        // A text that no rule changes says so, with its text unchanged but for brackets; a
        // hundred exercises of level 1 hold such texts as well as others.
        await page.emulateMedia({ media: 'screen' });
        await page.selectOption('#practice-level', '1');
        await page.fill('#practice-count', '100');
        await page.click('#practice-print');
        const simplified = await page.$$eval('.sheet-answers li', (items) => items.map((item) =>
            [item.querySelector('p').textContent, item.querySelectorAll('dd')[1].textContent]));
        const kept = simplified.filter(([, text]) => text.endsWith(' (не упрощается)'));
        assert.ok(kept.length > 0 && kept.length < simplified.length);
        for (const [exercise, text] of kept)
            assert.equal(text.replace(' (не упрощается)', '').replace(/[()]/g, ''), exercise);
        // A count out of range is refused in words.
        await page.fill('#practice-count', '0');
        await page.click('#practice-print');
        assert.match(await page.textContent('#practice-sheet-status'), /от 1 до 100/);
        assert.deepEqual(errors, []);
        await context.close();
    });
});

describe('accessibility', () => {
    for (const [width, height] of [[390, 844], [1280, 800]]) {
        for (const colorScheme of ['light', 'dark']) {
            test(`no WCAG 2.1 A or AA violation at ${width}x${height}, ${colorScheme}`, async () => {
                const { context, page } = await openSite(
                    browser, site.address, { fragment: Practice, width, height, colorScheme });
                // With a refusal said and the summary filled, on the simplification's lists too.
                await page.click('#practice-panel-0 .move >> nth=2');
                await page.click('#practice-new');
                assert.deepEqual(await accessibilityViolations(page), []);
                await page.click('#practice-tab-2');
                assert.deepEqual(await accessibilityViolations(page), []);
                // Nothing runs off a phone's screen sideways.
                assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
                await context.close();
            });
        }
    }

    // From the narrowest phone to a wide desktop, every drill fits the width: nothing runs off
    // sideways, and the moves stay whole on the screen.
    for (const width of [360, 1920]) {
        test(`every drill fits ${width} px`, async () => {
            const { context, page } = await openSite(browser, site.address,
                                                     { fragment: Practice, width, height: 800 });
            for (const drill of [0, 1, 2]) {
                await page.click(`#practice-tab-${drill}`);
                assert.ok(await page.evaluate(() =>
                    document.documentElement.scrollWidth <= window.innerWidth), `drill ${drill}`);
                for (const box of await page.$$eval(`#practice-panel-${drill} button`, (buttons) =>
                    buttons.filter((button) => !button.hidden).map((button) => button.getBoundingClientRect().right)))
                    assert.ok(box <= width, `drill ${drill}`);
            }
            await context.close();
        });
    }
});
