// The web module behind a small interface, for the page, its Worker and Node alike: texts go in
// as bytes and answers come out as bytes, the companion's JSON Lines to the byte.
import createVelmoraModule from './velmora-module.mjs';

// What Unicode says of a character typed beyond ASCII, as the module's TTypedKind counts: one that
// no font shows, a Cyrillic letter, another letter, or another printable character.
export const TypedKind = Object.freeze({ Unprintable: 0, CyrillicLetter: 1, OtherLetter: 2, NotLetter: 3 });

export function typedKind(character) {
    if (/^\p{C}$/u.test(character))
        return TypedKind.Unprintable;
    if (/^\p{Script=Cyrillic}$/u.test(character) && /^\p{L}$/u.test(character))
        return TypedKind.CyrillicLetter;
    return /^\p{L}$/u.test(character) ? TypedKind.OtherLetter : TypedKind.NotLetter;
}

// What a command line asks for, as the module counts the actions.
export const Action = Object.freeze({ Answer: 0, Help: 1, Version: 2, Usage: 3 });

// The practice's drills, as the module numbers them.
export const Drill = Object.freeze({ Conversion: 0, Build: 1, Simplification: 2 });

export class Velmora {
    #module;

    constructor(module) {
        this.#module = module;
    }

    // Reads the companion's arguments (strings). The text is the usage, the version line, the
    // problem followed by the usage, or, to answer, the file names each ended by a NUL, or the
    // seed chosen for exercises without one.
    configure(args) {
        const encoder = new TextEncoder();
        const bytes = concatenate(args.map((arg) => encoder.encode(`${arg}\0`)));
        const action = this.#withBytes(bytes, (at, size) =>
            this.#module._velmora_configure(at, size));
        return { action, text: new TextDecoder().decode(this.#text()) };
    }

    // The number of exercises asked for, 0 when lines are to be answered.
    exerciseCount() {
        return this.#module._velmora_exercise_count();
    }

    // The answer to a line (its bytes, without the end of line): the JSON object and its '\n',
    // and whether the line was answered rather than out of memory.
    answer(line) {
        const answered = this.#withBytes(line, (at, size) =>
            this.#module._velmora_answer(at, size));
        return { answered: answered === 1, bytes: this.#text() };
    }

    // The answer to the next generated exercise, as answer() gives it.
    answerExercise() {
        const answered = this.#module._velmora_answer_exercise();
        return { answered: answered === 1, bytes: this.#text() };
    }

    // The key filter's decision on a key (a byte) typed at the end of the text (bytes): the key
    // let through, 0 when swallowed, why (an input problem's number) and the character compared.
    decideKey(text, key) {
        const decision = this.#withBytes(text, (at, size) =>
            this.#module._velmora_decide_key(at, size, key));
        return { key: decision & 0xff, why: (decision >> 8) & 0xff, compared: decision >>> 16 };
    }

    // Whether the convert command is enabled for the text (bytes), and if not, why.
    convertBlocker(text) {
        return this.#withBytes(text, (at, size) => this.#module._velmora_convert_blocker(at, size));
    }

    // The language of the words: 'en' or 'ru'.
    setLanguage(language) {
        this.#module._velmora_set_language(language === 'en' ? 1 : 0);
    }

    // Why the key filter swallowed a key typed at the end of the text, in words: the key as a
    // byte, the character as typed, and for one beyond ASCII what Unicode says of it
    // (TypedKind).
    refusalWords(text, key, typed, kind) {
        this.#withBytes(text, (at, size) =>
            this.#module._velmora_refusal_words(at, size, key, typed, kind));
        return new TextDecoder().decode(this.#text());
    }

    // Why the convert command is disabled for the text, in words; "" when it is enabled.
    blockerWords(text) {
        this.#withBytes(text, (at, size) => this.#module._velmora_blocker_words(at, size));
        return new TextDecoder().decode(this.#text());
    }

    // The practice: the drills of the practice library on one exercise, numbered as Drill counts
    // them. Every move is checked by the module; the words are in the language set.

    // A new exercise of the level (1 to 5) on the three drills, and the exercise's text; a seed
    // from 0 to 2^53 makes it the same every time, none goes on with the level's random ones.
    // Null for a level that does not exist.
    practiceNew(level, seed = -1) {
        return this.#module._velmora_practice_new(level, seed) === 1 ? this.#practiceText() : null;
    }

    // Where a drill stands, as the module writes it (web/PracticeExports.cpp); null before an
    // exercise.
    practiceState(drill) {
        this.#module._velmora_practice_state(drill);
        return JSON.parse(this.#practiceText());
    }

    // A move: taken true, or false with the refusal in words; null when no drill is under way.
    // For the simplification, move is -1 for «nothing is left», else node (from 0) and rule.
    practiceTry(drill, move, node = 0, rule = 0) {
        const taken = this.#module._velmora_practice_try(drill, move, node, rule);
        return taken < 0 ? null : { taken: taken === 1, words: this.#practiceText() };
    }

    // The right move and why, counted as a hint; null when no drill is under way. The move of
    // the simplification is -1 for «nothing is left», else { node, rule }.
    practiceHint(drill) {
        const move = this.#module._velmora_practice_hint(drill);
        if (move === -2)
            return null;
        const words = this.#practiceText();
        if (drill === Drill.Simplification && move >= 0)
            return { move: { node: move >> 4, rule: move & 15 }, words };
        return { move, words };
    }

    // Undoes the drill's last move taken: the words that say so, or null when there is none.
    practiceUndo(drill) {
        return this.#module._velmora_practice_undo(drill) === 1 ? this.#practiceText() : null;
    }

    // Counts the drill's attempt into the session once, done or left, with the time spent.
    practiceCount(drill, milliseconds) {
        this.#module._velmora_practice_count(drill, milliseconds);
    }

    // The session: a row per drill and level.
    practiceSummary() {
        this.#module._velmora_practice_summary();
        return JSON.parse(this.#practiceText());
    }

    // The session as a text to keep, and taken up again; false for a text that practiceSaved
    // could not have written, which leaves the session as it was.
    practiceSaved() {
        this.#module._velmora_practice_saved();
        return this.#practiceText();
    }

    practiceRestore(text) {
        return this.#withBytes(new TextEncoder().encode(text), (at, size) =>
            this.#module._velmora_practice_restore(at, size)) === 1;
    }

    // What a level asks, in words.
    levelWords(level) {
        this.#module._velmora_practice_level_words(level);
        return this.#practiceText();
    }

    // A worksheet: count exercises of the level, each with its postfix text, its simplified
    // text and whether it simplifies at all; null for a count or a level out of range.
    practiceSheet(count, level, seed = -1) {
        if (this.#module._velmora_practice_sheet(count, level, seed) !== 1)
            return null;
        return JSON.parse(this.#practiceText());
    }

    #practiceText() {
        const at = this.#module._velmora_practice_text() >>> 0;
        const size = this.#module._velmora_practice_text_size() >>> 0;
        return new TextDecoder().decode(this.#module.HEAPU8.subarray(at, at + size));
    }

    // Calls work with the bytes copied into the module's memory for the time of the call.
    #withBytes(bytes, work) {
        const at = this.#module._malloc(Math.max(bytes.length, 1)) >>> 0;
        if (at === 0)
            throw new RangeError('velmora: no memory for the text');
        try {
            this.#module.HEAPU8.set(bytes, at);
            return work(at, bytes.length);
        } finally {
            this.#module._free(at);
        }
    }

    // A copy of the module's last text: its memory is reused by the next call, and may move
    // when the memory grows.
    #text() {
        const at = this.#module._velmora_text() >>> 0;
        const size = this.#module._velmora_text_size() >>> 0;
        return this.#module.HEAPU8.slice(at, at + size);
    }
}

function concatenate(parts) {
    const whole = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of parts) {
        whole.set(part, at);
        at += part.length;
    }
    return whole;
}

// A text as the window holds it: a byte a character, a character beyond Latin-1 as '?', as Qt
// turns a text into Latin-1.
export function bytesOf(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
        const code = text.charCodeAt(i);
        bytes[i] = code <= 0xff ? code : 0x3f;
    }
    return bytes;
}

// Loads the module; settings go to emscripten's loader (wasmBinary, locateFile).
export async function loadVelmora(settings = {}) {
    return new Velmora(await createVelmoraModule(settings));
}
