// The main view in a real browser, as its users meet it: by keyboard alone, through a link, in
// both languages, offline, at a phone's and a desktop's width, and with texts that are too long
// or hold what the language does not.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { mkdir } from 'node:fs/promises';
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

async function rows(page) {
    return page.locator('#TreeViewMain [role="treeitem"]:not([hidden])').allTextContents();
}

async function convertedRows(page, first) {
    await page.waitForSelector(`#outline-row-0:text-is("${first}")`);
    return rows(page);
}

describe('by keyboard alone', () => {
    test('a refused key is explained, and Convert and Simplify work from the keys', async () => {
        const { context, page, errors } = await openSite(browser, site.address);
        // The header's links to the views and the language switch come first.
        const order = [];
        for (let stop = 0; stop < 5; ++stop) {
            await page.keyboard.press('Tab');
            order.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(order, ['view-main', 'view-steps', 'view-practice', 'language', 'Einput']);
        await page.keyboard.type('a+');
        assert.equal(await page.isDisabled('#ButToTree'), true);
        assert.match(await page.getAttribute('#ButToTree', 'aria-description'), /\+/);
        await page.keyboard.type('*');
        assert.equal(await page.inputValue('#Einput'), 'a+');
        assert.match(await page.textContent('#input-status'), /\*/);
        await page.keyboard.type('b');
        assert.equal(await page.textContent('#input-status'), '');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'ButToTree');
        await page.keyboard.press('Enter');
        assert.deepEqual(await convertedRows(page, '+'), ['+', 'a', 'b']);
        assert.equal(await page.inputValue('#EInverse'), 'a b +');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'ButModify');
        await page.keyboard.press('Space');
        await page.waitForFunction(() => document.getElementById('EOutput').value !== '');
        assert.equal(await page.inputValue('#EOutput'), '(a)+(b)');
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('the outline is an ARIA tree whose keys move through every row', async () => {
        const { context, page } = await openSite(browser, site.address, { fragment: '#e=a*(b-c)' });
        assert.deepEqual(await convertedRows(page, '*'), ['*', 'a', '-', 'b', 'c']);
        const tree = page.locator('#TreeViewMain');
        await tree.focus();
        const active = () => page.evaluate(() => {
            const tree = document.getElementById('TreeViewMain');
            const row = document.getElementById(tree.getAttribute('aria-activedescendant'));
            return [row.textContent, row.getAttribute('aria-level'), row.getAttribute('aria-posinset'),
                    row.getAttribute('aria-setsize')].join(' ');
        });
        assert.equal(await active(), '* 1 1 1');
        await page.keyboard.press('End');
        assert.equal(await active(), 'c 3 2 2');
        await page.keyboard.press('ArrowLeft');
        assert.equal(await active(), '- 2 2 2');
        await page.keyboard.press('ArrowUp');
        assert.equal(await active(), 'a 2 1 2');
        await context.close();
    });
});

describe('links', () => {
    test('a link reopens its text converted, and Back returns to the text before', async () => {
        const { context, page } = await openSite(browser, site.address,
                                                 { fragment: '#e=(a%2Bb)*c&view=main' });
        assert.deepEqual(await convertedRows(page, '*'), ['*', '+', 'a', 'b', 'c']);
        assert.equal(await page.inputValue('#Einput'), '(a+b)*c');
        // Keys are decided against the whole text, as in the window: clear it, then type.
        await page.fill('#Einput', '');
        await page.type('#Einput', 'x-y');
        await page.click('#ButToTree');
        assert.deepEqual(await convertedRows(page, '-'), ['-', 'x', 'y']);
        assert.equal(new URL(page.url()).hash, '#e=x-y&view=main');
        await page.evaluate(() => history.back());
        assert.deepEqual(await convertedRows(page, '*'), ['*', '+', 'a', 'b', 'c']);
        assert.equal(await page.inputValue('#Einput'), '(a+b)*c');
        await context.close();
    });

    test('a link to a text that Convert would not take shows the text unconverted', async () => {
        const { context, page } = await openSite(browser, site.address, { fragment: '#e=a%2B' });
        assert.equal(await page.inputValue('#Einput'), 'a+');
        assert.equal(await page.isDisabled('#ButToTree'), true);
        assert.deepEqual(await rows(page), []);
        await context.close();
    });
});

describe('languages', () => {
    test('English on an English browser, Russian otherwise, and the switch is remembered', async () => {
        const english = await openSite(browser, site.address, { locale: 'en-US' });
        assert.equal(await english.page.textContent('#ButToTree'), 'Convert to tree');
        await english.page.click('#language');
        assert.equal(await english.page.textContent('#ButToTree'), 'Преобразовать в дерево');
        await english.page.reload();
        await english.page.waitForSelector('body[data-ready]');
        assert.equal(await english.page.textContent('#ButToTree'), 'Преобразовать в дерево');
        await english.context.close();

        const russian = await openSite(browser, site.address, { locale: 'de-DE' });
        assert.equal(await russian.page.getAttribute('html', 'lang'), 'ru');
        assert.equal(await russian.page.textContent('#Label1'), 'Вводите выражение сюда:');
        await russian.context.close();
    });

    test('in English no Russian word is left on the page', async () => {
        const { context, page } = await openSite(browser, site.address,
                                                 { locale: 'en-GB', fragment: '#e=a%2Bb' });
        await convertedRows(page, '+');
        await page.click('#ButModify');
        const text = await page.evaluate(() => document.body.innerText);
        assert.doesNotMatch(text.replace('Русский', ''), /[а-яё]/i);
        await context.close();
    });
});

test('after the first visit the site works offline', async () => {
    const { context, page } = await openSite(browser, site.address);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await context.setOffline(true);
    await page.goto(`${site.address}#e=a*b`);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.deepEqual(await convertedRows(page, '*'), ['*', 'a', 'b']);
    await context.close();
});

describe('accessibility', () => {
    for (const [width, height] of [[390, 844], [1280, 800]]) {
        for (const colorScheme of ['light', 'dark']) {
            test(`no WCAG 2.1 A or AA violation at ${width}x${height}, ${colorScheme}`, async () => {
                const { context, page } = await openSite(
                    browser, site.address, { fragment: '#e=(x%2B0)*(y-z)', width, height, colorScheme });
                await convertedRows(page, '*');
                await page.click('#ButModify');
                assert.deepEqual(await accessibilityViolations(page), []);
                // Nothing wider than the screen: the page scrolls down, never sideways.
                assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true);
                if (process.env.VELMORA_SCREENSHOTS && colorScheme === 'light') {
                    await mkdir(process.env.VELMORA_SCREENSHOTS, { recursive: true });
                    await page.screenshot({ path: `${process.env.VELMORA_SCREENSHOTS}/web-${width}.png` });
                }
                await context.close();
            });
        }
    }
});

