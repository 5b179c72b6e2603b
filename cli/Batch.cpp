#include "cli/Batch.h"

#include "cli/CompactOutline.h"
#include "cli/LineReader.h"
#include "cli/Messages.h"
#include "cli/SimplificationRecord.h"
#include "core/BlockArena.h"
#include "core/UTree.h"
#include "input/Guard.h"
#include "input/InfixToPostfix.h"
#include "steps/ConversionSteps.h"

#include <charconv>
#include <cstring>
#include <malloc.h>
#include <new>
#include <stdexcept>
#include <string>

namespace batch {

namespace {

// The outline and the infix text of the tree, as far as they are asked for.
void WriteTree(const TTree& tree, TKey outlineKey, TKey infixKey, const TOptions& options,
               TCompactOutline& outline, TAnswerWriter& writer) {
    if (options.Fields.Has(outlineKey)) {
        tree.Display(outline);
        writer.Outline(KeyName(outlineKey), outline);
    }
    if (options.Fields.Has(infixKey))
        writer.String(KeyName(infixKey), tree.ToInfix());
}

// Lines up to this size take a few megabytes at most; what a longer one took is given back to the
// system.
constexpr std::size_t LongLine = 64 * 1024;

// Gives back what the last line took beyond what a short line needs: the outline's memory, the
// trees' and stacks' chunks, and the pages that the C library keeps free on its heap. The next
// line then finds the memory that it would find alone, however long the lines before it were.
void GiveBack(TCompactOutline& outline, bool longLine) noexcept {
    outline.Trim();
    TBlockArena::Tree().Trim();
    TBlockArena::Stack().Trim();
    if (longLine)
        malloc_trim(0);
}

} // namespace

void WriteAnswer(std::string_view line, const TOptions& options, TCompactOutline& outline,
                 TAnswerWriter& writer) {
    const TFields& fields = options.Fields;
    if (fields.Has(TKey::Input))
        writer.String(KeyName(TKey::Input), line);
    if (!fields.HasFrom(TKey::Typed))
        return;

    std::string typed;
    std::string_view text = line;
    if (options.Mode == TMode::Typed) {
        typed = TypeAtEnd(line);
        text = typed;
    }
    if (fields.Has(TKey::Typed))
        writer.String(KeyName(TKey::Typed), text);
    if (fields.Has(TKey::Enabled))
        writer.Bool(KeyName(TKey::Enabled), ConvertEnabled(text));
    if (!fields.HasFrom(TKey::Postfix))
        return;

    // The same chain of operations as the window's convert command, then its simplify command.
    // Each text goes as soon as nothing needs it any more: on lines of megabytes they weigh.
    std::string postfix;
    if (fields.Has(TKey::ConversionSteps)) {
        // The whole record is made before its key is written, so that running out of memory
        // leaves the key out rather than cut short.
        const TConversionSteps steps(text);
        postfix = steps.Postfix();
        if (fields.Has(TKey::Postfix))
            writer.String(KeyName(TKey::Postfix), postfix);
        writer.ConversionSteps(KeyName(TKey::ConversionSteps), steps);
    } else {
        postfix = InfixToPostfix(text);
        if (fields.Has(TKey::Postfix))
            writer.String(KeyName(TKey::Postfix), postfix);
    }
    std::string().swap(typed);
    if (!fields.HasFrom(TKey::Outline))
        return;
    // A tree has a node for each character of its postfix text, and lists them all.
    if (fields.Has(TKey::Outline) || fields.Has(TKey::SimplifiedOutline))
        outline.Reserve(postfix.size());
    TTree tree;
    tree.BuildFromPostfix(postfix);
    std::string().swap(postfix);
    WriteTree(tree, TKey::Outline, TKey::Infix, options, outline, writer);
    if (fields.Has(TKey::SimplificationSteps)) {
        TSimplificationRecord steps;
        tree.Simplify(steps);
        writer.SimplificationSteps(KeyName(TKey::SimplificationSteps), steps);
    } else if (fields.HasFrom(TKey::SimplifiedOutline)) {
        tree.Simplify();
    } else {
        return;
    }
    WriteTree(tree, TKey::SimplifiedOutline, TKey::SimplifiedInfix, options, outline, writer);
}

bool AnswerLines(int fd, std::string_view name, const TOptions& options, TOutput& output) {
    TLineReader reader(fd, [&output] { output.Flush(); });
    TAnswerWriter writer(output);
    TCompactOutline outline;
    bool answeredAll = true;
    std::size_t number = 0;
    for (;;) {
        std::string_view line;
        const TLineReader::TResult result = reader.Next(line);
        if (result == TLineReader::TResult::End)
            return answeredAll;
        if (result == TLineReader::TResult::Failed) {
            Complain(output, {name, ": ", std::strerror(reader.Error())});
            return false;
        }
        ++number;
        writer.Begin();
        bool answered = result == TLineReader::TResult::Line;
        if (answered) {
            try {
                WriteAnswer(line, options, outline, writer);
            } catch (const std::bad_alloc&) {
                // Whatever the line held is released by now.
                answered = false;
            } catch (const std::length_error&) {
                // A line of 2 GiB or more is too long for the record of its conversion's steps,
                // which would take tens of gigabytes: the same as running out of memory.
                answered = false;
            }
        }
        if (answered) {
            writer.End();
        } else {
            writer.Fail("out of memory");
            char digits[24];
            const std::to_chars_result end =
                std::to_chars(std::begin(digits), std::end(digits), number);
            Complain(output, {name, ":", std::string_view(digits, end.ptr), ": out of memory"});
            answeredAll = false;
        }
        GiveBack(outline, result == TLineReader::TResult::OutOfMemory || line.size() > LongLine);
    }
}

} // namespace batch
