// The worksheet through the browser's print: a part of the page that only print shows, with the
// exercises of a level and then, from a new page, their answers, in the desktop worksheet's
// words. Each answer is the module's: the postfix text and the simplified text in the fewest
// brackets, or that the text does not simplify.
import { element } from './panel.mjs';
import { Texts, said } from './texts.mjs';

export const LargestSheet = 100;

export function fillSheet(sheet, velmora, level, count) {
    const exercises = velmora.practiceSheet(count, level);
    if (!exercises)
        return false;
    const words = Texts.sheet;
    const subtitle = said(words.subtitle, level, count);
    const page = element('section', { className: 'sheet-exercises' });
    const list = element('ol', { className: 'sheet-list' });
    list.append(...exercises.map(({ exercise }) => element('li', { textContent: exercise })));
    const name = element('p', { className: 'sheet-line', textContent: said(words.name) });
    const date = element('p', { className: 'sheet-line', textContent: said(words.date) });
    page.append(element('h2', { textContent: said(words.title) }),
                element('p', { textContent: subtitle }),
                element('p', { textContent: velmora.levelWords(level) }), name, date, list);
    const answers = element('section', { className: 'sheet-answers' });
    const key = element('ol', { className: 'sheet-list' });
    key.append(...exercises.map(({ exercise, postfix, simplified, unchanged }) => {
        const item = element('li');
        const detail = element('dl');
        detail.append(element('dt', { textContent: said(words.postfix) }),
                      element('dd', { textContent: postfix }),
                      element('dt', { textContent: said(words.simplified) }),
                      element('dd', { textContent: unchanged ? said(words.unchanged, simplified)
                                                             : simplified }));
        item.append(element('p', { textContent: exercise }), detail);
        return item;
    }));
    answers.append(element('h2', { textContent: said(words.answers) }),
                   element('p', { textContent: subtitle }), key);
    sheet.replaceChildren(page, answers);
    return true;
}
