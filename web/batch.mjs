#!/usr/bin/env node
// velmora-batch as the web module answers: the companion's arguments, and one JSON object a
// line on standard output, to the byte as the companion writes them. The module is read from
// the site's folder: VELMORA_SITE, or build-web/site beside this folder.
import { once } from 'node:events';
import { open, readFile } from 'node:fs/promises';

const site = process.env.VELMORA_SITE
    ? new URL(`file://${process.env.VELMORA_SITE.replace(/\/?$/, '/')}`)
    : new URL('../build-web/site/', import.meta.url);
const { Action, loadVelmora } = await import(new URL('Velmora.mjs', site));
const velmora = await loadVelmora({ wasmBinary: await readFile(new URL('velmora-module.wasm', site)) });

const NewLine = 0x0a;
const CarriageReturn = 0x0d;

async function write(stream, bytes) {
    if (!stream.write(bytes))
        await once(stream, 'drain');
}

function complain(text) {
    process.stderr.write(`velmora-batch: ${text}\n`);
}

// The lines of a stream of byte chunks: a line ends at '\n', which it does not include, and a
// '\r' right before the '\n' is dropped; the bytes after the last '\n' make a last line.
async function* lines(chunks) {
    let pending = [];
    for await (const chunk of chunks) {
        let start = 0;
        for (let end = chunk.indexOf(NewLine); end >= 0; end = chunk.indexOf(NewLine, start)) {
            pending.push(chunk.subarray(start, end));
            const line = Buffer.concat(pending);
            pending = [];
            yield line.length > 0 && line[line.length - 1] === CarriageReturn
                ? line.subarray(0, line.length - 1)
                : line;
            start = end + 1;
        }
        if (start < chunk.length)
            pending.push(chunk.subarray(start));
    }
    if (pending.length > 0)
        yield Buffer.concat(pending);
}

// Answers each line and returns whether every one was answered; a line that runs out of memory
// is reported as NAME:NUMBER, as the companion reports it.
async function answerLines(chunks, name) {
    let answeredAll = true;
    let number = 0;
    for await (const line of lines(chunks)) {
        ++number;
        const { answered, bytes } = velmora.answer(line);
        await write(process.stdout, bytes);
        if (!answered) {
            complain(`${name}:${number}: out of memory`);
            answeredAll = false;
        }
    }
    return answeredAll;
}

async function answerFile(name) {
    if (name === '-')
        return answerLines(process.stdin, 'standard input');
    let file;
    try {
        file = await open(name);
    } catch (error) {
        complain(`${name}: ${error.message}`);
        return false;
    }
    try {
        return await answerLines(file.createReadStream(), name);
    } finally {
        await file.close();
    }
}

async function answerExercises(count) {
    let answeredAll = true;
    for (let number = 1; number <= count; ++number) {
        const { answered, bytes } = velmora.answerExercise();
        await write(process.stdout, bytes);
        if (!answered) {
            complain(`exercise:${number}: out of memory`);
            answeredAll = false;
        }
    }
    return answeredAll;
}

async function run(args) {
    const { action, text } = velmora.configure(args);
    switch (action) {
    case Action.Help:
    case Action.Version:
        await write(process.stdout, text);
        return 0;
    case Action.Usage:
        process.stderr.write(`velmora-batch: ${text}`);
        return 2;
    default:
        break;
    }
    const count = velmora.exerciseCount();
    if (count > 0) {
        if (text !== '')
            complain(`seed ${text}`);
        return (await answerExercises(count)) ? 0 : 1;
    }
    let answeredAll = true;
    for (const name of text.split('\0').slice(0, -1))
        answeredAll = (await answerFile(name)) && answeredAll;
    return answeredAll ? 0 : 1;
}

process.exitCode = await run(process.argv.slice(2));
