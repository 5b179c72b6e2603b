// The steps view in a real browser: reached through a link to a step, stepped by the steps
// window's keys with the address following, Back, both languages, its drawings, at a phone's and
// a desktop's width in both themes, and a long text's table with only the rows in sight in the
// page.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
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

const hash = (page) => decodeURIComponent(new URL(page.url()).hash);

// The selected row of the tab's table and the current step's «Почему» (or whatever the column
// is called in the language shown), once the step is shown.
async function current(page, tab) {
    await page.waitForSelector(`#steps-panel-${tab} .steps-details dd`);
    return page.evaluate((tab) => {
        const panel = document.getElementById(`steps-panel-${tab}`);
        const selected = panel.querySelector('[role="row"][aria-selected="true"]');
        const details = [...panel.querySelectorAll('.steps-details dt')].map((dt) =>
            [dt.textContent, dt.nextElementSibling.textContent]);
        return { row: selected?.getAttribute('aria-rowindex') - 1, position: panel.querySelector('.steps-position').textContent,
                 details: Object.fromEntries(details) };
    }, tab);
}

async function waitForPosition(page, tab, position) {
    await page.waitForFunction(([tab, position]) =>
        document.querySelector(`#steps-panel-${tab} .steps-position`)?.textContent === position,
    [tab, position]);
}

// A cell of the tab's table, once the Worker's rows have filled it.
async function cellOf(page, tab, row, column) {
    const cell = page.locator(`#steps-row-${tab}-${row} [role="gridcell"]:nth-child(${column + 1})`);
    await page.waitForFunction((cell) => cell.textContent !== '', await cell.elementHandle());
    return cell;
}

