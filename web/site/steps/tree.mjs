// A tree drawn as SVG from the module's tidy layout: a circle with its character for each node,
// a line to its parent. A big tree is drawn by what is in sight, the levels nearest the root
// first, up to a number of nodes that the page draws without a pause; the view can be fitted,
// zoomed about a point and moved, and the whole tree saved as SVG or PNG.

import { onceAFrame } from '../frames.mjs';

const Svg = 'http://www.w3.org/2000/svg';
// A unit of the layout's x (two half-units) and a level, in pixels at natural size.
const Unit = 36;
const Level = 56;
const Radius = 14;
const Margin = 24;
// Nodes drawn at most at once; the others in sight are left for a closer view.
const MostDrawn = 3000;
// Pixels of a saved PNG at most, which browsers' canvases all allow.
const MostPixels = 16_000_000;

// The layout's nodes in pixels, and their order by level, for drawing the top levels first.
export function placed(layout) {
    const count = layout.x?.length ?? 0;
    const xs = new Float64Array(count);
    const ys = new Float64Array(count);
    let levels = 0;
    for (let node = 0; node < count; ++node) {
        xs[node] = Margin + (layout.x[node] / 2) * Unit;
        ys[node] = Margin + layout.depth[node] * Level;
        levels = Math.max(levels, layout.depth[node] + 1);
    }
    const byLevel = Array.from({ length: count }, (_, node) => node)
        .sort((a, b) => layout.depth[a] - layout.depth[b] || a - b);
    const width = count ? xs.reduce((most, x) => Math.max(most, x), 0) + Margin : 0;
    const height = count ? Margin * 2 + (levels - 1) * Level : 0;
    return { count, xs, ys, byLevel, width, height, parent: layout.parent, chars: layout.chars };
}

function element(name, attributes) {
    const made = document.createElementNS(Svg, name);
    for (const [key, value] of Object.entries(attributes))
        made.setAttribute(key, value);
    return made;
}

export class TreeView {
    #svg;
    #tree = placed({});
    #marked = -1;
    #numbered = false;
    // The part of the drawing in sight: its left, top and scale (pixels of the page per pixel of
    // the drawing).
    #view = { x: 0, y: 0, scale: 1 };
    #scheduleDraw = onceAFrame(() => this.#draw());

