#pragma once

#include "cli/Output.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace batch {

// When a text from the command line is put in quotes.
enum class TQuoting {
    // A file name: only when the shell would need it quoted, or it holds a ':', which would read
    // as the end of the name in "NAME:LINE: ...".
    WhenNeeded,
    // An option or a key, always quoted, so that the message shows where it begins and ends.
    Always,
};

// The text as messages show it, the way GNU tools show names: as the shell would read it back.
// It goes into single quotes ('a b'), or into double quotes when it holds a single quote and
// nothing else that the shell treats specially ("it's"); a single quote among other special
// characters is written '\''. A byte that the locale does not print, a newline or an escape
// among them, is written as $'\n' or $'\033' outside the quotes, so that a message is one line
// and never steers the terminal.
std::string Quoted(std::string_view text, TQuoting quoting);

// Writes "velmora-batch: " and the parts as one line on standard error, and after it the text
// that follows (the usage after a wrong command line), once the answers buffered on the output
// are out, so that answers and messages sent to one file stay whole and in order. Allocates
// nothing, so that it can tell of memory that ran out. When the answers cannot be written, the
// message is still written and the TWriteError is thrown on.
void Complain(TOutput& answers, std::initializer_list<std::string_view> parts,
              std::string_view following = {});

} // namespace batch
