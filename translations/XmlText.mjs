// The text of an XML element as Qt's Linguist and Designer files write it: the five named
// entities and numeric references decoded.
const entities = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };

export function Decoded(text) {
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
        if (name.startsWith('#x'))
            return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith('#'))
            return String.fromCodePoint(parseInt(name.slice(1), 10));
        if (!(name in entities))
            throw new Error(`unknown entity ${whole}`);
        return entities[name];
    });
}
