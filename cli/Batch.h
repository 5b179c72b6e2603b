#pragma once

#include "cli/AnswerWriter.h"
#include "cli/CompactOutline.h"
#include "cli/Options.h"
#include "cli/Output.h"

#include <cstdint>
#include <string_view>

namespace batch {

// Writes the answer for one line, limited to the keys asked for, each as soon as it is known:
// the text that it gives (typed) and the keys that the filter swallowed, whether that text
// enables the convert command and is well formed, and what the convert command, the build of the
// tree and then the simplify command make of it. Only what a key asked for needs is
// computed. The outlines are listed into the given outline, which keeps its memory for the next
// listing. Throws std::bad_alloc when memory runs out; the keys written before stay whole.
void WriteAnswer(std::string_view line, const TOptions& options, TCompactOutline& outline,
                 TAnswerWriter& writer);

// Writes the whole answer to one line, or, when the line runs out of memory, an answer that ends
// with the key error; returns whether the line was answered. What the line took is given back
// after it.
bool WriteWholeAnswer(std::string_view line, const TOptions& options, TCompactOutline& outline,
                      TAnswerWriter& writer);

// Answers every line of the file descriptor, one JSON object a line, and returns whether every
// line was read and answered. A line that runs out of memory is answered with the key error and
// reported on standard error, under the given name as messages show it, and the next line is
// answered as usual; a read that fails is reported and ends the file. The output is flushed
// before every read, so that every answer is out before the program may wait, or start on a
// line that is still coming in. What a line took is given back before the next line, so that
// no answer depends on the lines before it. A stop signal ends the answers after the one being
// written, or while waiting for input. A failed write throws TWriteError.
bool AnswerLines(int fd, std::string_view name, const TOptions& options, TOutput& output);

// Answers the exercises that the generator gives for the seed and level, each as a line; an
// exercise that runs out of memory is reported as "exercise:N". Holds one exercise at a time,
// so any count runs in the same memory. A stop signal ends them after the one being written.
bool AnswerExercises(const TExercises& exercises, std::uint64_t seed, const TOptions& options,
                     TOutput& output);

} // namespace batch
