// The three drills' panels, as the practice window's tabs show them: the conversion's text with
// its current character, the record and the stack, and five moves on keys 1 to 5; the build's
// postfix text with its current token, the top trees, the stack's trees drawn, and four moves on
// keys 1 to 4; the simplification's tree as a list of numbered nodes and drawn, the rules, «Переписать» (Ctrl+Enter, or
// Enter in a list) and «Больше нечего упрощать».
import { Drill } from '../Velmora.mjs';
import { TreeView } from '../steps/tree.mjs';
import { DrillPanel, element } from './panel.mjs';
import { Texts, said } from './texts.mjs';

// A labelled value: its label, and the element that shows it.
function row(parent, id) {
    const label = element('span', { className: 'drill-label', id: `${id}-label` });
    const value = element('output', { className: 'drill-value', id });
    value.setAttribute('aria-labelledby', label.id);
    parent.append(label, value);
    return { label, value };
}

// A text with its current character marked, and the same said in words for a screen reader.
function showMarked(box, text, position) {
    const before = text.slice(0, position);
    const current = text.slice(position, position + 1);
    const mark = element('mark', { textContent: current });
    box.replaceChildren(before, ...(current ? [mark] : []), text.slice(position + 1));
    box.setAttribute('aria-description', position < text.length
        ? said(Texts.reading, position + 1, text.length, current === ' ' ? '␣' : current)
        : said(Texts.read));
}

// A drawing of a drill's tree, hidden from screen readers: the text beside it says the same.
function drawing(className) {
    return new TreeView({ class: `tree-drawing drill-tree ${className}`, 'aria-hidden': 'true' },
                        { fits: true });
}

// Move buttons on the keys 1 to n, which work anywhere in the panel but in a list.
function moveButtons(panel, captions, take) {
    const buttons = element('div', { className: 'moves' });
    const list = captions.map((caption, move) => {
        const button = element('button', { type: 'button', className: 'move' });
        button.setAttribute('aria-keyshortcuts', String(move + 1));
        button.addEventListener('click', () => take(move));
        buttons.append(button);
        return button;
    });
    panel.keyed = (event) => {
        const move = Number(event.key) - 1;
        if (event.ctrlKey || event.altKey || event.metaKey || !(move >= 0 && move < list.length) ||
            event.target.tagName === 'SELECT')
            return false;
        take(move);
        return true;
    };
    panel.body.append(buttons);
    return { captions: () => list.forEach((button, move) => {
        button.textContent = said(captions[move]);
    }), buttons: list };
}

export function conversionPanel(velmora, host, events) {
    const words = Texts.conversion;
    const panel = new DrillPanel(velmora, Drill.Conversion, host, {
        ...events,
        words: {
            refused: (why, move) => said(words.refused, said(words.moves[move]), why),
            hinted: (why, move) => said(words.hinted, said(words.moves[move]), why),
        },
        show: (state) => {
            showMarked(text.value, state.infix, state.position);
            written.value.textContent = state.written;
            stack.value.textContent = state.stack;
            moves.buttons.forEach((button) => { button.disabled = state.done; });
        },
    });
    const values = element('div', { className: 'drill-values' });
    const text = row(values, 'conversion-text');
    const written = row(values, 'conversion-written');
    const stack = row(values, 'conversion-stack');
    panel.body.append(values);
    const moves = moveButtons(panel, words.moves, (move) => panel.move(move));
    panel.captions = () => {
        text.label.textContent = said(words.text);
        written.label.textContent = said(words.written);
        stack.label.textContent = said(words.stack);
        moves.captions();
    };
    panel.opening = words.opening;
    return panel;
}

