// The steps view: the steps window's tabs on the page. The conversion, the build and the
// simplification each show their table, stepped through by the window's keys (left and right
// arrows, Home and End, anywhere in the tab) with the current step's cells in full, the build with
// the working stack's trees drawn, the simplification with the tree before and after the rewrite,
// and the picture of the converted tree. The work runs in a Worker of its own, which the view
// asks for the rows in sight.
import { Tabs } from '../address.mjs';
import { filled, language, tr, QT_TRANSLATE_NOOP } from '../words.mjs';
import { Tables } from './module.mjs';
import { StepsGrid } from './table.mjs';
import { TreeView, pngBlob, svgText } from './tree.mjs';

const Words = {
    preparing: QT_TRANSLATE_NOOP("WebPage", "Ход решения готовится…"),
    failed: QT_TRANSLATE_NOOP("WebPage", "Не хватило памяти на ход решения: текст слишком длинный."),
    noRewrite: QT_TRANSLATE_NOOP("WebPage", "Ни одно правило не подошло: перезаписей нет."),
    keys: QT_TRANSLATE_NOOP("WebPage", "Стрелки влево и вправо, Home и End — шаг назад и вперёд, первый и последний."),
    pictureKeys: QT_TRANSLATE_NOOP("WebPage", "Колесо мыши и клавиши + и − меняют масштаб, стрелки и перетаскивание двигают рисунок, 0 вписывает его в окно, 1 — натуральная величина."),
};

// The steps window's own words, by their context there.
const Window = (context, source) => ({ context, source });
const Shared = {
    title: Window('TStepsWindow', 'Ход решения'),
    parts: Window('TStepsWindow', 'Части хода решения'),
    tabs: {
        conversion: Window('TStepsWindow', '&Преобразование'),
        build: Window('TStepsWindow', 'Пос&троение'),
        simplification: Window('TStepsWindow', '&Упрощение'),
        picture: Window('TStepsWindow', '&Рисунок'),
    },
    tables: {
        conversion: Window('TConversionPane', 'Таблица преобразования'),
        build: Window('TBuildPane', 'Таблица построения дерева'),
        simplification: Window('TSimplificationPane', 'Таблица упрощения'),
    },
    text: Window('TConversionPane', 'Преобразуемое выражение:'),
    notConverted: Window('TConversionPane', 'Выражение ещё не преобразовано.'),
    back: Window('TStepper', 'Назад'),
    forward: Window('TStepper', 'Вперёд'),
    backHint: Window('TStepper', 'Предыдущий шаг'),
    forwardHint: Window('TStepper', 'Следующий шаг'),
    position: Window('TStepper', 'Шаг %1 из %2'),
    noSteps: Window('TStepper', 'Шагов нет'),
    onStack: Window('TBuildPane', 'В стеке:'),
    trees: Window('TBuildPane', 'деревьев: %1'),
    topShown: Window('TBuildPane', '; показаны верхние %1, ниже ещё %2'),
    cut: Window('TBuildPane', '; у больших деревьев — только верхние уровни'),
    stackEmpty: Window('TBuildPane', 'Стек пуст.'),
    stackTrees: Window('TBuildPane', 'Деревья в стеке'),
    before: Window('TSimplificationPane', 'Дерево до перезаписи'),
    after: Window('TSimplificationPane', 'Дерево после перезаписи'),
    drawn: Window('TPicturePane', 'Нарисованное дерево'),
    fit: Window('TPicturePane', 'Вписать в окно'),
    larger: Window('TPicturePane', 'Крупнее'),
    smaller: Window('TPicturePane', 'Мельче'),
    saveSvg: Window('TPicturePane', 'Сохранить SVG…'),
    savePng: Window('TPicturePane', 'Сохранить PNG…'),
    svgName: Window('TPicturePane', 'дерево.svg'),
    pngName: Window('TPicturePane', 'дерево.png'),
    savedScaled: Window('TPicturePane', 'Рисунок сохранён в масштабе %1 %: %2'),
    saved: Window('TPicturePane', 'Рисунок сохранён: %1'),
    tooBig: Window('TTreePicture', 'Узлов в дереве: %1, а рисуются только деревья не больше чем из %2 узлов: на рисунке такое дерево было бы не разобрать.'),
    noTree: Window('TTreePicture', 'Преобразование не дало дерева.'),
};

