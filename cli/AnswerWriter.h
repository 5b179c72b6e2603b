#pragma once

#include "cli/CompactOutline.h"
#include "cli/JsonStream.h"
#include "cli/Latin1.h"
#include "cli/Output.h"
#include "input/Diagnosis.h"
#include "input/Guard.h"
#include "steps/BuildSteps.h"
#include "steps/ConversionSteps.h"
#include "steps/SimplificationSteps.h"

#include <string_view>
#include <vector>

namespace batch {

// Writes answers onto the output as JSON Lines, one object a line. Every key goes out whole in
// one call, and no call allocates: when memory runs out between two keys, the answer can still
// end properly with the key error.
class TAnswerWriter {
public:
    explicit TAnswerWriter(TOutput& output);
    TAnswerWriter(const TAnswerWriter&) = delete;
    TAnswerWriter& operator=(const TAnswerWriter&) = delete;

    void Begin();
    // The bytes as a string of the characters of their codes.
    void String(std::string_view key, std::string_view bytes);
    void Bool(std::string_view key, bool value);
    // The outline as a list of [level, "character"] pairs.
    void Outline(std::string_view key, const TCompactOutline& outline);
    // One object a swallowed key: its index in the line, the key and why it was swallowed.
    void Refused(std::string_view key, const std::vector<TRefusedKey>& refused);
    // Whether the text is well formed; if not, where and why it first goes wrong.
    void Diagnosis(std::string_view key, const TDiagnosis& diagnosis);
    // One object a step: the input character ("" for the end), the characters popped, the one
    // pushed ("" for none), the part of the postfix text that the step wrote, the code of its
    // reason and, for a reason that compares, the top compared with.
    void ConversionSteps(std::string_view key, const TConversionSteps& steps);
    // One object a token that the build read: the token and the trees on the working stack
    // after it, and the operands that an operator did not find; then the end: whether a tree
    // became the result and how many were dropped.
    void BuildSteps(std::string_view key, const TBuildSteps& steps);
    // One object a rewrite: its rule and the outline index of its node.
    void SimplificationSteps(std::string_view key, const TSimplificationSteps& steps);
    // Ends the answer with the key error and the reason.
    void Fail(std::string_view reason);
    void End();

private:
    using TAllocator = rapidjson::MemoryPoolAllocator<>;

    void Key(std::string_view key);

    TJsonStream FStream;
    // The writer's stack of open objects and arrays lives here, never on the heap: an answer
    // nests three deep at most.
    alignas(std::max_align_t) char FStackMemory[512];
    TAllocator FAllocator;
    rapidjson::Writer<TJsonStream, TLatin1, rapidjson::UTF8<>, TAllocator> FWriter;
};

} // namespace batch
