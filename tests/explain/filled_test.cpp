/*
 * Checks that numbered placeholders in a sentence are replaced by their arguments, and that
 * Latin-1 bytes and single code points come out as UTF-8. The sentences form a table whose rows
 * run through one parameterized test, and the UTF-8 conversions are compared one by one in a plain
 * test.
 */
#include "explain/Filled.h"
#include "explain/Utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct FilledCase {
    std::string sentence;
    std::vector<std::string> args;
    std::string filled;
};

void PrintTo(const FilledCase& filled, std::ostream* out) {
    *out << '"' << filled.sentence << '"';
}

class FilledSentence : public testing::TestWithParam<FilledCase> {};

TEST_P(FilledSentence, fills_every_placeholder_in_one_pass) {
    const auto& [sentence, args, filled] = GetParam();
    // The row's arguments are counted at run time, but a braced list has a fixed length, so there
    // is a branch per length. The last branch passes exactly three: a row with four would need its
    // own.
    switch (args.size()) {
    case 0:
        EXPECT_EQ(Filled(sentence, {}), filled);
        break;
    case 1:
        EXPECT_EQ(Filled(sentence, {args[0]}), filled);
        break;
    case 2:
        EXPECT_EQ(Filled(sentence, {args[0], args[1]}), filled);
        break;
    default:
        EXPECT_EQ(Filled(sentence, {args[0], args[1], args[2]}), filled);
    }
}

// In "%%1" the first % has no digit after it and stays, then %1 becomes a. In "%12" the number is
// one digit long, so %1 is filled and the 2 stays.
const FilledCase FilledCases[] = {
    {"лист %1", {"b"}, "лист b"},
    {"%1 связывает сильнее, чем %2: %1 в стек", {"*", "+"}, "* связывает сильнее, чем +: * в стек"},
    {"на вершине %2 с тем же приоритетом, что %1",
     {"+", "-"},
     "на вершине - с тем же приоритетом, что +"},
    {"%2 и %1%3", {"a", "b", "c"}, "b и ac"},
    // What an argument brings in is not filled again, whichever placeholder it reads as.
    {"позиция %1: %2", {"%2", "x"}, "позиция %2: x"},
    {"%1 после %2", {"%1", "%1"}, "%1 после %1"},
    {"позиция %1: %2", {"7", "%1: символ вне языка"}, "позиция 7: %1: символ вне языка"},
    // The second thing is the second argument even when the first is not named.
    {"( после %2: нужен оператор", {"", "a"}, "( после a: нужен оператор"},
    // Only a digit from 1 to 9 with its argument makes a placeholder.
    {"100% и %0, %", {"x"}, "100% и %0, %"},
    {"%3 нет", {"a"}, "%3 нет"},
    {"%%1", {"a"}, "%a"},
    {"%12", {"a"}, "a2"},
    {"", {"a"}, ""},
};
INSTANTIATE_TEST_SUITE_P(Sentences, FilledSentence, testing::ValuesIn(FilledCases));

TEST(Utf8, writes_latin1_bytes_and_code_points_in_utf8) {
    EXPECT_EQ(Utf8FromLatin1("a+(b)"), "a+(b)");
    EXPECT_EQ(Utf8FromLatin1("\xe9\x7f\xff"), "é\x7fÿ");
    EXPECT_EQ(Utf8FromLatin1(std::string("\0", 1)), std::string("\0", 1));
    EXPECT_EQ(Utf8FromCodePoint(U'ж'), "ж");
    EXPECT_EQ(Utf8FromCodePoint(U'é'), "é");
    EXPECT_EQ(Utf8FromCodePoint(U'€'), "€");
    EXPECT_EQ(Utf8FromCodePoint(U'𝑥'), "𝑥");
    // Surrogates and numbers above 0x10FFFF have no UTF-8 form, so both give the replacement
    // character.
    EXPECT_EQ(Utf8FromCodePoint(0xD800), "\uFFFD");
    EXPECT_EQ(Utf8FromCodePoint(0x110000), "\uFFFD");
}

} // namespace
