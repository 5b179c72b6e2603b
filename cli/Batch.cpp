#include "cli/Batch.h"

#include "cli/CompactOutline.h"
#include "cli/ExceptionReserve.h"
#include "cli/LineReader.h"
#include "cli/Messages.h"
#include "cli/StopSignals.h"
#include "core/BlockArena.h"
#include "core/UTree.h"
#include "input/Diagnosis.h"
#include "input/Guard.h"
#include "input/InfixToPostfix.h"
#include "practice/ExerciseGenerator.h"
#include "steps/BuildSteps.h"
#include "steps/ConversionSteps.h"
#include "steps/SimplificationSteps.h"

#include <charconv>
#include <cstring>
#include <malloc.h>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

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

// The reason of an answer that did not fit in memory.
constexpr std::string_view OutOfMemory = "out of memory";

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
#ifdef __GLIBC__
    if (longLine)
        malloc_trim(0);
#else
    // WebAssembly's memory never shrinks: what is freed stays for the next line.
    static_cast<void>(longLine);
#endif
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
        std::vector<TRefusedKey> refused;
        typed = fields.Has(TKey::Refused) ? TypeAtEnd(line, refused) : TypeAtEnd(line);
        if (fields.Has(TKey::Typed))
            writer.String(KeyName(TKey::Typed), typed);
        if (fields.Has(TKey::Refused))
            writer.Refused(KeyName(TKey::Refused), refused);
        text = typed;
    }
    if (fields.Has(TKey::Enabled))
        writer.Bool(KeyName(TKey::Enabled), ConvertEnabled(text));
    if (fields.Has(TKey::Diagnosis))
        writer.Diagnosis(KeyName(TKey::Diagnosis), Diagnose(text));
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
    if (!fields.HasFrom(TKey::BuildSteps))
        return;
    TTree tree;
    if (fields.Has(TKey::BuildSteps)) {
        TBuildSteps steps;
        steps.Reserve(postfix);
        tree.BuildFromPostfix(postfix, steps);
        writer.BuildSteps(KeyName(TKey::BuildSteps), steps);
    } else {
        tree.BuildFromPostfix(postfix);
    }
    if (!fields.HasFrom(TKey::Outline))
        return;
    // A tree has a node for each character of its postfix text, and lists them all.
    if (fields.Has(TKey::Outline) || fields.Has(TKey::SimplifiedOutline))
        outline.Reserve(postfix.size());
    std::string().swap(postfix);
    WriteTree(tree, TKey::Outline, TKey::Infix, options, outline, writer);
    if (fields.Has(TKey::SimplificationSteps)) {
        // The answer gives each rewrite's rule and place, not the texts that the window shows.
        TSimplificationSteps steps(TSimplificationSteps::TTexts::Omitted);
        tree.Simplify(steps);
        writer.SimplificationSteps(KeyName(TKey::SimplificationSteps), steps);
    } else if (fields.HasFrom(TKey::SimplifiedOutline)) {
        tree.Simplify();
    } else {
        return;
    }
    WriteTree(tree, TKey::SimplifiedOutline, TKey::SimplifiedInfix, options, outline, writer);
}

bool WriteWholeAnswer(std::string_view line, const TOptions& options, TCompactOutline& outline,
                      TAnswerWriter& writer) {
    // The last line's failure may have used the reserve that lets the next one fail cleanly.
    RenewExceptionReserve();
    writer.Begin();
    bool answered = true;
    try {
        WriteAnswer(line, options, outline, writer);
    } catch (const std::bad_alloc&) {
        // Whatever the line held is released by now.
        answered = false;
    } catch (const std::length_error&) {
        // The records of the steps count in 32 bits: a line of 2 GiB or more, which would take
        // tens of gigabytes for them, does not fit in them.
        answered = false;
    }
    if (answered)
        writer.End();
    else
        writer.Fail(OutOfMemory);
    GiveBack(outline, line.size() > LongLine);
    return answered;
}

namespace {

// Answers one line, or its lack when it did not fit in memory to be read, and returns whether it
// was answered. A line that runs out of memory is answered with the key error and reported as
// line `number` of `name`; what it took is given back either way.
bool AnswerLine(std::string_view line, bool fits, std::string_view name, std::size_t number,
                const TOptions& options, TCompactOutline& outline, TAnswerWriter& writer,
                TOutput& output) {
    bool answered = false;
    if (fits) {
        answered = WriteWholeAnswer(line, options, outline, writer);
    } else {
        RenewExceptionReserve();
        writer.Begin();
        writer.Fail(OutOfMemory);
        GiveBack(outline, true);
    }
    if (!answered) {
        char digits[24];
        const std::to_chars_result end =
            std::to_chars(std::begin(digits), std::end(digits), number);
        Complain(output, {name, ":", std::string_view(digits, std::size_t(end.ptr - digits)), ": ",
                          OutOfMemory});
    }
    return answered;
}

} // namespace

bool AnswerLines(int fd, std::string_view name, const TOptions& options, TOutput& output) {
    TLineReader reader(fd, [&output] { output.Flush(); });
    TAnswerWriter writer(output);
    TCompactOutline outline;
    bool answeredAll = true;
    std::size_t number = 0;
    while (StopSignal() == 0) {
        std::string_view line;
        const TLineReader::TResult result = reader.Next(line);
        if (result == TLineReader::TResult::End || result == TLineReader::TResult::Stopped)
            return answeredAll;
        if (result == TLineReader::TResult::Failed) {
            Complain(output, {name, ": ", std::strerror(reader.Error())});
            return false;
        }
        answeredAll = AnswerLine(line, result == TLineReader::TResult::Line, name, ++number,
                                 options, outline, writer, output) &&
                      answeredAll;
    }
    return answeredAll;
}

bool AnswerExercises(const TExercises& exercises, std::uint64_t seed, const TOptions& options,
                     TOutput& output) {
    TExerciseGenerator generator(seed, exercises.Level);
    TAnswerWriter writer(output);
    TCompactOutline outline;
    bool answeredAll = true;
    for (std::uint64_t number = 0; number < exercises.Count && StopSignal() == 0;) {
        const std::string exercise = generator.Next();
        answeredAll =
            AnswerLine(exercise, true, "exercise", ++number, options, outline, writer, output) &&
            answeredAll;
    }
    return answeredAll;
}

} // namespace batch