// A caption of the window without its mnemonic's mark: «&Преобразование» is «Преобразование».
function plain(text) {
    return text.replace(/&(.)/g, '$1');
}

function made(tag, attributes = {}, children = []) {
    const element = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes))
        element.setAttribute(key, value);
    element.append(...children);
    return element;
}

const StepKeys = ['ArrowLeft', 'ArrowRight', 'Home', 'End'];

// The tables' rows: the columns whose sentences wrap, in as many lines as the longest of them
// takes in the column's narrowest width (the conversion's «Почему», some hundred characters, in
// three).
const Rows = {
    conversion: { wrapping: [2, 3], lines: 3 },
    build: { wrapping: [2], lines: 2 },
    simplification: { wrapping: [1, 2, 3], lines: 2 },
};

export class StepsView {
    #section;
    #worker = null;
    #asked = 0;
    #answers = new Map();
    #text = null;
    #opened = null;
    #rows = [0, 0, 0];
    #tab = Tabs[0];
    #steps = { conversion: 0, build: 0, simplification: 0, picture: 0 };
    #panes = {};
    #picture;
    #onMove;

    // `onMove({tab, step}, replace)` tells the page that the view moved, for its address.
    constructor(section, onMove) {
        this.#section = section;
        this.#onMove = onMove;
        this.#build();
        this.showWords();
    }

