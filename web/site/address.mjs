// The page's address names what it shows, so that a link reopens it: #e=(a%2Bb)*c&view=main,
// the text percent-encoded, or, for the steps view, #e=(a%2Bb)*c&view=steps&tab=conversion&step=5:
// the tab and the step counted from 1, as the steps window counts them («Шаг 5 из 8»). A view,
// tab or step that names nothing stands for the first; #view=practice opens the practice.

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

export const Views = ['main', 'steps', 'practice'];
export const Tabs = ['conversion', 'build', 'simplification', 'picture'];

// A step is a whole number from 1; anything else is the first step.
function stepOf(field) {
    return /^[1-9][0-9]{0,15}$/.test(field ?? "") ? Number(field) : 1;
}

export function readAddress() {
    const found = fields(location.hash.slice(1));
    const view = found.get('view');
    const tab = found.get('tab');
    return {
        text: found.get('e') ?? null,
        view: Views.includes(view) ? view : 'main',
        tab: Tabs.includes(tab) ? tab : Tabs[0],
        step: stepOf(found.get('step')),
    };
}

// The fragment of an address; the steps view's fields only for that view.
export function addressOf({ text, view = 'main', tab = Tabs[0], step = 1 }) {
    const fields = [];
    if (text !== null && text.length <= LongestKept)
        fields.push(`e=${encodeURIComponent(text)}`);
    fields.push(`view=${view}`);
    if (view === 'steps')
        fields.push(`tab=${tab}`, `step=${step}`);
    return `#${fields.join('&')}`;
}

// A new entry in the history, so that Back returns to the text, view or tab before; a step within
// a tab replaces the entry, so that Back leaves the tab rather than step back through it.
export function writeAddress(address, { replace = false } = {}) {
    const hash = addressOf(address);
    if (hash === location.hash)
        return;
    if (replace)
        history.replaceState(null, "", hash);
    else
        history.pushState(null, "", hash);
}
