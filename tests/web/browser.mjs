// What the browser tests share: the site served on a free port of 127.0.0.1, and Debian's
// chromium driven by playwright-core, both from the folders that the build names.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const modules = createRequire(`${process.env.VELMORA_NODE_MODULES.replace(/\/?$/, '/')}`);
export const { chromium } = modules('playwright-core');
export const axeSource = modules.resolve('axe-core/axe.min.js');

// Serves the site until stop() and gives its address.
export async function serveSite() {
    const server = spawn(process.execPath,
                         [fileURLToPath(new URL('../../web/serve.mjs', import.meta.url)),
                          process.env.VELMORA_SITE, '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    const [line] = await once(server.stdout, 'data');
    const address = /http:\/\/[^\s]+/.exec(line.toString())[0];
    return { address, stop: () => server.kill() };
}

export async function launchChromium() {
    return chromium.launch({
        executablePath: process.env.VELMORA_CHROMIUM ?? '/usr/bin/chromium',
        // Root, as CI runs, cannot use chromium's sandbox.
        args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
    });
}

// A page of the site, ready: the module and the words loaded.
export async function openSite(browser, address, { fragment = '', locale = 'ru-RU', width = 1280,
                                                   height = 800, colorScheme = 'light' } = {}) {
    const context = await browser.newContext({ locale, viewport: { width, height }, colorScheme });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${address}${fragment}`);
    await page.waitForSelector('body[data-ready]');
    return { context, page, errors };
}

// Every WCAG 2.1 A and AA violation that axe-core finds on the page as it is.
export async function accessibilityViolations(page) {
    await page.addScriptTag({ path: axeSource });
    return page.evaluate(async () => {
        const result = await window.axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
        });
        return result.violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target).join(', ')}`);
    });
}
