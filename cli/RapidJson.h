#pragma once

// RapidJSON as the companion uses it: string lengths counted in size_t, so that no text is too
// long for it. Every use of RapidJSON includes it through this header.
#define RAPIDJSON_NO_SIZETYPEDEFINE
#include <cstddef>
namespace rapidjson {
using SizeType = std::size_t;
}
#include <rapidjson/writer.h>
