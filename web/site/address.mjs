// The page's address names what it shows, so that a link reopens it: #e=(a%2Bb)*c&view=main,
// the text percent-encoded.

// Texts longer than this stay out of the address, which browsers and mail keep short.
const LongestKept = 100_000;

// The fields of the fragment; a '+' stays a '+', as in the texts (not a blank, as in forms),
// and a field that does not decode is left out.
function fields(hash) {
    const found = new Map();
    for (const field of hash.split('&')) {
        const equals = field.indexOf('=');
        if (equals <= 0)
            continue;
        try {
            found.set(field.slice(0, equals), decodeURIComponent(field.slice(equals + 1)));
        } catch {
            // A broken escape (%E0%A4%A) names nothing.
        }
    }
    return found;
}

export function readAddress() {
    const found = fields(location.hash.slice(1));
    return { text: found.get('e') ?? null, view: found.get('view') ?? 'main' };
}

// A new entry in the history, so that Back returns to the text before.
export function writeAddress({ text, view = 'main' }) {
    const fields = [];
    if (text.length <= LongestKept)
        fields.push(`e=${encodeURIComponent(text)}`);
    fields.push(`view=${view}`);
    const hash = `#${fields.join('&')}`;
    if (hash !== location.hash)
        history.pushState(null, "", hash);
}
