#include "cli/AnswerWriter.h"

namespace batch {

namespace {

// Room for the levels of an answer: the object, an outline and one of its pairs.
constexpr std::size_t LevelDepth = 4;

} // namespace

TAnswerWriter::TAnswerWriter(TOutput& output)
    : FStream(output), FAllocator(FStackMemory, sizeof FStackMemory),
      FWriter(FStream, &FAllocator, LevelDepth) {}

void TAnswerWriter::Begin() {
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

void TAnswerWriter::Fail(std::string_view reason) {
    String("error", reason);
    End();
}

void TAnswerWriter::End() {
    FWriter.EndObject();
    FStream.Put('\n');
}

} // namespace batch
