// The web module's steps behind a small interface, for the steps view's Worker and for Node: a
// text's steps are recorded once by open(), then read a table's rows at a time, each answer the
// module's JSON.
export const Tables = Object.freeze({ conversion: 0, build: 1, simplification: 2 });

export class StepsModule {
    #module;

    // `module` is the emscripten module, as createVelmoraModule gives it.
    constructor(module) {
        this.#module = module;
    }

    // The language of the titles and cells: 'en' or 'ru'.
    setLanguage(language) {
        this.#module._velmora_set_language(language === 'en' ? 1 : 0);
    }

    // Records the steps of the text (bytes): { rows: [conversion, build, simplification] }, or
    // { failed: true } when memory ran out.
    open(bytes) {
        const at = this.#module._malloc(Math.max(bytes.length, 1)) >>> 0;
        if (at === 0)
            return { failed: true };
        try {
            this.#module.HEAPU8.set(bytes, at);
            this.#module._velmora_steps_open(at, bytes.length);
        } finally {
            this.#module._free(at);
        }
        return this.#answer();
    }

    // The titles of a table's columns (a Tables number).
    titles(table) {
        this.#module._velmora_steps_titles(table);
        return this.#answer();
    }

    // The cells of at most `count` rows of a table from `first`, each row an array.
    rows(table, first, count) {
        this.#module._velmora_steps_rows(table, first, count);
        return this.#answer();
    }

    // The trees on the working stack after a row of the build, with their layout.
    stack(row) {
        this.#module._velmora_steps_stack(row);
        return this.#answer();
    }

    // The tree before and after a rewrite, with their layouts and the rewritten node's item.
    rewrite(row) {
        this.#module._velmora_steps_rewrite(row);
        return this.#answer();
    }

    // The layout of the converted tree.
    picture() {
        this.#module._velmora_steps_picture();
        return this.#answer();
    }

    #answer() {
        const at = this.#module._velmora_steps_text() >>> 0;
        const size = this.#module._velmora_steps_text_size() >>> 0;
        return JSON.parse(new TextDecoder().decode(this.#module.HEAPU8.subarray(at, at + size)));
    }
}