export function buildPanel(velmora, host, events) {
    const words = Texts.build;
    const panel = new DrillPanel(velmora, Drill.Build, host, {
        ...events,
        words: {
            refused: (why, move) => said(words.refused, said(words.moves[move]), why),
            hinted: (why, move) => said(words.hinted, said(words.moves[move]), why),
        },
        show: (state) => {
            showMarked(text.value, state.postfix, state.position);
            const tops = [];
            if (state.tops.length > 0)
                tops.push(said(words.top, state.tops[0]));
            if (state.tops.length > 1)
                tops.push(said(words.second, state.tops[1]));
            stack.value.textContent = state.depth === 0
                ? said(words.empty)
                : `${said(Texts.trees, state.depth)} ${tops.join('; ')}`;
            // The stack's trees side by side, the top first; the views are kept and reused.
            while (drawings.length < state.trees.length)
                drawings.push(drawing('stack-tree'));
            drawings.forEach((view, depth) => {
                view.svg.classList.toggle('stack-top', depth === 0);
                view.svg.classList.toggle('stack-second', depth === 1);
            });
            trees.replaceChildren(...drawings.slice(0, state.trees.length).map((view) => view.svg));
            state.trees.forEach((layout, depth) => drawings[depth].show(layout));
            // Which of the two top trees is the right operand is asked only after a node's move.
            moves.buttons.forEach((button, move) => {
                button.disabled = state.done;
                button.classList.toggle('choice', move >= 2 && state.choosing);
            });
        },
    });
    const values = element('div', { className: 'drill-values' });
    const text = row(values, 'build-text');
    const stack = row(values, 'build-stack');
    const trees = element('div', { className: 'stack-trees' });
    const drawings = [];
    panel.body.append(values, trees);
    const moves = moveButtons(panel, words.moves, (move) => panel.move(move));
    panel.captions = () => {
        text.label.textContent = said(words.text);
        stack.label.textContent = said(words.stack);
        moves.captions();
    };
    panel.opening = words.opening;
    return panel;
}

export function simplificationPanel(velmora, host, events) {
    const words = Texts.simplification;
    const panel = new DrillPanel(velmora, Drill.Simplification, host, {
        ...events,
        words: {
            refused: (why) => said(words.refused, why),
            hinted: (why) => said(words.hinted, why),
        },
        show: (state) => {
            const chosen = nodes.selectedIndex;
            nodes.replaceChildren(...state.nodes.map(([level, character], node) => {
                const indent = '\u00a0\u00a0'.repeat(level - 1);
                const option = element('option', { value: String(node),
                                                   textContent: `${node + 1}. ${indent}${character}` });
                option.setAttribute('aria-label', said(words.node, node + 1, character, level));
                return option;
            }));
            nodes.size = Math.min(Math.max(state.nodes.length, 2), 12);
            nodes.selectedIndex = Math.min(Math.max(chosen, 0), state.nodes.length - 1);
            if (rules.options.length === 0) {
                rules.append(...state.rules.map(([number, pattern]) =>
                    element('option', { value: String(number), textContent: `${number}: ${pattern}` })));
                rules.size = state.rules.length;
                rules.selectedIndex = 0;
            }
            rewrite.disabled = state.done;
            nothingLeft.disabled = state.done;
            layout = state.layout;
            tree.show(layout, nodes.selectedIndex, true);
        },
    });
    const values = element('div', { className: 'drill-values simplify-values' });
    const nodesLabel = element('label', { htmlFor: 'simplify-nodes', className: 'drill-label' });
    const nodes = element('select', { id: 'simplify-nodes' });
    const rulesLabel = element('label', { htmlFor: 'simplify-rules', className: 'drill-label' });
    const rules = element('select', { id: 'simplify-rules' });
    values.append(nodesLabel, nodes, rulesLabel, rules);
    // The tree drawn with the nodes' numbers of the list, the node chosen there ringed.
    const tree = drawing('simplify-tree');
    let layout = {};
    nodes.addEventListener('change', () => tree.show(layout, nodes.selectedIndex, true));
    const rewrite = element('button', { type: 'button', className: 'move' });
    rewrite.setAttribute('aria-keyshortcuts', 'Control+Enter');
    const nothingLeft = element('button', { type: 'button', className: 'move' });
    const buttons = element('div', { className: 'moves' });
    buttons.append(rewrite, nothingLeft);
    panel.body.append(values, tree.svg, buttons);
    const rewriteChosen = () =>
        panel.move(0, Math.max(nodes.selectedIndex, 0), Number(rules.value || 0));
    rewrite.addEventListener('click', rewriteChosen);
    nothingLeft.addEventListener('click', () => panel.move(-1));
    panel.keyed = (event) => {
        if (event.key !== 'Enter' || !(event.ctrlKey || event.target.tagName === 'SELECT'))
            return false;
        rewriteChosen();
        return true;
    };
    panel.captions = () => {
        nodesLabel.textContent = said(words.tree);
        rulesLabel.textContent = said(words.rule);
        rewrite.textContent = said(words.rewrite);
        rewrite.title = said(words.rewriteTip);
        nothingLeft.textContent = said(words.nothingLeft);
    };
    panel.opening = words.opening;
    return panel;
}
