// The page's words from the one catalogue of the program: texts are written in Russian where
// they are used, marked for lupdate, and translated in translations/velmora_en.ts, from which
// the build makes words.json. The main window's captions come from its form, by control name.

// Marks a text for lupdate, as Qt's macro of the same name does, and keeps it for tr().
export function QT_TRANSLATE_NOOP(context, source) {
    return { context, source };
}

// The page's languages, the first the one that its texts are written in.
export const Languages = ['ru', 'en'];

const Stored = 'velmora-language';
let catalogue = { captions: {}, en: {} };
let current = 'ru';

export async function loadWords() {
    const response = await fetch(new URL('words.json', import.meta.url));
    catalogue = await response.json();
}

// The language to start in: the one chosen before on this browser, else English when the
// browser's first language is English, Russian otherwise.
export function startingLanguage() {
    let stored = null;
    try {
        stored = localStorage.getItem(Stored);
    } catch {
        // Storage may be off (private browsing): the browser's language decides.
    }
    if (stored === 'ru' || stored === 'en')
        return stored;
    const first = (navigator.languages?.[0] ?? navigator.language ?? "").toLowerCase();
    return first === 'en' || first.startsWith('en-') ? 'en' : 'ru';
}

export function language() {
    return current;
}

export function setLanguage(chosen, remember) {
    current = chosen === 'en' ? 'en' : 'ru';
    document.documentElement.lang = current;
    if (remember) {
        try {
            localStorage.setItem(Stored, current);
        } catch {
            // Not remembered where storage is off; the page still switches.
        }
    }
}

export function tr({ context, source }) {
    return current === 'en' ? catalogue.en[context]?.[source] ?? source : source;
}

// A caption of the main window's form: «Вводите выражение сюда:» for Label1.
export function caption(control) {
    return tr({ context: 'TMainForm', source: catalogue.captions[control] ?? control });
}

// The text with %1 to %9 replaced in one pass, as Qt's arg() with several arguments does: what
// goes in is never read for placeholders again.
export function filled(text, ...args) {
    return text.replace(/%([1-9])/g, (whole, digit) => {
        const index = Number(digit) - 1;
        return index < args.length ? String(args[index]) : whole;
    });
}
