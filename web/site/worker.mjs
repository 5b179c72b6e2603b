// The work on a text, away from the page's thread, so that the page never freezes however long
// the text: the module answers the text with the companion's JSON, and the outlines go back as
// arrays that are handed over rather than copied.
import { Action, bytesOf, loadVelmora } from './Velmora.mjs';
import { outlineShape } from './outline.mjs';
import { Languages } from './words.mjs';

const Fields = 'postfix,outline,simplified_outline,simplified_infix';
const velmora = loadVelmora().then((module) => {
    if (module.configure(['--fields', Fields]).action !== Action.Answer)
        throw new Error('velmora: the module refused its fields');
    return module;
});

// The first number formatted in the page's process loads the locales' data, some tens of
// milliseconds: done here first, it spares the page's thread that pause when it writes the length
// of the first long result.
for (const language of Languages)
    (10_000).toLocaleString(language);

// The outline's [level, "character"] pairs as arrays, with the shape that the view reads from
// them; characters are bytes, as in the text.
function outlineArrays(pairs) {
    const levels = new Uint32Array(pairs.length);
    const chars = new Uint8Array(pairs.length);
    pairs.forEach(([level, character], row) => {
        levels[row] = level;
        chars[row] = character.charCodeAt(0);
    });
    return { levels, chars, shape: outlineShape(levels) };
}

// A result text as UTF-8 bytes, handed over rather than copied: the page decodes only the part
// that it shows.
function resultText(text) {
    return { bytes: new TextEncoder().encode(text), length: text.length };
}

function buffers({ levels, chars, shape }) {
    return [levels.buffer, chars.buffer, shape.parents.buffer, shape.places.buffer,
            shape.children.buffer];
}

self.addEventListener('message', async ({ data: { id, text } }) => {
    try {
        const { answered, bytes } = (await velmora).answer(bytesOf(text));
        const answer = JSON.parse(new TextDecoder().decode(bytes));
        if (!answered) {
            self.postMessage({ id, failed: answer.error });
            return;
        }
        const outline = outlineArrays(answer.outline);
        const simplified = outlineArrays(answer.simplified_outline);
        const postfix = resultText(answer.postfix);
        const simplifiedInfix = resultText(answer.simplified_infix);
        self.postMessage({ id, postfix, outline, simplified, simplifiedInfix },
                         [...buffers(outline), ...buffers(simplified), postfix.bytes.buffer,
                          simplifiedInfix.bytes.buffer]);
    } catch (error) {
        self.postMessage({ id, failed: String(error) });
    }
});