describe('texts too long or outside the language', () => {
    test('a pasted text of ten million characters is answered while the page stays live', async () => {
        const { context, page, errors } = await openSite(browser, site.address);
        await page.evaluate(() => {
            const input = document.getElementById('Einput');
            input.value = 'a+'.repeat(5_000_000 - 1) + 'a';
            input.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
        });
        assert.equal(await page.isDisabled('#ButToTree'), false);
        await page.click('#ButToTree');
        // The page answers while the Worker converts.
        assert.equal(await page.evaluate(() => 1 + 1), 2);
        await page.waitForFunction(() => document.getElementById('EInverse').value !== '' ||
                                         document.getElementById('work-status').textContent !== '' &&
                                         !document.getElementById('TreeViewMain').hasAttribute('aria-busy'),
                                   null, { timeout: 120_000 });
        // The postfix text is shown by its beginning and copied whole.
        const inverse = await page.inputValue('#EInverse');
        const note = await page.textContent('#EInverse-note');
        const status = await page.textContent('#work-status');
        assert.ok((inverse.startsWith('a a + a + ') && /19\D?999\D?997/.test(note)) ||
                  /памяти/.test(status), `${inverse.slice(0, 20)} ${note} ${status}`);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('NUL and letters beyond Latin-1 are taken as the window takes them', async () => {
        const { context, page } = await openSite(browser, site.address);
        await page.focus('#Einput');
        await page.keyboard.type('ж');
        assert.equal(await page.inputValue('#Einput'), '');
        assert.notEqual(await page.textContent('#input-status'), '');
        await page.evaluate(() => {
            const input = document.getElementById('Einput');
            input.value = 'a\u0000+жb';
            input.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
        });
        await page.click('#ButToTree');
        await page.waitForFunction(() => document.getElementById('EInverse').value !== '');
        assert.equal(await page.inputValue('#EInverse'), 'a b +');
        await context.close();
    });
});