describe('by keyboard, through links', () => {
    test('a link opens its step with the reason in full; keys step and the address follows; Back', async () => {
        const { context, page, errors } = await openSite(browser, site.address,
            { fragment: '#e=(a%2Bb)*c&view=steps&tab=conversion&step=5' });
        await waitForPosition(page, 'conversion', 'Шаг 5 из 8');
        let shown = await current(page, 'conversion');
        assert.equal(shown.row, 5);
        assert.equal(shown.details['Почему'], '): операторы уровня в запись, ( убрать');
        assert.equal(shown.details['Символ'], ')');
        // The table's own cell holds the sentence whole too, wrapping.
        assert.equal(await (await cellOf(page, 'conversion', 4, 3)).textContent(),
                     '): операторы уровня в запись, ( убрать');

        // The tab's keys work wherever the focus is in it: here on its table.
        await page.focus('#steps-panel-conversion [role="grid"]');
        await page.keyboard.press('ArrowRight');
        await waitForPosition(page, 'conversion', 'Шаг 6 из 8');
        assert.match(hash(page), /&tab=conversion&step=6$/);
        assert.equal((await current(page, 'conversion')).details['Почему'], 'стек пуст: * в стек');
        await page.keyboard.press('End');
        await waitForPosition(page, 'conversion', 'Шаг 8 из 8');
        assert.match(hash(page), /step=8$/);
        await page.keyboard.press('ArrowRight');
        assert.match(hash(page), /step=8$/);
        await page.keyboard.press('Home');
        await waitForPosition(page, 'conversion', 'Шаг 1 из 8');
        await page.keyboard.press('ArrowRight');
        await waitForPosition(page, 'conversion', 'Шаг 2 из 8');

        // Another tab from the tab list's keys is a new entry in the history; Back returns.
        await page.focus('#steps-tab-conversion');
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'steps-tab-build');
        await waitForPosition(page, 'build', 'Шаг 1 из 6');
        assert.match(hash(page), /&tab=build&step=1$/);
        assert.equal(await page.locator('#steps-panel-build svg circle').count(), 1);
        await page.keyboard.press('Tab');
        await page.keyboard.press('End');
        await waitForPosition(page, 'build', 'Шаг 6 из 6');
        await page.waitForFunction(() => document.querySelectorAll('#steps-panel-build svg circle').length === 5);
        assert.match(await page.textContent('#steps-stack-words'), /деревьев: 1/);
        await page.goBack();
        await waitForPosition(page, 'conversion', 'Шаг 2 из 8');
        assert.equal(await page.getAttribute('#steps-tab-conversion', 'aria-selected'), 'true');
        assert.equal(await page.isHidden('#steps-panel-build'), true);
        assert.match(hash(page), /tab=conversion&step=2$/);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('the language switch turns the titles, cells and captions of the view', async () => {
        const { context, page } = await openSite(browser, site.address,
            { fragment: '#e=(a%2Bb)*c&view=steps&tab=conversion&step=5' });
        await waitForPosition(page, 'conversion', 'Шаг 5 из 8');
        await page.focus('#language');
        await page.keyboard.press('Enter');
        await waitForPosition(page, 'conversion', 'Step 5 of 8');
        await page.waitForFunction(() => [...document.querySelectorAll('#steps-panel-conversion dt')]
            .some((dt) => dt.textContent === 'Why'));
        const shown = await current(page, 'conversion');
        assert.doesNotMatch(JSON.stringify(shown.details), /[а-яё]/i);
        assert.equal(await page.textContent('#steps-tab-conversion'), 'Conversion');
        await page.waitForFunction(() => !/[а-яё]/i.test(
            document.querySelector('#steps-panel-conversion [role="grid"]').textContent));
        const text = await page.evaluate(() => document.body.innerText);
        assert.doesNotMatch(text.replace('Русский', ''), /[а-яё]/i);
        await context.close();
    });

    test('a tab or step that names nothing falls back to the first, and the address says so', async () => {
        for (const [fragment, tab, position, address] of [
            ['#e=a%2Bb&view=steps&tab=nonsense&step=x', 'conversion', 'Шаг 1 из 4', /tab=conversion&step=1$/],
            ['#e=a%2Bb&view=steps&tab=build&step=99', 'build', 'Шаг 4 из 4', /tab=build&step=4$/],
            ['#e=a%2Bb&view=steps&tab=simplification&step=-1', 'simplification', 'Ни одно правило не подошло: перезаписей нет.', /tab=simplification&step=1$/],
        ]) {
            const { context, page, errors } = await openSite(browser, site.address, { fragment });
            await waitForPosition(page, tab, position);
            assert.match(hash(page), address);
            assert.deepEqual(errors, []);
            await context.close();
        }
    });
});

test('a long «Почему» wraps whole within its cell of the table, at a phone\'s width and a desktop\'s', async () => {
    for (const width of [390, 1280]) {
        const { context, page } = await openSite(browser, site.address,
            { width, fragment: '#e=a*b*c&view=steps&tab=conversion&step=4' });
        await waitForPosition(page, 'conversion', 'Шаг 4 из 6');
        const cell = await cellOf(page, 'conversion', 3, 3);
        const why = 'на вершине * с тем же приоритетом, что *: группировка слева, снять * в запись';
        assert.equal(await cell.textContent(), why);
        // The sentence laid out as the cell lays it out, but free of the cell's height: it must
        // take no more room than the cell has.
        const fits = await cell.evaluate((cell) => {
            const style = getComputedStyle(cell);
            const probe = document.createElement('div');
            probe.textContent = cell.textContent;
            Object.assign(probe.style, {
                position: 'absolute', visibility: 'hidden', font: style.font, lineHeight: style.lineHeight,
                whiteSpace: style.whiteSpace, overflowWrap: style.overflowWrap,
                width: `${cell.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)}px`,
            });
            document.body.append(probe);
            const room = [probe.scrollWidth <= probe.clientWidth, probe.scrollHeight <= cell.clientHeight];
            probe.remove();
            return room;
        });
        assert.deepEqual(fits, [true, true], `${width}`);
        await context.close();
    }
});

describe('drawings', () => {
    test('the tree before and after a rewrite, the picture zoomed about the pointer, and its files', async () => {
        const { context, page, errors } = await openSite(browser, site.address,
            { fragment: '#e=a*1%2B0&view=steps&tab=simplification&step=1' });
        await waitForPosition(page, 'simplification', 'Шаг 1 из 2');
        const circles = () => page.evaluate(() => [...document.querySelectorAll('#steps-panel-simplification svg')]
            .map((svg) => svg.querySelectorAll('circle').length));
        await page.waitForFunction(() => document.querySelectorAll('#steps-panel-simplification svg circle').length === 8);
        assert.deepEqual(await circles(), [5, 3]);
        assert.equal(await page.locator('#steps-panel-simplification .marked').count(), 2);

        await page.click('#steps-tab-picture');
        assert.match(hash(page), /tab=picture/);
        const svg = page.locator('#steps-panel-picture svg');
        await page.waitForFunction(() => document.querySelectorAll('#steps-panel-picture svg circle').length === 5);
        const viewBox = async () => (await svg.getAttribute('viewBox')).split(' ').map(Number);
        const fitted = await viewBox();
        const box = await svg.boundingBox();
        await page.mouse.move(box.x + 50, box.y + 40);
        await page.mouse.wheel(0, -500);
        await page.waitForFunction((width) =>
            Number(document.querySelector('#steps-panel-picture svg').getAttribute('viewBox').split(' ')[2]) < width,
        fitted[2]);
        const zoomed = await viewBox();
        // The point under the pointer stays where it was.
        const under = (view) => [view[0] + (50 / box.width) * view[2], view[1] + (40 / box.height) * view[3]];
        under(zoomed).forEach((value, index) => assert.ok(Math.abs(value - under(fitted)[index]) < 1));
        await svg.focus();
        await page.keyboard.press('0');
        await page.waitForFunction((width) =>
            Number(document.querySelector('#steps-panel-picture svg').getAttribute('viewBox').split(' ')[2]) === width,
        fitted[2]);

        const [svgFile] = await Promise.all([page.waitForEvent('download'),
                                             page.click('#steps-panel-picture button:nth-child(4)')]);
        assert.equal(svgFile.suggestedFilename(), 'дерево.svg');
        const saved = await readFile(await svgFile.path(), 'utf8');
        assert.equal((saved.match(/<circle/g) ?? []).length, 5);
        const [pngFile] = await Promise.all([page.waitForEvent('download'),
                                             page.click('#steps-panel-picture button:nth-child(5)')]);
        const png = await readFile(await pngFile.path());
        assert.equal(png.subarray(1, 4).toString(), 'PNG');
        assert.deepEqual(errors, []);
        await context.close();
    });
});

describe('at a phone\'s and a desktop\'s width', () => {
    for (const [width, height] of [[390, 844], [1280, 800]]) {
        for (const colorScheme of ['light', 'dark']) {
            test(`no WCAG 2.1 A or AA violation on any tab at ${width}x${height}, ${colorScheme}`, async () => {
                const { context, page } = await openSite(browser, site.address,
                    { width, height, colorScheme, fragment: '#e=(a%2Bb)*c-0&view=steps&tab=conversion&step=5' });
                await waitForPosition(page, 'conversion', 'Шаг 5 из 10');
                for (const tab of ['conversion', 'build', 'simplification', 'picture']) {
                    await page.click(`#steps-tab-${tab}`);
                    await page.waitForSelector(`#steps-panel-${tab} svg circle, #steps-panel-${tab} dd`);
                    assert.deepEqual(await accessibilityViolations(page), [], tab);
                }
                // Nothing wider than the page but the tables, which scroll in their own box.
                assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width);
                await context.close();
            });
        }
    }
});

test('a text of 100,000 characters: its tables hold only the rows in sight, and End reaches the last', async () => {
    const text = `${'a+'.repeat(49_999)}a `;
    assert.equal(text.length, 100_000);
    const { context, page, errors } = await openSite(browser, site.address,
        { fragment: `#e=${encodeURIComponent(text)}&view=steps&tab=conversion&step=1` });
    await waitForPosition(page, 'conversion', 'Шаг 1 из 100001');
    const grid = page.locator('#steps-panel-conversion [role="grid"]');
    assert.equal(await grid.getAttribute('aria-rowcount'), '100002');
    assert.ok(await grid.locator('[role="row"]').count() < 40);
    await grid.focus();
    await page.keyboard.press('End');
    await waitForPosition(page, 'conversion', 'Шаг 100001 из 100001');
    const last = await current(page, 'conversion');
    assert.equal(last.row, 100_001);
    assert.equal(last.details['Символ'], 'конец');
    assert.ok(await grid.locator('[role="row"]').count() < 40);
    assert.deepEqual(errors, []);
    await context.close();
});
