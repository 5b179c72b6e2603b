// The main view: the main window's form and outline, on the module's answers. Keys typed go
// through the window's key filter; Convert is enabled by the window's rule; the work on a text
// runs in a Worker, so that the page answers while a long text is converted.
import { bytesOf, loadVelmora, typedKind } from './Velmora.mjs';
import { OutlineView, outlineShape } from './outline.mjs';
import { caption, filled, language, loadWords, setLanguage, startingLanguage, tr,
         QT_TRANSLATE_NOOP } from './words.mjs';
import { readAddress, writeAddress } from './address.mjs';
import { startPractice } from './practice/view.mjs';
import { StepsView } from './steps/view.mjs';

const Words = {
    converting: QT_TRANSLATE_NOOP("WebPage", "Преобразование…"),
    failed: QT_TRANSLATE_NOOP("WebPage", "Не хватило памяти: текст слишком длинный."),
    cut: QT_TRANSLATE_NOOP("WebPage", "Показаны первые %1 из %2 символов; «Копировать» берёт весь текст."),
    copy: QT_TRANSLATE_NOOP("WebPage", "Копировать"),
    copied: QT_TRANSLATE_NOOP("WebPage", "Скопировано символов: %1."),
    views: QT_TRANSLATE_NOOP("WebPage", "Разделы"),
    mainView: QT_TRANSLATE_NOOP("WebPage", "Выражение"),
};
// The steps view's link is named as the steps window is.
const StepsTitle = { context: 'TStepsWindow', source: 'Ход решения' };

const LanguageNames = { ru: 'Русский', en: 'English' };

const element = (id) => document.getElementById(id);
const [velmora] = await Promise.all([loadVelmora(), loadWords()]);
const input = element('Einput');
const convert = element('ButToTree');
const simplify = element('ButModify');
const inverse = element('EInverse');
const output = element('EOutput');
const inputStatus = element('input-status');
const workStatus = element('work-status');
const outline = new OutlineView(element('TreeViewMain'));
const worker = new Worker(new URL('worker.mjs', import.meta.url), { type: 'module' });


function showCaptions() {
    for (const id of ['Label1', 'Label2', 'Label3', 'Label4', 'ButToTree', 'ButModify'])
        element(id).textContent = caption(id);
    showCut('EInverse');
    showCut('EOutput');
    // The switch names the other language in that language, as language menus do.
    const other = language() === 'en' ? 'ru' : 'en';
    const button = element('language');
    button.textContent = LanguageNames[other];
    button.lang = other;
    element('views').setAttribute('aria-label', tr(Words.views));
    element('view-main').textContent = tr(Words.mainView);
    element('view-steps').textContent = tr(StepsTitle);
}

// A result box lays out its whole text, which takes the page thread some 0.3 µs a character:
// a longer text is shown by its beginning, and its Copy button takes it whole.
const LongestShown = 10_000;
const wholeResults = new Map();

// The text as the Worker sends it: UTF-8 bytes and its length in characters.
function showResult(box, text) {
    const cut = text.length > LongestShown;
    wholeResults.set(box.id, text);
    // A character takes at most two bytes here (Latin-1).
    const shown = new TextDecoder().decode(text.bytes.subarray(0, 2 * LongestShown));
    box.value = cut ? `${shown.slice(0, LongestShown)}…` : shown;
    showCut(box.id);
}

function showCut(id) {
    const length = wholeResults.get(id)?.length ?? 0;
    const cut = length > LongestShown;
    const number = (value) => value.toLocaleString(language());
    element(`${id}-note`).textContent =
        cut ? filled(tr(Words.cut), number(LongestShown), number(length)) : "";
    const copy = element(`${id}-copy`);
    copy.hidden = !cut;
    copy.textContent = tr(Words.copy);
}

for (const id of ['EInverse', 'EOutput']) {
    element(`${id}-copy`).addEventListener('click', async () => {
        const result = wholeResults.get(id);
        const text = result ? new TextDecoder().decode(result.bytes) : "";
        await navigator.clipboard.writeText(text);
        element(`${id}-note`).textContent =
            filled(tr(Words.copied), text.length.toLocaleString(language()));
    });
}

// Convert is enabled exactly when the window's rule enables it; when it is not, the button says
// why to whoever asks (a tool tip, a screen reader's description).
function checkInput() {
    const text = bytesOf(input.value);
    convert.disabled = velmora.convertBlocker(text) !== 0;
    const why = convert.disabled ? velmora.blockerWords(text) : "";
    convert.title = why;
    if (why)
        convert.setAttribute('aria-description', why);
    else
        convert.removeAttribute('aria-description');
}

