// Gathers the site: the page's files, its words from the one catalogue, and the service worker
// that keeps every file for offline use, named by a hash of them all so that a new build
// replaces the old files at once.
// Usage: node site-build.mjs SOURCE-FOLDER SITE-FOLDER ENGLISH-JSON FORM-FILE
// (ENGLISH-JSON as translations/catalogue.mjs writes it from velmora_en.ts)
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import { dirname, join, relative } from 'node:path';
import { Decoded } from '../translations/XmlText.mjs';

const [sources, site, englishFile, formFile] = process.argv.slice(2);

// The captions of the main window's controls, by the controls' names.
function captions(form) {
    const found = {};
    const pattern =
        /<widget class="[^"]*" name="([^"]+)">(?:(?!<widget)[\s\S])*?<property name="text">\s*<string>([\s\S]*?)<\/string>/g;
    for (const [, name, text] of form.matchAll(pattern))
        found[name] = Decoded(text);
    return found;
}

// Every file of the folder and of its views' folders, by its path in the site.
const files = (await readdir(sources, { recursive: true, withFileTypes: true }))
    .filter((entry) => entry.isFile())
    .map((entry) => relative(sources, join(entry.parentPath ?? entry.path, entry.name)))
    .filter((name) => name !== 'sw.template.js');
for (const name of files) {
    await mkdir(dirname(join(site, name)), { recursive: true });
    await copyFile(join(sources, name), join(site, name));
}
const words = {
    captions: captions(await readFile(formFile, 'utf8')),
    en: JSON.parse(await readFile(englishFile, 'utf8')),
};
await writeFile(join(site, 'words.json'), JSON.stringify(words));

const kept = ['./', ...files, 'words.json', 'Velmora.mjs', 'velmora-module.mjs', 'velmora-module.wasm']
    .filter((name, index, all) => all.indexOf(name) === index);
const hash = createHash('sha256');
for (const name of kept.slice(1))
    hash.update(await readFile(join(site, name)));
const worker = (await readFile(join(sources, 'sw.template.js'), 'utf8'))
    .replace('@VERSION@', hash.digest('hex').slice(0, 16))
    .replace('@FILES@', JSON.stringify(kept));
await writeFile(join(site, 'sw.js'), worker);
