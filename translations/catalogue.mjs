// Writes the English of velmora_en.ts for a build without Qt:
//   node catalogue.mjs velmora_en.ts english_catalogue.cpp english_catalogue.json
// The C++ source defines EnglishCatalogue() (explain/EnglishCatalogue.h), a table of every
// finished translation sorted as TTableCatalogue looks it up; the JSON file holds the same as
// {context: {source: translation}}, for a page's own captions.
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { Decoded } from './XmlText.mjs';

const [tsPath, cppPath, jsonPath] = process.argv.slice(2);
if (!tsPath || !cppPath || !jsonPath) {
    console.error('usage: node catalogue.mjs velmora_en.ts catalogue.cpp catalogue.json');
    process.exit(2);
}

// The finished translations of a Linguist file; an unfinished or vanished one is left out, so
// that the catalogue gives its Russian source, as Qt does.
function Messages(ts) {
    const messages = [];
    for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = Decoded(context.match(/<name>([\s\S]*?)<\/name>/)[1]);
        for (const [, message] of context.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const source = message.match(/<source>([\s\S]*?)<\/source>/);
            const translation = message.match(/<translation( [^>]*)?>([\s\S]*?)<\/translation>/);
            if (!source || !translation || translation[1])
                continue;
            messages.push({
                context: name,
                source: Decoded(source[1]),
                translation: Decoded(translation[2]),
            });
        }
    }
    return messages;
}

// Byte order of UTF-8, as std::string_view compares.
function Compared(a, b) {
    return Buffer.compare(Buffer.from(a.context), Buffer.from(b.context)) ||
        Buffer.compare(Buffer.from(a.source), Buffer.from(b.source));
}

// A C++ string literal of UTF-8 text; control characters are written in octal, which, unlike a
// hexadecimal escape, cannot run on into the characters after it.
function Literal(text) {
    let literal = '"';
    for (const c of text) {
        if (c === '\\' || c === '"')
            literal += '\\' + c;
        else if (c === '\n')
            literal += '\\n';
        else if (c.codePointAt(0) < 0x20 || c.codePointAt(0) === 0x7f)
            literal += '\\' + c.codePointAt(0).toString(8).padStart(3, '0');
        else
            literal += c;
    }
    return literal + '"';
}

const messages = Messages(readFileSync(tsPath, 'utf8')).sort(Compared);
if (messages.length === 0) {
    console.error(`${tsPath}: no finished translation`);
    process.exit(1);
}

const rows = messages.map(
    (m) => `    {${Literal(m.context)}, ${Literal(m.source)}, ${Literal(m.translation)}},`);
const written = `// Written by translations/catalogue.mjs from ${basename(tsPath)}; not to be edited.`;
writeFileSync(cppPath, `${written}
#include "explain/EnglishCatalogue.h"

namespace {

constexpr TCatalogueEntry Entries[] = {
${rows.join('\n')}
};

} // namespace

const TTableCatalogue& EnglishCatalogue() {
    static const TTableCatalogue catalogue(Entries);
    return catalogue;
}
`);

const contexts = {};
for (const m of messages)
    (contexts[m.context] ??= {})[m.source] = m.translation;
writeFileSync(jsonPath, JSON.stringify(contexts, null, 2) + '\n');
