/*
 * Turns the results of an answer's stages into one JSON object followed by a line end. Begin opens
 * the object, the keyed methods add members to it, and either End or Fail closes it, so exactly
 * one of these two must follow each Begin. The methods for outlines, refused keys and steps open
 * an array under their key and close it before returning, which leaves the writer back at the
 * level of the object for the next key.
 */
#include "cli/AnswerWriter.h"

namespace batch {

namespace {

// Room for the levels of an answer: the object, an outline or a list of steps, and one of its
// items.
constexpr std::size_t LevelDepth = 4;

} // namespace

// FWriter keeps pointers to the stream and the allocator, and the allocator works in FStackMemory,
// so FWriter has to stay the last of these members to be constructed.
TAnswerWriter::TAnswerWriter(TOutput& output)
    : FStream(output), FAllocator(FStackMemory, sizeof FStackMemory),
      FWriter(FStream, &FAllocator, LevelDepth) {}

void TAnswerWriter::Begin() {
    // A RapidJSON writer takes a single root value; the reset lets it start another object for the
    // next line.
    FWriter.Reset(FStream);
    FWriter.StartObject();
}

void TAnswerWriter::Key(std::string_view key) {
    FWriter.Key(key.data(), key.size());
}

void TAnswerWriter::String(std::string_view key, std::string_view bytes) {
    Key(key);
    FWriter.String(bytes.data(), bytes.size());
}

void TAnswerWriter::Bool(std::string_view key, bool value) {
    Key(key);
    FWriter.Bool(value);
}

void TAnswerWriter::Outline(std::string_view key, const TCompactOutline& outline) {
    Key(key);
    FWriter.StartArray();
    for (std::size_t i = 0; i < outline.Count(); ++i) {
        const char text = outline.Text(i);
        FWriter.StartArray();
        FWriter.Uint(outline.Level(i));
        FWriter.String(&text, 1);
        FWriter.EndArray();
    }
    FWriter.EndArray();
}

void TAnswerWriter::Refused(std::string_view key, const std::vector<TRefusedKey>& refused) {
    Key(key);
    FWriter.StartArray();
    for (const TRefusedKey& swallowed : refused) {
        FWriter.StartObject();
        Key("at");
        FWriter.Uint64(swallowed.At);
        String("key", std::string_view(&swallowed.Key, 1));
        String("code", ProblemName(swallowed.Why));
        FWriter.EndObject();
    }
    FWriter.EndArray();
}

void TAnswerWriter::Diagnosis(std::string_view key, const TDiagnosis& diagnosis) {
    Key(key);
    FWriter.StartObject();
    Bool("well_formed", diagnosis.WellFormed);
    if (!diagnosis.WellFormed) {
        Key("at");
        FWriter.Uint64(diagnosis.At);
        String("code", ProblemName(diagnosis.Code));
    }
    FWriter.EndObject();
}

void TAnswerWriter::ConversionSteps(std::string_view key, const TConversionSteps& steps) {
    Key(key);
    FWriter.StartArray();
    for (std::size_t step = 0; step < steps.Count(); ++step) {
        const char c = steps.Char(step);
        const char pushed = steps.Pushed(step);
        const TConversionSteps::TPopped popped = steps.Popped(step);
        const TConversionReason reason = steps.Reason(step);
        FWriter.StartObject();
        // The end step has no input character, so c is left unused there.
        String("char", steps.IsEnd(step) ? std::string_view() : std::string_view(&c, 1));
        String("popped", popped.Text());
        String("pushed", pushed == '\0' ? std::string_view() : std::string_view(&pushed, 1));
        String("wrote", steps.Wrote(step));
        String("why", ReasonCode(reason));
        // The key top is absent for a reason that compares nothing, and Compared is not asked for
        // such a step.
        if (ReasonCompares(reason)) {
            const char top = steps.Compared(step);
            String("top", std::string_view(&top, 1));
        }
        FWriter.EndObject();
    }
    FWriter.EndArray();
}

void TAnswerWriter::BuildSteps(std::string_view key, const TBuildSteps& steps) {
    Key(key);
    FWriter.StartArray();
    for (std::size_t row = 0; row < steps.Count(); ++row) {
        FWriter.StartObject();
        // The end row has an empty token and the totals kept and dropped in place of trees and
        // missing.
        if (steps.IsEnd(row)) {
            String("token", {});
            Bool("kept", steps.Kept());
            Key("dropped");
            FWriter.Uint64(steps.Dropped());
        } else {
            const char token = steps.Char(row);
            String("token", std::string_view(&token, 1));
            Key("trees");
            FWriter.Uint64(steps.Depth(row));
            // An operator that lacks one operand gets "missing":1; at zero the key is left out.
            if (const int missing = steps.Missing(row); missing > 0) {
                Key("missing");
                FWriter.Int(missing);
            }
        }
        FWriter.EndObject();
    }
    FWriter.EndArray();
}

void TAnswerWriter::SimplificationSteps(std::string_view key, const TSimplificationSteps& steps) {
    Key(key);
    FWriter.StartArray();
    for (std::size_t rewrite = 0; rewrite < steps.Count(); ++rewrite) {
        FWriter.StartObject();
        Key("rule");
        FWriter.Int(steps.Rule(rewrite));
        Key("at");
        FWriter.Uint64(steps.At(rewrite));
        FWriter.EndObject();
    }
    FWriter.EndArray();
}

// Closes the answer itself, so End must not follow. It needs every array and inner object closed,
// since the error goes into whatever object is open.
void TAnswerWriter::Fail(std::string_view reason) {
    String("error", reason);
    End();
}

void TAnswerWriter::End() {
    FWriter.EndObject();
    FStream.Put('\n');
}

} // namespace batch
