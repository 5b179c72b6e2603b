// A table of steps as an ARIA grid with one row selected, the current step: only the rows in
// sight are in the page, and their cells are asked of the Worker a block at a time when they come
// into sight, so that a table of a million rows scrolls as smoothly as one of ten. Rows are of one
// height, which the table is given: a cell wraps within it (the style says which) and is cut at
// its end past it; the current step's cells are shown whole beside the table.

import { onceAFrame } from '../frames.mjs';

// The height of the titles' row, of a line of a cell, and what a row adds to its lines (its
// padding and its border, as style.css gives them).
const HeaderHeight = 28;
const LineHeight = 20;
const RowFrame = 9;
// Rows asked for at once.
const Block = 64;
// Browsers stop growing an element at some tens of millions of pixels: a taller table is scrolled
// through a shorter stand-in, each pixel of which stands for several rows.
const MostHeight = 8_000_000;

export class StepsGrid {
    #element;
    #header;
    #spacer;
    #layer;
    #pool = [];
    #count = 0;
    #titles = [];
    #blocks = new Map();
    #asked = new Map();
    #fetch;
    #active = -1;
    #scheduleDraw = onceAFrame(() => this.#draw());
    #prefix;
    #rowHeight;

    #wrapping;

    // `fetch(first, count)` gives a promise of the rows' cells; `pick(row)` is called when a row
    // is clicked; the cells of the columns in `wrapping` wrap in as many `lines`, the others
    // take one.
    constructor(element, { fetch, pick, prefix, lines, wrapping }) {
        this.#element = element;
        this.#rowHeight = lines * LineHeight + RowFrame;
        this.#wrapping = wrapping;
        element.style.setProperty('--row-height', `${this.#rowHeight}px`);
        element.style.setProperty('--lines', lines);
        this.#fetch = fetch;
        this.#prefix = prefix;
        element.setAttribute('role', 'grid');
        element.setAttribute('aria-readonly', 'true');
        element.tabIndex = 0;
        this.#header = document.createElement('div');
        this.#header.className = 'grid-header';
        this.#header.setAttribute('role', 'rowgroup');
        this.#spacer = document.createElement('div');
        this.#spacer.className = 'grid-spacer';
        this.#layer = document.createElement('div');
        this.#layer.className = 'grid-layer';
        this.#layer.setAttribute('role', 'rowgroup');
        this.#spacer.append(this.#layer);
        element.append(this.#header, this.#spacer);
        element.addEventListener('scroll', () => this.#scheduleDraw());
        element.addEventListener('click', (event) => {
            const row = event.target.closest('[data-row]');
            if (row)
                pick(Number(row.dataset.row));
        });
        new ResizeObserver(() => this.#scheduleDraw()).observe(element);
    }

    get element() {
        return this.#element;
    }

    get count() {
        return this.#count;
    }

    get rowsInView() {
        return Math.max(1, Math.floor((this.#element.clientHeight - HeaderHeight) / this.#rowHeight));
    }

    // A new table: its row count and titles; the cells are asked for as they come into sight.
    reset(count, titles) {
        this.#count = count;
        this.#blocks.clear();
        this.#asked.clear();
        this.#active = Math.min(this.#active, count - 1);
        this.#element.scrollTop = 0;
        this.setTitles(titles);
    }

    // The titles and cells in another language: the cells are asked for again.
    setTitles(titles) {
        this.#titles = titles;
        this.#blocks.clear();
        this.#asked.clear();
        this.#element.setAttribute('aria-rowcount', this.#count + 1);
        this.#element.setAttribute('aria-colcount', titles.length);
        this.#element.style.setProperty('--columns', titles.length);
        const header = document.createElement('div');
        header.setAttribute('role', 'row');
        header.setAttribute('aria-rowindex', 1);
        header.className = 'grid-row grid-titles';
        for (const title of titles) {
            const cell = document.createElement('div');
            cell.setAttribute('role', 'columnheader');
            cell.textContent = title;
            header.append(cell);
        }
        this.#header.replaceChildren(header);
        this.#spacer.style.height = `${Math.min(this.#count * this.#rowHeight, MostHeight)}px`;
        this.#draw();
    }

    // The row's cells when they are at hand, else null.
    cells(row) {
        return this.#blocks.get(Math.floor(row / Block))?.[row % Block] ?? null;
    }

    // Selects the row and scrolls it into sight.
    select(row) {
        this.#active = row;
        const { first } = this.#firstRow();
        const shown = this.rowsInView;
        if (row >= 0 && (row < first || row >= first + shown))
            this.#scrollTo(row < first ? row : row - shown + 1);
        this.#draw();
    }

    // The cells of the row, once they are at hand.
    async cellsOf(row) {
        const block = Math.floor(row / Block);
        if (!this.#blocks.has(block))
            await this.#ask(block);
        return this.cells(row);
    }

    #ask(block) {
        if (this.#asked.has(block))
            return this.#asked.get(block);
        const titles = this.#titles;
        const asking = this.#fetch(block * Block, Block).then((rows) => {
            // Rows asked for before a reset or in another language are not kept.
            if (this.#titles === titles && this.#asked.get(block) === asking) {
                this.#blocks.set(block, rows);
                this.#scheduleDraw();
            }
        });
        this.#asked.set(block, asking);
        return asking;
    }

    #firstRow() {
        const view = Math.max(0, this.#element.clientHeight - HeaderHeight);
        const top = this.#element.scrollTop;
        if (this.#count * this.#rowHeight <= MostHeight)
            return { first: Math.floor(top / this.#rowHeight), layerTop: Math.floor(top / this.#rowHeight) * this.#rowHeight };
        const shown = Math.max(1, Math.floor(view / this.#rowHeight));
        const ratio = top / Math.max(1, MostHeight - view);
        const first = Math.min(this.#count - shown, Math.floor(ratio * (this.#count - shown)));
        return { first: Math.max(0, first), layerTop: top };
    }

    #scrollTo(row) {
        const view = Math.max(0, this.#element.clientHeight - HeaderHeight);
        if (this.#count * this.#rowHeight <= MostHeight) {
            this.#element.scrollTop = row * this.#rowHeight;
            return;
        }
        const shown = Math.max(1, Math.floor(view / this.#rowHeight));
        this.#element.scrollTop = (row / Math.max(1, this.#count - shown)) * (MostHeight - view);
    }

    #draw() {
        const { first, layerTop } = this.#firstRow();
        const shown = Math.max(0, Math.min(this.#count - first, this.rowsInView + 2));
        this.#layer.style.transform = `translateY(${layerTop}px)`;
        while (this.#pool.length < shown) {
            const row = document.createElement('div');
            row.setAttribute('role', 'row');
            row.className = 'grid-row';
            this.#pool.push(row);
            this.#layer.append(row);
        }
        for (let block = Math.floor(first / Block); block * Block < first + shown; ++block)
            this.#ask(block);
        this.#pool.forEach((row, index) => {
            row.hidden = index >= shown;
            if (!row.hidden)
                this.#fill(row, first + index);
        });
        if (this.#active >= first && this.#active < first + shown)
            this.#element.setAttribute('aria-activedescendant', `${this.#prefix}-${this.#active}`);
        else
            this.#element.removeAttribute('aria-activedescendant');
    }

    #fill(element, row) {
        element.id = `${this.#prefix}-${row}`;
        element.dataset.row = row;
        element.setAttribute('aria-rowindex', row + 2);
        element.setAttribute('aria-selected', row === this.#active ? 'true' : 'false');
        const cells = this.cells(row);
        while (element.children.length < this.#titles.length) {
            const cell = document.createElement('div');
            cell.setAttribute('role', 'gridcell');
            cell.classList.toggle('wraps', this.#wrapping.includes(element.children.length));
            element.append(cell);
        }
        while (element.children.length > this.#titles.length)
            element.lastChild.remove();
        [...element.children].forEach((cell, column) => {
            cell.textContent = cells?.[column] ?? "";
        });
    }
}
