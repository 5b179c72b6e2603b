#include "input/Guard.h"

#include "core/CharClasses.h"

namespace {

constexpr char Blank = ' ';
constexpr char Backspace = '\b';

bool AfterOperand(char last) noexcept {
    return chars::IsOperand(last) || last == ')';
}

TKeyDecision Accepted(char key) noexcept {
    return {key, TInputProblem::None, '\0'};
}

TKeyDecision Swallowed(TInputProblem why, char compared) noexcept {
    return {'\0', why, compared};
}

// The key filter's rules, given the text's last non-blank character and a way to learn whether
// its brackets balance, which only a ')' asks.
template <typename Balanced> TKeyDecision Decide(char last, Balanced balanced, char key) noexcept {
    if (key == ')')
        return balanced() ? Swallowed(TInputProblem::CloseUnopened, '\0') : Accepted(key);
    if (key == '(')
        return chars::IsOperand(last) ? Swallowed(TInputProblem::OpenWithoutOperator, last)
                                      : Accepted(key);
    if (chars::IsOperator(key)) {
        if (last == Blank)
            return Swallowed(TInputProblem::OperatorAtStart, last);
        if (last == '(' || chars::IsOperator(last))
            return Swallowed(TInputProblem::OperatorWithoutOperand, last);
        return Accepted(key);
    }
    if (chars::IsOperand(key))
        return AfterOperand(last) ? Swallowed(TInputProblem::OperandWithoutOperator, last)
                                  : Accepted(key);
    if (key == Backspace || key == Blank)
        return Accepted(key);
    return Swallowed(TInputProblem::ForeignChar, '\0');
}

int DepthChange(char c) noexcept {
    return c == '(' ? 1 : c == ')' ? -1 : 0;
}

// The bracket count of a text, read from the start: where a ')' first closes no bracket, if one
// does (the count stops there), and how many brackets are open at the end otherwise.
struct TBracketCount {
    std::size_t Unopened = std::string_view::npos;
    std::size_t Open = 0;
};

TBracketCount CountBrackets(std::string_view text) noexcept {
    TBracketCount count;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++count.Open;
        } else if (text[i] == ')') {
            if (count.Open == 0) {
                count.Unopened = i;
                return count;
            }
            --count.Open;
        }
    }
    return count;
}

// The innermost '(' left open in a text whose every ')' closes a bracket and that leaves some
// open: read from the end, the first '(' that no ')' after it closes.
std::size_t InnermostOpen(std::string_view text) noexcept {
    std::size_t closes = 0;
    std::size_t i = text.size();
    while (i-- > 0) {
        if (text[i] == ')')
            ++closes;
        else if (text[i] == '(' && closes-- == 0)
            return i;
    }
    return text.size();
}

template <typename Refuse> std::string Type(std::string_view keys, Refuse refuse) {
    // Reading the whole text afresh for every key, as the filter does, would make a long line of
    // keys quadratic. Keys only go on and come off the end, so the last non-blank character and
    // the bracket depth follow each key instead. A ')' gets in only while a '(' is open, so the
    // depth never falls below 0 and the brackets balance exactly when it is 0.
    std::string text;
    std::vector<std::size_t> nonBlanks; // where the text's non-blank characters stand
    long depth = 0;
    for (std::size_t at = 0; at < keys.size(); ++at) {
        const char key = keys[at];
        const char last = nonBlanks.empty() ? Blank : text[nonBlanks.back()];
        const TKeyDecision decision = Decide(
            last, [depth] { return depth == 0; }, key);
        if (decision.Key == '\0') {
            refuse(TRefusedKey{at, key, decision.Why, decision.Compared});
        } else if (decision.Key == Backspace) {
            if (text.empty())
                continue;
            if (text.back() != Blank)
                nonBlanks.pop_back();
            depth -= DepthChange(text.back());
            text.pop_back();
        } else {
            if (decision.Key != Blank)
                nonBlanks.push_back(text.size());
            depth += DepthChange(decision.Key);
            text += decision.Key;
        }
    }
    return text;
}

} // namespace

char LastChar(std::string_view text) noexcept {
    const std::size_t last = text.find_last_not_of(Blank);
    return last == std::string_view::npos ? Blank : text[last];
}

bool BracketsBalanced(std::string_view text) noexcept {
    const TBracketCount count = CountBrackets(text);
    return count.Unopened == std::string_view::npos && count.Open == 0;
}

TConvertBlock ConvertBlocker(std::string_view text) noexcept {
    if (text.empty())
        return {TInputProblem::EmptyText, 0};
    const std::size_t last = text.find_last_not_of(Blank);
    if (last == std::string_view::npos)
        return {TInputProblem::BlanksOnly, text.size()};
    if (chars::IsOperator(text[last]))
        return {TInputProblem::EndsInOperator, last};
    const TBracketCount count = CountBrackets(text);
    if (count.Unopened != std::string_view::npos)
        return {TInputProblem::CloseUnopened, count.Unopened};
    if (count.Open > 0)
        return {TInputProblem::UnclosedBracket, InnermostOpen(text)};
    return {};
}

bool ConvertEnabled(std::string_view text) noexcept {
    return ConvertBlocker(text).Why == TInputProblem::None;
}

TKeyDecision DecideKey(std::string_view text, char key) noexcept {
    return Decide(
        LastChar(text), [text] { return BracketsBalanced(text); }, key);
}

char FilterKey(std::string_view text, char key) noexcept {
    return DecideKey(text, key).Key;
}

std::string TypeAtEnd(std::string_view keys) {
    return Type(keys, [](const TRefusedKey&) {});
}

std::string TypeAtEnd(std::string_view keys, std::vector<TRefusedKey>& refused) {
    return Type(keys, [&refused](const TRefusedKey& key) { refused.push_back(key); });
}