    // A view of its own SVG element, with these attributes. A view that `fits` shows its whole
    // tree at every size, as a drill's tree that is not zoomed is shown once its panel appears.
    constructor(attributes, { fits = false } = {}) {
        this.#svg = element('svg', attributes);
        new ResizeObserver(() => (fits ? this.fit() : this.#scheduleDraw())).observe(this.#svg);
    }

    get svg() {
        return this.#svg;
    }

    get tree() {
        return this.#tree;
    }

    get scale() {
        return this.#view.scale;
    }

    // A new tree, fitted to the view; `marked` is the node to be shown marked, -1 for none, and
    // `numbered` draws each node's number from 1 beside it, for a view that names nodes by them.
    show(layout, marked = -1, numbered = false) {
        this.#tree = placed(layout);
        this.#marked = marked;
        this.#numbered = numbered;
        this.fit();
    }

    fit() {
        const { width, height } = this.#box();
        const tree = this.#tree;
        const scale = tree.count ? Math.min(1, width / tree.width, height / tree.height) : 1;
        this.#view = { x: (tree.width - width / scale) / 2, y: 0, scale };
        this.#scheduleDraw();
    }

    // Zooms by the factor about a point of the view (pixels from its top left), or its centre.
    zoom(factor, at = null) {
        const { width, height } = this.#box();
        const point = at ?? { x: width / 2, y: height / 2 };
        const view = this.#view;
        const scale = Math.min(8, Math.max(0.01, view.scale * factor));
        const fixedX = view.x + point.x / view.scale;
        const fixedY = view.y + point.y / view.scale;
        this.#view = { x: fixedX - point.x / scale, y: fixedY - point.y / scale, scale };
        this.#scheduleDraw();
    }

    natural() {
        this.zoom(1 / this.#view.scale);
    }

    // Moves the view by pixels of the page.
    move(dx, dy) {
        this.#view = { ...this.#view, x: this.#view.x + dx / this.#view.scale,
                       y: this.#view.y + dy / this.#view.scale };
        this.#scheduleDraw();
    }

    #box() {
        const box = this.#svg.getBoundingClientRect();
        return { width: Math.max(1, box.width), height: Math.max(1, box.height) };
    }

    #draw() {
        const { width, height } = this.#box();
        const { x, y, scale } = this.#view;
        const right = x + width / scale;
        const bottom = y + height / scale;
        this.#svg.setAttribute('viewBox', `${x} ${y} ${width / scale} ${height / scale}`);
        const tree = this.#tree;
        const inSight = (node) => tree.xs[node] >= x - Radius && tree.xs[node] <= right + Radius &&
            tree.ys[node] >= y - Radius && tree.ys[node] <= bottom + Radius;
        const drawn = [];
        for (const node of tree.byLevel) {
            if (drawn.length >= MostDrawn)
                break;
            if (inSight(node) || (tree.parent[node] >= 0 && inSight(tree.parent[node])))
                drawn.push(node);
        }
        const edges = element('g', { class: 'tree-edges' });
        const nodes = element('g', { class: 'tree-nodes' });
        for (const node of drawn) {
            const parent = tree.parent[node];
            if (parent >= 0)
                edges.append(element('line', { x1: tree.xs[parent], y1: tree.ys[parent],
                                               x2: tree.xs[node], y2: tree.ys[node] }));
            const group = element('g', node === this.#marked ? { class: 'marked' } : {});
            group.append(element('circle', { cx: tree.xs[node], cy: tree.ys[node], r: Radius }));
            const label = element('text', { x: tree.xs[node], y: tree.ys[node] });
            label.textContent = String.fromCharCode(tree.chars[node]);
            group.append(label);
            if (this.#numbered) {
                const number = element('text', { x: tree.xs[node] + Radius, y: tree.ys[node] - Radius,
                                                 class: 'tree-number' });
                number.textContent = String(node + 1);
                group.append(number);
            }
            nodes.append(group);
        }
        this.#svg.replaceChildren(edges, nodes);
    }
}

// The whole tree as an SVG file's text, in the light theme's colours, which a file keeps.
export function svgText(tree) {
    const escaped = (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;' })[c] ?? c;
    const parts = [`<svg xmlns="${Svg}" width="${tree.width}" height="${tree.height}" ` +
                   `viewBox="0 0 ${tree.width} ${tree.height}" font-family="DejaVu Sans, sans-serif" ` +
                   `font-size="16" text-anchor="middle" dominant-baseline="central">`,
                   `<rect width="100%" height="100%" fill="#ffffff"/><g stroke="#1a1a1a">`];
    for (let node = 0; node < tree.count; ++node) {
        const parent = tree.parent[node];
        if (parent >= 0)
            parts.push(`<line x1="${tree.xs[parent]}" y1="${tree.ys[parent]}" x2="${tree.xs[node]}" y2="${tree.ys[node]}"/>`);
    }
    parts.push('</g>');
    for (let node = 0; node < tree.count; ++node)
        parts.push(`<circle cx="${tree.xs[node]}" cy="${tree.ys[node]}" r="${Radius}" fill="#ffffff" stroke="#1a1a1a"/>` +
                   `<text x="${tree.xs[node]}" y="${tree.ys[node]}">${escaped(String.fromCharCode(tree.chars[node]))}</text>`);
    parts.push('</svg>');
    return parts.join('\n');
}

// The whole tree as a PNG, at natural size or smaller as a canvas allows; its scale and blob.
export async function pngBlob(tree) {
    const scale = Math.min(1, Math.sqrt(MostPixels / Math.max(1, tree.width * tree.height)));
    const canvas = document.createElement('canvas');
    canvas.width = Math.max(1, Math.ceil(tree.width * scale));
    canvas.height = Math.max(1, Math.ceil(tree.height * scale));
    const context = canvas.getContext('2d');
    context.scale(scale, scale);
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, tree.width, tree.height);
    context.strokeStyle = '#1a1a1a';
    context.beginPath();
    for (let node = 0; node < tree.count; ++node) {
        const parent = tree.parent[node];
        if (parent >= 0) {
            context.moveTo(tree.xs[parent], tree.ys[parent]);
            context.lineTo(tree.xs[node], tree.ys[node]);
        }
    }
    context.stroke();
    context.font = '16px "DejaVu Sans", sans-serif';
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    for (let node = 0; node < tree.count; ++node) {
        context.beginPath();
        context.arc(tree.xs[node], tree.ys[node], Radius, 0, 2 * Math.PI);
        context.fillStyle = '#ffffff';
        context.fill();
        context.stroke();
        context.fillStyle = '#1a1a1a';
        context.fillText(String.fromCharCode(tree.chars[node]), tree.xs[node], tree.ys[node]);
    }
    return { scale, blob: await new Promise((resolve) => canvas.toBlob(resolve, 'image/png')) };
}
