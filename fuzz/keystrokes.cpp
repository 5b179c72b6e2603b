// Any bytes as keys typed one after another at the end of the input box, backspace included:
// what the guard lets through must be a well-formed expression or carry one of the known
// defects whenever it enables the convert command.
#include "core/CharClasses.h"
#include "fuzz/InfixForm.h"
#include "fuzz/Require.h"
#include "input/Guard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Keys typed one at a time into a box whose whole text the filter reads before every key, as
// the window does. Quadratic, so only short sequences are held against it.
constexpr std::size_t KeysReplayedOneByOne = 4096;

std::string TypeOneByOne(std::string_view keys) {
    std::string text;
    for (const char key : keys) {
        const char accepted = FilterKey(text, key);
        if (accepted == '\b' && !text.empty())
            text.pop_back();
        else if (accepted != '\b' && accepted != '\0')
            text += accepted;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view keys(reinterpret_cast<const char*>(data), size);
    const std::string text = TypeAtEnd(keys);
    Require(keys.size() > KeysReplayedOneByOne || text == TypeOneByOne(keys),
            "typing a line of keys leaves what the filter leaves key by key");

    Require(std::ranges::all_of(text,
                                [](char c) {
                                    return chars::IsOperand(c) || chars::IsOperator(c) ||
                                           c == '(' || c == ')' || c == ' ';
                                }),
            "only operands, operators, brackets and blanks can be typed");
    long depth = 0;
    for (const char c : text) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        Require(depth >= 0, "no typed text closes a bracket that was never opened");
    }
    Require(!ConvertEnabled(text) || infix_form::IsWellFormed(text) ||
                infix_form::HasGuardDefect(text),
            "a text typed at the end that enables convert is well formed or has a known defect");
    if (infix_form::IsWellFormed(keys)) {
        Require(text == keys, "every well-formed expression can be typed at the end");
        Require(ConvertEnabled(text), "a well-formed expression enables the convert command");
    }
    return 0;
}
