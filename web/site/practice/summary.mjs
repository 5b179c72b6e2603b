// The session's summary, as the practice window's table shows it: a row per drill and level,
// with what was done, the mistakes, hints, moves undone, solutions shown and the time.
import { language } from '../words.mjs';
import { element } from './panel.mjs';
import { Texts, minutes, said } from './texts.mjs';

export function showSummary(table, caption, rows) {
    caption.textContent = said(Texts.summary.title);
    const head = element('tr');
    head.append(...Texts.summary.columns.map((column) =>
        Object.assign(element('th', { textContent: said(column) }), { scope: 'col' })));
    const number = (value) => value.toLocaleString(language());
    const body = rows.map((tally) => {
        const line = element('tr');
        const kind = element('th', { textContent: said(Texts.summary.drills[tally.drill]) });
        kind.scope = 'row';
        line.append(kind, ...[tally.level, tally.exercises, tally.mistakes, tally.hints,
                              tally.undone, tally.solutions].map((value) =>
            element('td', { textContent: number(value) })),
                    element('td', { textContent: minutes(tally.milliseconds) }));
        return line;
    });
    table.replaceChildren(element('thead'), element('tbody'));
    table.tHead.append(head);
    table.tBodies[0].append(...body);
}
