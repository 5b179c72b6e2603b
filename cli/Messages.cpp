#include "cli/Messages.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cwchar>
#include <cwctype>
#include <unistd.h>

namespace batch {

namespace {

// What a character of a quoted text asks of its quotes.
enum class TKind {
    Plain,        // nothing: it stands as it is
    Blank,        // quotes, which may be double quotes
    ShellSpecial, // quotes, single ones
    Apostrophe,   // quotes, and in single ones it is written '\''
    Unprintable,  // an escape outside the quotes
};

struct TChar {
    TKind Kind;
    std::size_t Size; // bytes
};

TKind AsciiKind(std::string_view text, std::size_t at, TQuoting quoting) noexcept {
    const char c = text[at];
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
        return TKind::Unprintable;
    switch (c) {
    case '\'':
        return TKind::Apostrophe;
    case ' ':
        return TKind::Blank;
    case ':':
        return quoting == TQuoting::WhenNeeded ? TKind::Blank : TKind::Plain;
    // A comment or a home folder only at the start, a brace group only alone.
    case '#':
    case '~':
        return at == 0 ? TKind::Blank : TKind::Plain;
    case '{':
    case '}':
        return text.size() == 1 ? TKind::Blank : TKind::Plain;
    case '!':
    case '"':
    case '$':
    case '&':
    case '(':
    case ')':
    case '*':
    case ';':
    case '<':
    case '=':
    case '>':
    case '?':
    case '[':
    case '\\':
    case '^':
    case '`':
    case '|':
        return TKind::ShellSpecial;
    default:
        return TKind::Plain;
    }
}

// The character at the position, a byte or a multibyte character of the locale.
TChar CharAt(std::string_view text, std::size_t at, TQuoting quoting, std::mbstate_t& state) {
    if (static_cast<unsigned char>(text[at]) < 0x80)
        return {AsciiKind(text, at, quoting), 1};
    wchar_t wide = 0;
    const std::size_t size = std::mbrtowc(&wide, text.data() + at, text.size() - at, &state);
    if (size == static_cast<std::size_t>(-1)) {
        state = std::mbstate_t{};
        return {TKind::Unprintable, 1};
    }
    // A character cut short by the end of the text.
    if (size == static_cast<std::size_t>(-2))
        return {TKind::Unprintable, text.size() - at};
    return {std::iswprint(static_cast<std::wint_t>(wide)) ? TKind::Plain : TKind::Unprintable,
            size};
}

void AppendEscape(std::string& quoted, unsigned char byte) {
    quoted += '\\';
    switch (byte) {
    case '\a':
        quoted += 'a';
        return;
    case '\b':
        quoted += 'b';
        return;
    case '\f':
        quoted += 'f';
        return;
    case '\n':
        quoted += 'n';
        return;
    case '\r':
        quoted += 'r';
        return;
    case '\t':
        quoted += 't';
        return;
    case '\v':
        quoted += 'v';
        return;
    default:
        quoted += static_cast<char>('0' + (byte >> 6));
        quoted += static_cast<char>('0' + ((byte >> 3) & 7));
        quoted += static_cast<char>('0' + (byte & 7));
    }
}

// The text in single quotes; a run of escapes closes them and stands as $'...', and a single
// quote stands as '\''.
std::string InSingleQuotes(std::string_view text, TQuoting quoting) {
    std::string quoted = "'";
    bool escaping = false;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < text.size();) {
        const TChar c = CharAt(text, at, quoting, state);
        if (c.Kind == TKind::Unprintable) {
            if (!escaping)
                quoted += "'$'";
            escaping = true;
            for (std::size_t i = 0; i < c.Size; ++i)
                AppendEscape(quoted, static_cast<unsigned char>(text[at + i]));
        } else if (c.Kind == TKind::Apostrophe) {
            quoted += R"('\'')";
            escaping = false;
        } else {
            if (escaping)
                quoted += "''";
            escaping = false;
            quoted += text.substr(at, c.Size);
        }
        at += c.Size;
    }
    quoted += '\'';
    return quoted;
}

// Standard error, written a message at a time; as long as a message fits, in one write.
class TMessageWriter {
public:
    TMessageWriter() = default;
    TMessageWriter(const TMessageWriter&) = delete;
    TMessageWriter& operator=(const TMessageWriter&) = delete;
    ~TMessageWriter() { Flush(); }

    void Write(std::string_view bytes) noexcept {
        while (!bytes.empty()) {
            if (FUsed == sizeof FBuffer)
                Flush();
            const std::size_t part = std::min(bytes.size(), sizeof FBuffer - FUsed);
            bytes.copy(FBuffer + FUsed, part);
            FUsed += part;
            bytes.remove_prefix(part);
        }
    }

private:
    void Flush() noexcept {
        std::string_view rest(FBuffer, FUsed);
        FUsed = 0;
        while (!rest.empty()) {
            const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return; // nowhere left to complain
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // The most that a pipe takes in one piece.
    char FBuffer[PIPE_BUF];
    std::size_t FUsed = 0;
};

void WriteMessage(std::initializer_list<std::string_view> parts,
                  std::string_view following) noexcept {
    TMessageWriter writer;
    writer.Write("velmora-batch: ");
    for (const std::string_view part : parts)
        writer.Write(part);
    writer.Write("\n");
    writer.Write(following);
}

} // namespace

std::string Quoted(std::string_view text, TQuoting quoting) {
    bool needsQuotes = text.empty() || quoting == TQuoting::Always;
    bool apostrophe = false;
    bool doubleQuotesFit = true;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < text.size();) {
        const TChar c = CharAt(text, at, quoting, state);
        needsQuotes = needsQuotes || c.Kind != TKind::Plain;
        apostrophe = apostrophe || c.Kind == TKind::Apostrophe;
        doubleQuotesFit =
            doubleQuotesFit && c.Kind != TKind::ShellSpecial && c.Kind != TKind::Unprintable;
        at += c.Size;
    }
    if (!needsQuotes)
        return std::string(text);
    if (apostrophe && doubleQuotesFit)
        return '"' + std::string(text) + '"';
    return InSingleQuotes(text, quoting);
}

void Complain(TOutput& answers, std::initializer_list<std::string_view> parts,
              std::string_view following) {
    try {
        answers.Flush();
    } catch (const TWriteError&) {
        WriteMessage(parts, following);
        throw;
    }
    WriteMessage(parts, following);
}

} // namespace batch