    // Shows the text's steps at the tab and step (from 1) given; the steps are recorded again
    // only for another text.
    async show({ text, tab, step }) {
        this.#tab = tab;
        this.#showTab();
        if (tab !== 'picture')
            this.#steps[tab] = step - 1;
        if (text !== this.#text)
            await this.#open(text);
        else if (this.#opened !== null)
            await this.#showCurrent(tab);
    }

    // The captions and the cells in the language now chosen.
    async showWords() {
        const section = this.#section;
        section.querySelector('#steps-title').textContent = tr(Shared.title);
        section.querySelector('#steps-text-label').textContent = tr(Shared.text);
        section.querySelector('[role="tablist"]').setAttribute('aria-label', tr(Shared.parts));
        for (const tab of Tabs)
            section.querySelector(`#steps-tab-${tab}`).textContent = plain(tr(Shared.tabs[tab]));
        for (const [tab, pane] of Object.entries(this.#panes)) {
            pane.back.textContent = tr(Shared.back);
            pane.back.title = tr(Shared.backHint);
            pane.forward.textContent = tr(Shared.forward);
            pane.forward.title = tr(Shared.forwardHint);
            pane.grid.element.setAttribute('aria-label', tr(Shared.tables[tab]));
            pane.keys.textContent = tr(Words.keys);
        }
        this.#panes.build.drawingLabel.textContent = tr(Shared.stackTrees);
        this.#panes.simplification.beforeLabel.textContent = tr(Shared.before);
        this.#panes.simplification.afterLabel.textContent = tr(Shared.after);
        const picture = this.#picture;
        for (const [button, words] of [[picture.fit, Shared.fit], [picture.larger, Shared.larger],
                                       [picture.smaller, Shared.smaller],
                                       [picture.saveSvg, Shared.saveSvg], [picture.savePng, Shared.savePng]])
            button.textContent = tr(words);
        picture.svg.setAttribute('aria-label', tr(Shared.drawn));
        picture.keys.textContent = tr(Words.pictureKeys);
        picture.shownText = null;
        if (!this.#worker || this.#opened === null)
            return this.#showEmpty();
        await this.#ask({ kind: 'language', language: language() });
        await this.#showTables();
    }

    #build() {
        const section = this.#section;
        const tablist = section.querySelector('[role="tablist"]');
        for (const tab of Tabs) {
            const button = made('button', { type: 'button', role: 'tab', id: `steps-tab-${tab}`,
                                            'aria-controls': `steps-panel-${tab}` });
            button.addEventListener('click', () => this.#chooseTab(tab));
            tablist.append(button);
        }
        // The tab list's keys, as ARIA's tabs have them: arrows move between the tabs, Home and End
        // to the first and last, and a tab is chosen as the focus reaches it.
        tablist.addEventListener('keydown', (event) => {
            const at = Tabs.indexOf(this.#tab);
            const to = { ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: Tabs.length - 1 }[event.key];
            if (to === undefined)
                return;
            event.preventDefault();
            const tab = Tabs[(to + Tabs.length) % Tabs.length];
            this.#chooseTab(tab);
            section.querySelector(`#steps-tab-${tab}`).focus();
        });
        for (const tab of ['conversion', 'build', 'simplification'])
            this.#panes[tab] = this.#tablePane(tab);
        this.#picture = this.#picturePane();
    }

    #panel(tab) {
        const panel = made('div', { role: 'tabpanel', id: `steps-panel-${tab}`,
                                    'aria-labelledby': `steps-tab-${tab}`, class: `steps-panel steps-${tab}` });
        this.#section.append(panel);
        return panel;
    }

    #tablePane(tab) {
        const panel = this.#panel(tab);
        const back = made('button', { type: 'button', 'aria-keyshortcuts': 'ArrowLeft Home' });
        const forward = made('button', { type: 'button', 'aria-keyshortcuts': 'ArrowRight End' });
        const position = made('p', { class: 'steps-position', role: 'status' });
        const keys = made('p', { class: 'note' });
        const details = made('dl', { class: 'steps-details' });
        const gridElement = made('div', { class: `steps-grid steps-grid-${tab}` });
        const grid = new StepsGrid(gridElement, {
            prefix: `steps-row-${tab}`,
            ...Rows[tab],
            fetch: (first, count) => this.#ask({ kind: 'rows', table: Tables[tab], first, count }),
            pick: (row) => this.#goTo(tab, row, true),
        });
        back.addEventListener('click', () => this.#goTo(tab, this.#steps[tab] - 1, true));
        forward.addEventListener('click', () => this.#goTo(tab, this.#steps[tab] + 1, true));
        panel.addEventListener('keydown', (event) => {
            if (!StepKeys.includes(event.key) || event.altKey || event.ctrlKey || event.metaKey)
                return;
            event.preventDefault();
            const last = grid.count - 1;
            const to = { ArrowLeft: this.#steps[tab] - 1, ArrowRight: this.#steps[tab] + 1, Home: 0, End: last }[event.key];
            this.#goTo(tab, to, true);
        });
        panel.append(made('div', { class: 'steps-stepper' }, [back, forward, position]), keys, details);
        const pane = { panel, back, forward, position, keys, details, grid };
        if (tab === 'build') {
            pane.stack = made('p', { class: 'steps-stack' });
            pane.drawingLabel = made('h3', { id: 'steps-stack-label' });
            pane.stack.id = 'steps-stack-words';
            pane.drawing = new TreeView({ class: 'tree-drawing', role: 'img',
                                          'aria-labelledby': 'steps-stack-label steps-stack-words' });
            panel.append(pane.stack, pane.drawingLabel, pane.drawing.svg);
        }
        if (tab === 'simplification') {
            pane.beforeLabel = made('h3', { id: 'steps-before-label' });
            pane.afterLabel = made('h3', { id: 'steps-after-label' });
            pane.before = new TreeView({ class: 'tree-drawing', role: 'img', 'aria-labelledby': 'steps-before-label' });
            pane.after = new TreeView({ class: 'tree-drawing', role: 'img', 'aria-labelledby': 'steps-after-label' });
            panel.append(made('div', { class: 'steps-pair' }, [
                made('div', {}, [pane.beforeLabel, pane.before.svg]),
                made('div', {}, [pane.afterLabel, pane.after.svg])]));
        }
        panel.append(gridElement);
        return pane;
    }

    #picturePane() {
        const panel = this.#panel('picture');
        const button = () => made('button', { type: 'button' });
        const picture = { fit: button(), larger: button(), smaller: button(), saveSvg: button(), savePng: button() };
        picture.larger.setAttribute('aria-keyshortcuts', '+');
        picture.smaller.setAttribute('aria-keyshortcuts', '-');
        picture.fit.setAttribute('aria-keyshortcuts', '0');
        picture.status = made('p', { class: 'status', role: 'status' });
        picture.keys = made('p', { class: 'note' });
        picture.view = new TreeView({ class: 'tree-picture', role: 'img', tabindex: '0' });
        picture.svg = picture.view.svg;
        panel.append(made('div', { class: 'steps-stepper' },
                          [picture.fit, picture.larger, picture.smaller, picture.saveSvg, picture.savePng]),
                     picture.keys, picture.status, picture.svg);
        const view = picture.view;
        picture.fit.addEventListener('click', () => view.fit());
        picture.larger.addEventListener('click', () => view.zoom(1.25));
        picture.smaller.addEventListener('click', () => view.zoom(0.8));
        picture.saveSvg.addEventListener('click', () => this.#save('svg'));
        picture.savePng.addEventListener('click', () => this.#save('png'));
        picture.svg.addEventListener('wheel', (event) => {
            event.preventDefault();
            const box = picture.svg.getBoundingClientRect();
            view.zoom(Math.exp(-event.deltaY / 500), { x: event.clientX - box.left, y: event.clientY - box.top });
        }, { passive: false });
        let dragged = null;
        picture.svg.addEventListener('pointerdown', (event) => {
            dragged = { x: event.clientX, y: event.clientY };
            picture.svg.setPointerCapture(event.pointerId);
        });
        picture.svg.addEventListener('pointermove', (event) => {
            if (!dragged)
                return;
            view.move(dragged.x - event.clientX, dragged.y - event.clientY);
            dragged = { x: event.clientX, y: event.clientY };
        });
        picture.svg.addEventListener('pointerup', () => { dragged = null; });
        // The picture's keys work wherever the focus is in the tab, as the window's do.
        panel.addEventListener('keydown', (event) => {
            const step = 40;
            const keys = {
                '+': () => view.zoom(1.25), '=': () => view.zoom(1.25), '-': () => view.zoom(0.8),
                '−': () => view.zoom(0.8), 0: () => view.fit(), 1: () => view.natural(),
                ArrowLeft: () => view.move(-step, 0), ArrowRight: () => view.move(step, 0),
                ArrowUp: () => view.move(0, -step), ArrowDown: () => view.move(0, step),
            };
            if (!(event.key in keys) || event.altKey || event.ctrlKey || event.metaKey)
                return;
            event.preventDefault();
            keys[event.key]();
        });
        return picture;
    }

    #chooseTab(tab) {
        if (tab === this.#tab)
            return;
        this.#tab = tab;
        this.#showTab();
        this.#onMove({ tab, step: this.#steps[tab] + 1 }, false);
        if (this.#opened)
            this.#showCurrent(tab);
    }

    #showTab() {
        for (const tab of Tabs) {
            const chosen = tab === this.#tab;
            const button = this.#section.querySelector(`#steps-tab-${tab}`);
            button.setAttribute('aria-selected', chosen ? 'true' : 'false');
            button.tabIndex = chosen ? 0 : -1;
            this.#section.querySelector(`#steps-panel-${tab}`).hidden = !chosen;
        }
    }

    #ask(message) {
        this.#worker ??= this.#startWorker();
        const id = ++this.#asked;
        return new Promise((resolve) => {
            this.#answers.set(id, resolve);
            this.#worker.postMessage({ ...message, id });
        });
    }

    #startWorker() {
        const worker = new Worker(new URL('worker.mjs', import.meta.url), { type: 'module' });
        worker.addEventListener('message', ({ data }) => {
            this.#answers.get(data.id)?.(data.answer);
            this.#answers.delete(data.id);
        });
        return worker;
    }

    async #open(text) {
        this.#text = text;
        this.#opened = null;
        const status = this.#section.querySelector('#steps-status');
        this.#section.querySelector('#steps-text').textContent = text ?? "";
        if (text === null || text === "")
            return this.#showEmpty();
        this.#section.setAttribute('aria-busy', 'true');
        status.textContent = tr(Words.preparing);
        const answer = await this.#ask({ kind: 'open', text, language: language() });
        // A later text has been asked for meanwhile.
        if (text !== this.#text)
            return;
        this.#section.removeAttribute('aria-busy');
        if (answer.failed) {
            status.textContent = tr(Words.failed);
            return;
        }
        status.textContent = "";
        this.#opened = text;
        this.#rows = answer.rows;
        await this.#showTables();
    }

    #showEmpty() {
        for (const [tab, pane] of Object.entries(this.#panes)) {
            pane.grid.reset(0, []);
            pane.position.textContent = tr(Shared.notConverted);
            pane.details.replaceChildren();
            this.#steps[tab] = 0;
        }
        this.#section.querySelector('#steps-status').textContent = "";
    }

    async #showTables() {
        const tables = Object.entries(this.#panes);
        const titles = await Promise.all(tables.map(([tab]) => this.#ask({ kind: 'titles', table: Tables[tab] })));
        tables.forEach(([tab, pane], index) => {
            if (pane.grid.count !== this.#rows[Tables[tab]])
                pane.grid.reset(this.#rows[Tables[tab]], titles[index]);
            else
                pane.grid.setTitles(titles[index]);
        });
        for (const [tab] of tables)
            await this.#goTo(tab, this.#steps[tab], false);
        if (this.#tab === 'picture')
            await this.#showCurrent('picture');
    }

    #showCurrent(tab) {
        if (tab === 'picture')
            return this.#showPicture();
        return this.#goTo(tab, this.#steps[tab], false);
    }

    // Makes the row the tab's current step; a move by the user is told to the page.
    async #goTo(tab, row, moved) {
        const pane = this.#panes[tab];
        const count = pane.grid.count;
        const step = Math.max(0, Math.min(count - 1, row));
        this.#steps[tab] = Math.max(0, step);
        pane.back.disabled = step <= 0;
        pane.forward.disabled = step >= count - 1;
        // A step past the table's ends, as a link may name, is corrected in the address too.
        if (moved || (tab === this.#tab && count > 0 && step !== row))
            this.#onMove({ tab, step: this.#steps[tab] + 1 }, true);
        if (count === 0) {
            pane.position.textContent = tr(tab === 'simplification' ? Words.noRewrite : Shared.noSteps);
            pane.details.replaceChildren();
            pane.grid.select(-1);
            if (tab === 'simplification') {
                pane.before.show({});
                pane.after.show({});
            }
            return;
        }
        pane.grid.select(step);
        pane.position.textContent = filled(tr(Shared.position), step + 1, count);
        const cells = await pane.grid.cellsOf(step);
        if (this.#steps[tab] !== step || !cells)
            return;
        const titles = [...pane.grid.element.querySelectorAll('[role="columnheader"]')].map((cell) => cell.textContent);
        pane.details.replaceChildren(...titles.flatMap((title, column) =>
            [made('dt', {}, [title]), made('dd', {}, [cells[column]])]));
        if (tab === 'build')
            await this.#showStack(step);
        if (tab === 'simplification')
            await this.#showRewrite(step);
    }

    async #showStack(row) {
        const pane = this.#panes.build;
        const stack = await this.#ask({ kind: 'stack', row });
        if (this.#steps.build !== row || stack.trees === undefined)
            return;
        let words = filled(tr(Shared.trees), stack.trees);
        if (stack.shown < stack.trees)
            words += filled(tr(Shared.topShown), stack.shown, stack.trees - stack.shown);
        if (stack.cut)
            words += tr(Shared.cut);
        pane.stack.textContent = stack.trees === 0 ? tr(Shared.stackEmpty) : `${tr(Shared.onStack)} ${words}`;
        pane.drawing.show(stack.layout, stack.highlight);
    }

    async #showRewrite(row) {
        const pane = this.#panes.simplification;
        const rewrite = await this.#ask({ kind: 'rewrite', row });
        if (this.#steps.simplification !== row || !rewrite.before)
            return;
        pane.before.show(rewrite.before.layout, rewrite.before.marked);
        pane.after.show(rewrite.after.layout, rewrite.after.marked);
    }

    async #showPicture() {
        const picture = this.#picture;
        if (picture.shownText === this.#opened)
            return;
        picture.shownText = this.#opened;
        const layout = await this.#ask({ kind: 'picture' });
        picture.layout = layout;
        picture.status.textContent = layout.limit
            ? filled(tr(Shared.tooBig), layout.count, layout.limit)
            : layout.count === 0 ? tr(Shared.noTree) : "";
        picture.view.show(layout.limit ? {} : layout);
    }

    async #save(kind) {
        const picture = this.#picture;
        const tree = picture.view.tree;
        if (tree.count === 0)
            return;
        const name = tr(kind === 'svg' ? Shared.svgName : Shared.pngName);
        const saved = kind === 'svg'
            ? { scale: 1, blob: new Blob([svgText(tree)], { type: 'image/svg+xml' }) }
            : await pngBlob(tree);
        const link = made('a', { href: URL.createObjectURL(saved.blob), download: name });
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
        picture.status.textContent = saved.scale < 1
            ? filled(tr(Shared.savedScaled), Math.round(saved.scale * 100), name)
            : filled(tr(Shared.saved), name);
    }
}
