// The steps view's work, away from the page's thread: the module records a text's steps here and
// answers for the rows in sight only, so that a text of any length leaves the page live. Messages
// are answered in the order they come, each with the id that it brought.
import createVelmoraModule from '../velmora-module.mjs';
import { bytesOf } from '../Velmora.mjs';
import { StepsModule } from './module.mjs';

const steps = createVelmoraModule().then((module) => new StepsModule(module));

const work = {
    open: (module, { text, language }) => {
        module.setLanguage(language);
        return module.open(bytesOf(text));
    },
    language: (module, { language }) => module.setLanguage(language),
    titles: (module, { table }) => module.titles(table),
    rows: (module, { table, first, count }) => module.rows(table, first, count),
    stack: (module, { row }) => module.stack(row),
    rewrite: (module, { row }) => module.rewrite(row),
    picture: (module) => module.picture(),
};

self.addEventListener('message', async ({ data }) => {
    try {
        const answer = work[data.kind](await steps, data);
        self.postMessage({ id: data.id, answer });
    } catch (error) {
        self.postMessage({ id: data.id, answer: { failed: String(error) } });
    }
});
