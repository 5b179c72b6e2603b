// What the three drills' panels share, as the practice window's tabs share it: a move goes to the
// module, which takes it or refuses it with the reason in words; the mistakes are counted and
// said; a hint gives the right move and why; the last move taken can be undone; at the end
// «Дальше» leads on. The view gives the keys of the hint and of undo (F1, Ctrl+Z). The panel words the drill's refusals and hints and shows its state.
import { Texts, said } from './texts.mjs';

export const element = (tag, properties = {}) => Object.assign(document.createElement(tag), properties);

export class DrillPanel {
    #velmora;
    #drill;
    #message;
    #mistakes;
    #hint;
    #next;
    #said = null;

    // words: { refused(words, move), hinted(words, move) } as the drill's tab says them; show:
    // draws the state; finished: called once, when the drill's last move is taken.
    constructor(velmora, drill, panel, { words, show, finished, next }) {
        this.#velmora = velmora;
        this.#drill = drill;
        this.panel = panel;
        this.words = words;
        this.show = show;
        this.finished = finished;
        this.body = element('div', { className: 'drill-body' });
        const feedback = element('div', { className: 'drill-feedback' });
        this.#mistakes = element('p', { className: 'mistakes' });
        this.#hint = element('button', { type: 'button', className: 'hint' });
        this.#hint.setAttribute('aria-keyshortcuts', 'F1');
        this.#hint.addEventListener('click', () => this.hint());
        this.#next = element('button', { type: 'button', className: 'next', hidden: true });
        this.#next.addEventListener('click', next);
        const row = element('div', { className: 'feedback-row' });
        row.append(this.#mistakes, this.#next, this.#hint);
        // Refusals, hints and the end are said to a screen reader as they come.
        this.#message = element('p', { className: 'message' });
        this.#message.setAttribute('role', 'alert');
        feedback.append(row, this.#message);
        panel.append(this.body, feedback);
        panel.addEventListener('keydown', (event) => this.#key(event));
    }

    get drill() {
        return this.#drill;
    }

    // The exercise is new: the drill starts with its opening words.
    start(opening) {
        this.#say(opening);
        this.refresh();
    }

    // Shows the state again, with the mistakes, and «Дальше» at the end.
    refresh() {
        const state = this.#velmora.practiceState(this.#drill);
        if (!state)
            return;
        this.state = state;
        this.show(state);
        this.#mistakes.textContent = said(Texts.mistakes, state.mistakes);
        this.#hint.disabled = state.done;
        this.#next.hidden = !state.done;
    }

    // A move; the arguments are the module's (Velmora.practiceTry).
    move(...move) {
        const answer = this.#velmora.practiceTry(this.#drill, ...move);
        if (!answer)
            return;
        this.#say(answer.taken ? null : this.words.refused(answer.words, move[0]));
        const focusInPanel = this.panel.contains(document.activeElement);
        this.refresh();
        if (this.state.done) {
            this.#say(this.finished(this.state));
            // The drill that ends keeps the focus: «Дальше» takes it from the move just made.
            if (focusInPanel)
                this.#next.focus();
        }
    }

    hint() {
        const answer = this.#velmora.practiceHint(this.#drill);
        if (answer)
            this.#say(this.words.hinted(answer.words, answer.move));
        this.refresh();
    }

    undo() {
        const words = this.#velmora.practiceUndo(this.#drill);
        if (words === null)
            return;
        this.#say(words);
        this.refresh();
    }

    // The words again in the language chosen: the captions, and the state's words from the module.
    retell() {
        this.#hint.textContent = said(Texts.hint);
        this.#hint.title = said(Texts.hintTip);
        this.#next.textContent = said(Texts.next);
        this.#next.title = said(Texts.nextTip);
        this.#message.setAttribute('aria-label', said(Texts.explanation));
        if (this.#said && typeof this.#said !== 'string')
            this.#message.textContent = said(this.#said);
        this.refresh();
    }

    // Words of the drill: a marked text, said again in the new language, or words already said.
    #say(words) {
        this.#said = words;
        this.#message.textContent = words === null ? "" : typeof words === 'string' ? words : said(words);
    }

    // The drill's own keys, which work anywhere in its panel.
    #key(event) {
        if (this.keyed?.(event))
            event.preventDefault();
    }
}
