#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run when a property fails: the fuzzer saves the input that led here, and a replay
// names it. A plain abort keeps the check alive in release builds, unlike assert.
inline void Require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property violated: %s\n", property);
    std::abort();
}
