/*
 * Judges from the input text alone which typed characters may extend it and when it can be
 * converted. FilterKey and ConvertEnabled both go by the last non-blank character and the bracket
 * depth, and TypeAtEnd runs FilterKey over a whole string. No state is kept between calls.
 */
#include "Guard.h"

#include "CharClasses.h"

namespace {

constexpr char Blank = ' ';
constexpr char Backspace = '\b';

bool AfterOperand(char last) noexcept {
    return chars::IsOperand(last) || last == ')';
}

} // namespace

char LastChar(std::string_view text) noexcept {
    const std::size_t last = text.find_last_not_of(Blank);
    // Blank here means no character yet, which bars an operator as the first key.
    return last == std::string_view::npos ? Blank : text[last];
}

bool BracketsBalanced(std::string_view text) noexcept {
    long depth = 0;
    for (const char c : text) {
        // The early exit rejects ")(", whose depth falls to -1 though it would end at 0.
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth < 0)
            return false;
    }
    return depth == 0;
}

bool ConvertEnabled(std::string_view text) noexcept {
    const char last = LastChar(text);
    return !text.empty() && !chars::IsOperator(last) && last != Blank && BracketsBalanced(text);
}

char FilterKey(std::string_view text, char key) noexcept {
    const char last = LastChar(text);
    bool swallowed = false;
    if (key == ')')
        swallowed = BracketsBalanced(text);
    else if (key == '(')
        swallowed = chars::IsOperand(last);
    else if (chars::IsOperator(key))
        swallowed = last == '(' || chars::IsOperator(last) || last == Blank;
    else if (chars::IsOperand(key))
        swallowed = AfterOperand(last);
    else
        swallowed = key != Backspace && key != Blank;
    return swallowed ? '\0' : key;
}

std::string TypeAtEnd(std::string_view keys) {
    std::string text;
    for (const char key : keys) {
        // Each key is judged against what was accepted before it, so the second bracket of "))"
        // after "(" is swallowed.
        const char accepted = FilterKey(text, key);
        if (accepted == Backspace) {
            if (!text.empty())
                text.pop_back();
        } else if (accepted != '\0') {
            text += accepted;
        }
    }
    return text;
}
