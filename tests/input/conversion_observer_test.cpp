#include "input/ConversionObserver.h"
#include "input/InfixToPostfix.h"

#include <gtest/gtest.h>

namespace {

// Writes down every call as one step a line: "-c" for a pop, "+c" for a push and [text] for a
// write, in the order of the calls, and a '|' for the end of each step.
class TLog final : public TConversionObserver {
public:
    void Popped(char c) override { Text += std::string("-") + c; }
    void Pushed(char c) override { Text += std::string("+") + c; }
    void Wrote(std::string_view text) override {
        Text += '[' + std::string(text) + ']';
        Written += text;
    }
    void StepDone() override {
        Text += '|';
        ++Steps;
    }

    std::string Text;
    std::string Written;
    std::size_t Steps = 0;
};

struct ObservedCase {
    std::string infix;
    std::string log;
};

void PrintTo(const ObservedCase& observed, std::ostream* out) {
    *out << testing::PrintToString(observed.infix);
}

class ObservedConversion : public testing::TestWithParam<ObservedCase> {};

TEST_P(ObservedConversion, reports_each_step_as_the_scan_takes_it_and_gives_the_same_text) {
    const std::string& infix = GetParam().infix;
    TLog log;
    const std::string postfix = InfixToPostfix(infix, log);
    EXPECT_EQ(log.Text, GetParam().log) << "infix: \"" << infix << '"';
    EXPECT_EQ(postfix, InfixToPostfix(infix));
    EXPECT_EQ(log.Written, postfix) << "the writes, joined, are the postfix text";
    EXPECT_EQ(log.Steps, infix.size() + 1) << "a step per character and one for the end";
}

const ObservedCase ObservedCases[] = {
    {"", "|"},
    {"a", "[a ]||"},
    {"a+b*c", "[a ]|++|[b ]|+*|[c ]|-*[*]-+[+]|"},
    {"a*b+c", "[a ]|+*|[b ]|-*[* ]++|[c ]|-+[+]|"},
    {"(a+b)*c", "+(|[a ]|++|[b ]|-+[+ ]-(|+*|[c ]|-*[*]|"},
    // A '+' writes the '*' above it and then the '+' below that.
    {"a-b*c+d", "[a ]|+-|[b ]|+*|[c ]|-*[* ]--[- ]++|[d ]|-+[+]|"},
    {"2*(x+1)-y/3", "[2 ]|+*|+(|[x ]|++|[1 ]|-+[+ ]-(|-*[* ]+-|[y ]|+/|[3 ]|-/[/]--[-]|"},
    {" a ", "|[a ]|||"},
    {"a\xe9%", "[a ]||||"},
    {"()", "+(|-(||"},
    // A ')' without its '(' takes everything and the scan goes on.
    {"a)+b", "[a ]||++|[b ]|-+[+]|"},
    {"a+b)", "[a ]|++|[b ]|-+[+ ]||"},
    // A '(' left at the end is drained like an operator.
    {"(a", "+(|[a ]|-([(]|"},
    {"a+(", "[a ]|++|+(|-([(]-+[+]|"},
};
INSTANTIATE_TEST_SUITE_P(Texts, ObservedConversion, testing::ValuesIn(ObservedCases));

} // namespace
