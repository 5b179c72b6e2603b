#include "input/Guard.h"

#include "core/CharClasses.h"

#include <vector>

namespace {

constexpr char Blank = ' ';
constexpr char Backspace = '\b';

bool AfterOperand(char last) noexcept {
    return chars::IsOperand(last) || last == ')';
}

// The key filter's rules, given the text's last non-blank character and a way to learn whether
// its brackets balance, which only a ')' asks.
template <typename Balanced> char Filter(char last, Balanced balanced, char key) noexcept {
    bool swallowed = false;
    if (key == ')')
        swallowed = balanced();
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

int DepthChange(char c) noexcept {
    return c == '(' ? 1 : c == ')' ? -1 : 0;
}

} // namespace

char LastChar(std::string_view text) noexcept {
    const std::size_t last = text.find_last_not_of(Blank);
    return last == std::string_view::npos ? Blank : text[last];
}

bool BracketsBalanced(std::string_view text) noexcept {
    long depth = 0;
    for (const char c : text) {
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
    return Filter(
        LastChar(text), [text] { return BracketsBalanced(text); }, key);
}

std::string TypeAtEnd(std::string_view keys) {
    // Reading the whole text afresh for every key, as the filter does, would make a long line of
    // keys quadratic. Keys only go on and come off the end, so the last non-blank character and
    // the bracket depth follow each key instead. A ')' gets in only while a '(' is open, so the
    // depth never falls below 0 and the brackets balance exactly when it is 0.
    std::string text;
    std::vector<std::size_t> nonBlanks; // where the text's non-blank characters stand
    long depth = 0;
    for (const char key : keys) {
        const char last = nonBlanks.empty() ? Blank : text[nonBlanks.back()];
        const char accepted = Filter(
            last, [depth] { return depth == 0; }, key);
        if (accepted == Backspace && !text.empty()) {
            if (text.back() != Blank)
                nonBlanks.pop_back();
            depth -= DepthChange(text.back());
            text.pop_back();
        } else if (accepted != Backspace && accepted != '\0') {
            if (accepted != Blank)
                nonBlanks.push_back(text.size());
            depth += DepthChange(accepted);
            text += accepted;
        }
    }
    return text;
}