// Keys typed go through the key filter one at a time, each against the text before it; a paste,
// a drop or a deletion is not filtered, only checked.
input.addEventListener('beforeinput', (event) => {
    if (event.inputType !== 'insertText' || !event.data)
        return;
    let text = bytesOf(input.value);
    let accepted = "";
    let refused = null;
    for (const typed of event.data) {
        // The key as the window takes it, a byte; what was typed, for the words.
        const key = typed.length === 1 && typed.charCodeAt(0) <= 0xff ? typed.charCodeAt(0) : 0x3f;
        if (velmora.decideKey(text, key).key === 0) {
            refused ??= velmora.refusalWords(text, key, typed.codePointAt(0), typedKind(typed));
            continue;
        }
        accepted += typed;
        const longer = new Uint8Array(text.length + 1);
        longer.set(text);
        longer[text.length] = key;
        text = longer;
    }
    inputStatus.textContent = refused ?? "";
    if (!refused)
        return;
    event.preventDefault();
    if (accepted) {
        input.setRangeText(accepted, input.selectionStart, input.selectionEnd, 'end');
        checkInput();
    }
});
input.addEventListener('input', checkInput);

const NoText = { bytes: new Uint8Array(0), length: 0 };
const NoOutline = { levels: new Uint32Array(0), chars: new Uint8Array(0),
                    shape: outlineShape(new Uint32Array(0)) };

// The conversion of the text, and what the simplify command will show for it.
let asked = 0;
let converted = null;
let simplifyWanted = false;


function simplifyShown() {
    simplifyWanted = false;
    if (!converted) {
        outline.show(NoOutline);
        showResult(output, NoText);
        return;
    }
    outline.show(converted.simplified);
    showResult(output, converted.simplifiedInfix);
}

worker.addEventListener('message', ({ data }) => {
    if (data.id !== asked)
        return;
    element('TreeViewMain').removeAttribute('aria-busy');
    if (data.failed) {
        workStatus.textContent = tr(Words.failed);
        return;
    }
    workStatus.textContent = "";
    converted = data;
    showResult(inverse, data.postfix);
    outline.show(data.outline);
    if (simplifyWanted)
        simplifyShown();
});

// The text last given to convert, which the views show.
let shownText = null;

function convertText(text, remember) {
    shownText = text;
    asked += 1;
    element('TreeViewMain').setAttribute('aria-busy', 'true');
    workStatus.textContent = tr(Words.converting);
    // The text goes as it is, a copy made in one piece; the Worker turns it into bytes.
    worker.postMessage({ id: asked, text });
    if (remember)
        writeAddress({ text });
}

convert.addEventListener('click', () => convertText(input.value, true));
simplify.addEventListener('click', () => {
    // A simplify pressed while a conversion runs applies to what it converts.
    if (element('TreeViewMain').hasAttribute('aria-busy'))
        simplifyWanted = true;
    else
        simplifyShown();
});

element('language').addEventListener('click', () => {
    setLanguage(language() === 'en' ? 'ru' : 'en', true);
    velmora.setLanguage(language());
    showCaptions();
    checkInput();
    stepsView.showWords();
});

// Each view is a section of the page, the one that the address names shown.
const practiceView = startPractice(velmora);
const stepsView = new StepsView(element('steps-view'), (place, replace) =>
    writeAddress({ text: shownText, view: 'steps', ...place }, { replace }));

function showView(view) {
    for (const section of document.querySelectorAll('[data-view]'))
        section.hidden = section.dataset.view !== view;
    practiceView.shown();
    for (const link of document.querySelectorAll('#views a')) {
        if (link.id === `view-${view}`)
            link.setAttribute('aria-current', 'page');
        else
            link.removeAttribute('aria-current');
    }
}

for (const view of ['main', 'steps', 'practice']) {
    element(`view-${view}`).addEventListener('click', (event) => {
        event.preventDefault();
        writeAddress({ text: shownText, view });
        followAddress();
    });
}

// A link names a text, and a view: the text is shown converted, as if typed and converted.
function followAddress() {
    const address = readAddress();
    const { text } = address;
    if (text !== null && text !== shownText) {
        input.value = text;
        checkInput();
        if (!convert.disabled)
            convertText(text, false);
    }
    showView(address.view);
    // The steps are those of the text last converted, as in the steps window. A tab or step that
    // names nothing has been read as the first, which the address then says.
    if (address.view === 'steps') {
        writeAddress(address, { replace: true });
        stepsView.show({ ...address, text: shownText });
    }
}
window.addEventListener('popstate', followAddress);

setLanguage(startingLanguage(), false);
velmora.setLanguage(language());
showCaptions();
checkInput();
followAddress();
if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js');
document.body.dataset.ready = 'true';
