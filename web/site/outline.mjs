// The outline of a tree as an ARIA tree, every item expanded: only the rows in sight are in the
// page, so a million rows scroll as smoothly as ten. A screen reader meets a tree whose items
// tell their level and their place among their siblings; the keys move as in a desktop tree.

import { onceAFrame } from './frames.mjs';

const RowHeight = 24;
const Indent = 19;
// Browsers stop growing an element at some tens of millions of pixels: a taller outline is
// scrolled through a shorter stand-in, each pixel of which stands for several rows' heights.
const MostHeight = 8_000_000;
// Past this depth a row no longer moves right; its level is written before it instead.
const MostIndented = 60;

// Where each row's parent is, its place among its siblings and their count, from the levels of
// the rows in listing order, in one pass with a stack of the open parents.
export function outlineShape(levels) {
    const count = levels.length;
    const parents = new Int32Array(count);
    const places = new Uint8Array(count);
    const children = new Uint8Array(count);
    const open = new Int32Array(count + 1);
    for (let row = 0; row < count; ++row) {
        const level = levels[row];
        const parent = level > 1 ? open[level - 1] : -1;
        parents[row] = parent;
        open[level] = row;
        if (parent >= 0)
            places[row] = ++children[parent];
        else
            places[row] = 1;
    }
    return { parents, places, children };
}

export class OutlineView {
    #element;
    #spacer;
    #layer;
    #rows = { levels: new Uint32Array(0), chars: new Uint8Array(0) };
    #shape = outlineShape(new Uint32Array(0));
    #tops = 0;
    #active = 0;
    #pool = [];
    #scheduleDraw = onceAFrame(() => this.#draw());

    constructor(element) {
        this.#element = element;
        this.#spacer = document.createElement('div');
        this.#spacer.className = 'outline-spacer';
        this.#layer = document.createElement('div');
        this.#layer.className = 'outline-layer';
        this.#spacer.append(this.#layer);
        element.append(this.#spacer);
        element.addEventListener('scroll', () => this.#scheduleDraw());
        element.addEventListener('keydown', (event) => this.#key(event));
        element.addEventListener('click', (event) => {
            const row = event.target.closest('[role="treeitem"]');
            if (row)
                this.#moveTo(Number(row.dataset.row), false);
        });
        new ResizeObserver(() => this.#scheduleDraw()).observe(element);
        this.#showRows();
    }

    get count() {
        return this.#rows.levels.length;
    }

    // The rows' levels (from 1) and characters (bytes), in listing order, and their shape as
    // outlineShape gives it.
    show({ levels, chars, shape }) {
        this.#rows = { levels, chars };
        this.#shape = shape;
        this.#active = 0;
        this.#element.scrollTop = 0;
        this.#showRows();
    }

    #showRows() {
        const empty = this.count === 0;
        // An empty tree is no tree for a screen reader: it has nothing to move through.
        if (empty) {
            this.#element.removeAttribute('role');
            this.#element.removeAttribute('tabindex');
            this.#element.removeAttribute('aria-activedescendant');
        } else {
            this.#element.setAttribute('role', 'tree');
            this.#element.tabIndex = 0;
        }
        this.#spacer.style.height = `${Math.min(this.count * RowHeight, MostHeight)}px`;
        this.#draw();
    }

    // The first row in sight and where the layer of rows stands, for the scroll position.
    #firstRow() {
        const view = this.#element.clientHeight;
        const whole = this.count * RowHeight;
        const top = this.#element.scrollTop;
        if (whole <= MostHeight)
            return { first: Math.floor(top / RowHeight), layerTop: Math.floor(top / RowHeight) * RowHeight };
        const shown = Math.max(1, Math.floor(view / RowHeight));
        const ratio = top / Math.max(1, MostHeight - view);
        const first = Math.min(this.count - shown, Math.floor(ratio * (this.count - shown)));
        return { first: Math.max(0, first), layerTop: top };
    }

    #draw() {
        const { first, layerTop } = this.#firstRow();
        const shown = Math.min(this.count - first, Math.ceil(this.#element.clientHeight / RowHeight) + 1);
        this.#layer.style.transform = `translateY(${layerTop}px)`;
        while (this.#pool.length < shown) {
            const row = document.createElement('div');
            row.setAttribute('role', 'treeitem');
            row.className = 'outline-row';
            this.#pool.push(row);
            this.#layer.append(row);
        }
        this.#pool.forEach((row, index) => {
            row.hidden = index >= shown;
            if (!row.hidden)
                this.#fill(row, first + index);
        });
        if (this.count > 0 && this.#active >= first && this.#active < first + shown)
            this.#element.setAttribute('aria-activedescendant', `outline-row-${this.#active}`);
        else
            this.#element.removeAttribute('aria-activedescendant');
    }

    #fill(element, row) {
        const level = this.#rows.levels[row];
        const character = String.fromCharCode(this.#rows.chars[row]);
        element.id = `outline-row-${row}`;
        element.dataset.row = row;
        element.setAttribute('aria-level', level);
        element.setAttribute('aria-posinset', this.#shape.places[row]);
        const parent = this.#shape.parents[row];
        element.setAttribute('aria-setsize', parent >= 0 ? this.#shape.children[parent] : 1);
        if (this.#shape.children[row] > 0)
            element.setAttribute('aria-expanded', 'true');
        else
            element.removeAttribute('aria-expanded');
        element.setAttribute('aria-selected', row === this.#active ? 'true' : 'false');
        element.style.paddingInlineStart = `${Math.min(level - 1, MostIndented) * Indent + 4}px`;
        element.textContent = level - 1 > MostIndented ? `${level}: ${character}` : character;
    }

    #rowsInView() {
        return Math.max(1, Math.floor(this.#element.clientHeight / RowHeight));
    }

    #key(event) {
        if (this.count === 0)
            return;
        const parent = this.#shape.parents[this.#active];
        const targets = {
            ArrowDown: this.#active + 1,
            ArrowUp: this.#active - 1,
            Home: 0,
            End: this.count - 1,
            PageDown: this.#active + this.#rowsInView(),
            PageUp: this.#active - this.#rowsInView(),
            ArrowRight: this.#shape.children[this.#active] > 0 ? this.#active + 1 : this.#active,
            ArrowLeft: parent >= 0 ? parent : this.#active,
        };
        if (!(event.key in targets))
            return;
        event.preventDefault();
        this.#moveTo(Math.max(0, Math.min(this.count - 1, targets[event.key])), true);
    }

    #moveTo(row, reveal) {
        this.#active = row;
        if (reveal) {
            const { first } = this.#firstRow();
            const shown = this.#rowsInView();
            if (row < first || row >= first + shown)
                this.#scrollTo(row < first ? row : row - shown + 1);
        }
        this.#draw();
    }

    // Scrolls so that the row is the first in sight.
    #scrollTo(row) {
        const whole = this.count * RowHeight;
        const view = this.#element.clientHeight;
        if (whole <= MostHeight) {
            this.#element.scrollTop = row * RowHeight;
            return;
        }
        const shown = Math.max(1, Math.floor(view / RowHeight));
        this.#element.scrollTop = (row / Math.max(1, this.count - shown)) * (MostHeight - view);
    }
}
