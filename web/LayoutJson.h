#pragma once

// A tree's tidy layout as JSON, written alike for the steps view's drawings and the practice
// drills' trees.
#include "cli/RapidJson.h"

#include <cstddef>
#include <rapidjson/stringbuffer.h>
#include <string>

class TOutline;

using TJsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Trees of more nodes are not laid out: the page draws a tree as SVG, whose every node and line
// is an element of the page, and the desktop's picture stops at this many too.
inline constexpr std::size_t DrawnNodes = 50'000;

// {"count": nodes, "x": [...], "depth": [...], "parent": [...], "chars": [...]}, x in half-units,
// the parent -1 for a top-level node and each node's character as its byte; a tree of more than
// DrawnNodes nodes only as {"count": nodes, "limit": DrawnNodes}.
void WriteLayout(TJsonWriter& writer, const TOutline& outline);

// The same as a text of its own, for answers that are not written with a writer.
std::string LayoutJson(const TOutline& outline);
