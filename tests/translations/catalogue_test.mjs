// translations/catalogue.mjs, run as a build for the web runs it: its JSON file holds every
// finished translation of velmora_en.ts, decoded.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import test from 'node:test';

const { VELMORA_CATALOGUE_SCRIPT: script, VELMORA_TS_FILE: ts, VELMORA_OUTPUT: output } =
    process.env;

test('writes every translation of velmora_en.ts into its JSON file', () => {
    mkdirSync(output, { recursive: true });
    const cpp = join(output, 'english_catalogue.cpp');
    const json = join(output, 'english_catalogue.json');
    execFileSync(process.execPath, [script, ts, cpp, json]);
    const contexts = JSON.parse(readFileSync(json, 'utf8'));

    const messages = readFileSync(ts, 'utf8').match(/<message>/g).length;
    const written = Object.values(contexts).reduce((n, c) => n + Object.keys(c).length, 0);
    assert.equal(written, messages);
    assert.equal(readFileSync(cpp, 'utf8').match(/^    \{"/gm).length, messages);

    assert.equal(contexts.TConversionWords['( — в стек'], '( — onto the stack');
    assert.equal(contexts.TConversionWords['): операторы уровня в запись, ( убрать'],
        "): the level's operators to the output, ( dropped");
    assert.equal(contexts.TMainForm['Преобразовать в дерево'], 'Convert to tree');
    assert.equal(contexts.TStepper['&Вперёд'], '&Forward');
});
