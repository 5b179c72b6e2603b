// The page as fast as its goals ask, in Debian's chromium: interactive within 1 s of opening it
// from the local server, and no task on its main thread longer than 50 ms while keys are typed
// into a text of 10^5 characters or while a text of 10^6 characters is converted.
// Usage: VELMORA_SITE=build-web/site VELMORA_NODE_MODULES=build-web/npm/node_modules \
//        node bench/web/page_bench.mjs
import { launchChromium, serveSite } from '../../tests/web/browser.mjs';

const site = await serveSite();
const browser = await launchChromium();
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
await page.addInitScript(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries())
            window.longTasks.push(entry.duration);
    }).observe({ type: 'longtask', buffered: true });
});

const opened = [];
for (let run = 0; run < 5; ++run) {
    await page.goto(`${site.address}?run=${run}`);
    await page.waitForSelector('body[data-ready]');
    opened.push(await page.evaluate(() => performance.now()));
}
opened.sort((a, b) => a - b);

// The longest task of the work, among those that the observer reports by the time the page is
// quiet again.
async function longestTask(work) {
    await page.waitForTimeout(500);
    await page.evaluate(() => { window.longTasks = []; });
    await work();
    await page.waitForTimeout(500);
    return page.evaluate(() => Math.max(0, ...window.longTasks));
}

function paste(text) {
    return page.evaluate((pasted) => {
        const input = document.getElementById('Einput');
        input.value = pasted;
        input.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
    }, text);
}

const operands = (count) => `${'a+'.repeat(count - 1)}a`;
await paste(operands(50_000));
await page.focus('#Einput');
await page.keyboard.press('End');
const typing = await longestTask(() => page.keyboard.type('+b-c*d/e'.repeat(25)));

const pasting = await longestTask(() => paste(operands(500_000)));
const converting = await longestTask(async () => {
    await page.click('#ButToTree');
    await page.waitForSelector('#TreeViewMain:not([aria-busy])', { timeout: 120_000 });
});

console.log(`interactive after opening: ${opened[2].toFixed(0)} ms (median of 5; goal 1000 ms)`);
console.log(`longest task typing 200 keys into 10^5 characters: ${typing.toFixed(0)} ms (goal 50 ms; 0 = none over 50)`);
console.log(`longest task pasting 10^6 characters: ${pasting.toFixed(0)} ms (no goal; checked by the enable rule)`);
console.log(`longest task converting 10^6 characters: ${converting.toFixed(0)} ms (goal 50 ms)`);
await browser.close();
site.stop();
