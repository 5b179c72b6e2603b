/*
 * Writes a tree's drawing as one JSON object of parallel arrays, in which entry i of each belongs
 * to node i.
 */
#include "web/LayoutJson.h"

#include "core/Outline.h"
#include "steps/TreeLayout.h"

#include <cstdint>

void WriteLayout(TJsonWriter& writer, const TOutline& outline) {
    writer.StartObject();
    writer.Key("count");
    writer.Uint64(outline.Count());
    // Checked before the layout is computed, so an oversized tree costs only its count; exactly
    // 50,000 nodes are still drawn.
    if (outline.Count() > DrawnNodes) {
        writer.Key("limit");
        writer.Uint64(DrawnNodes);
        writer.EndObject();
        return;
    }
    const TTreeLayout layout(outline);
    writer.Key("x");
    writer.StartArray();
    for (std::size_t node = 0; node < layout.Count(); ++node)
        writer.Int64(layout.X(node));
    writer.EndArray();
    writer.Key("depth");
    writer.StartArray();
    for (std::size_t node = 0; node < layout.Count(); ++node)
        writer.Int(layout.Depth(node));
    writer.EndArray();
    writer.Key("parent");
    writer.StartArray();
    // The cast makes both branches signed, so -1 stays negative for a node without a parent.
    for (std::size_t node = 0; node < layout.Count(); ++node)
        writer.Int64(layout.Parent(node) == TTreeLayout::None ? -1
                                                              : std::int64_t(layout.Parent(node)));
    writer.EndArray();
    // A node's text is its one character, a byte as typed, which the page reads as Latin-1.
    writer.Key("chars");
    writer.StartArray();
    // Through unsigned char, a byte above 127 goes out as 128 to 255, not as a huge number.
    for (std::size_t node = 0; node < outline.Count(); ++node)
        writer.Uint(static_cast<unsigned char>(outline[node].Text.front()));
    writer.EndArray();
    writer.EndObject();
}

std::string LayoutJson(const TOutline& outline) {
    rapidjson::StringBuffer buffer;
    TJsonWriter writer(buffer);
    WriteLayout(writer, outline);
    // The size is passed along, so the copy doesn't depend on a terminator.
    return {buffer.GetString(), buffer.GetSize()};
}
