#pragma once

#include "cli/Output.h"

namespace batch {

// SIGINT, SIGTERM and SIGHUP ask the run to stop between two answers, so that every answer reaches
// the output whole. A second one ends the program at once, after cutting a regular output file
// back to its last whole answer. A signal ignored on the way in (nohup) stays ignored.
void CatchStopSignals(const TOutput& output) noexcept;

// The signal that asked the run to stop, or 0.
[[nodiscard]] int StopSignal() noexcept;

// Waits until the descriptor can be read: false when a stop signal came before or while
// waiting. Without a race: a signal that comes just before the wait ends it too.
[[nodiscard]] bool WaitToRead(int fd) noexcept;

// Ends the program by the signal, as its default action would; a shell shows 128 plus its number.
[[noreturn]] void EndBySignal(int signal) noexcept;

} // namespace batch
