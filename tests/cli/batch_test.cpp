/*
 * Runs the batch companion's parts inside the test process and compares the JSON lines they write
 * with expected text, byte for byte. Most tests go through Answers, which parses an argument list,
 * feeds an in-memory file to AnswerLines, flushes the output and reads it back. The rest call the
 * option parser, the exercise answers, the message quoting and the buffered output directly, or
 * hold the manual page against the tables in the code. Test data sits in arrays of small structs,
 * whose field order matters because the rows and the loops over them unpack by position.
 */
#include "cli/Batch.h"
#include "cli/Messages.h"
#include "core/SimplificationRules.h"
#include "fuzz/MemoryFile.h"
#include "practice/ExerciseGenerator.h"

#include <cerrno>
#include <clocale>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// The list holds the arguments alone, without a program name in front: an empty list stands for a
// call with no arguments.
batch::TOptions Options(std::vector<const char*> args) {
    return batch::ParseOptions(args);
}

// What the companion answers to the input with the given arguments.
std::string Answers(std::string_view input, std::vector<const char*> args = {}) {
    const TMemoryFile in(input);
    const TMemoryFile out;
    batch::TOutput output(out.Fd());
    const batch::TOptions options = Options(std::move(args));
    // An expectation that ends the test needs a function returning void, so a wrong action is
    // recorded here with the parser's message and the run goes on.
    EXPECT_EQ(options.Action, batch::TOptions::TAction::Answer) << options.Problem;
    EXPECT_TRUE(batch::AnswerLines(in.Fd(), "input", options, output));
    // TOutput holds text back until it is flushed, so reading the memory file before this could
    // miss answers.
    output.Flush();
    return out.ReadAll();
}

TEST(Batch, answers_every_key_in_order) {
    // The input has no line end and is still answered. The outline lists each node as its depth
    // and character, a parent before its operands, with the root at depth 1. Simplifying turns b+0
    // into b, which leaves three of the five nodes.
    EXPECT_EQ(Answers("a*(b+0)"),
              R"js({"input":"a*(b+0)","enabled":true,"postfix":"a b 0 + *",)js"
              R"js("outline":[[1,"*"],[2,"a"],[2,"+"],[3,"b"],[3,"0"]],"infix":"(a)*((b)+(0))",)js"
              R"js("simplified_outline":[[1,"*"],[2,"a"],[2,"b"]],"simplified_infix":"(a)*(b)"})js"
              "\n");
}

TEST(Batch, fields_limit_the_keys_but_not_their_order) {
    // The keys are asked for in the reverse of the order in which they come out. The infix shrinks
    // in two steps: 0*a becomes 0, then 0+b becomes b.
    EXPECT_EQ(Answers("0*a+b", {"--fields", "simplified_infix,postfix"}),
              R"js({"postfix":"0 a * b +","simplified_infix":"b"})js"
              "\n");
    // The option also takes its value after an equals sign, and a key named twice is written once.
    EXPECT_EQ(Answers("0*a+b", {"--fields=outline,input,outline"}),
              R"js({"input":"0*a+b","outline":[[1,"+"],[2,"*"],[3,"0"],[3,"a"],[2,"b"]]})js"
              "\n");
}

TEST(Batch, a_text_without_a_tree_answers_empty_outlines) {
    // The + finds only one operand, so there is no tree, yet the four tree keys stay in the answer
    // with an empty list or empty text. Enabled is still true: it does not promise that a tree can
    // be built.
    EXPECT_EQ(Answers("(a+)"),
              R"js({"input":"(a+)","enabled":true,"postfix":"a + ","outline":[],"infix":"",)js"
              R"js("simplified_outline":[],"simplified_infix":""})js"
              "\n");
}

struct EnabledCase {
    std::string input;
    bool enabled;
};

// The last case has as many closing brackets as opening ones and is still not enabled, so counting
// brackets alone would not be enough.
const EnabledCase EnabledCases[] = {
    {"a ", true}, {"   ", false}, {"", false}, {"a+", false}, {"(a", false}, {"a)(", false},
};

TEST(Batch, enabled_answers_whether_the_text_enables_convert) {
    // The line end added to each input makes the empty case a line of its own, which gets an
    // answer like the others.
    for (const auto& [input, enabled] : EnabledCases)
        EXPECT_EQ(Answers(input + '\n', {"--fields", "enabled"}),
                  std::string(R"js({"enabled":)js") + (enabled ? "true" : "false") + "}\n")
            << '"' << input << '"';
}

struct TypedCase {
    std::string keys;
    std::string answer;
};

// Each key meets the filter with the text that the keys before it left.
const TypedCase TypedCases[] = {
    {"ab+(c))", R"js({"input":"ab+(c))","typed":"a+(c)","enabled":true,"postfix":"a c +"})js"},
    {"a+\b\b+", R"js({"input":"a+\b\b+","typed":"","enabled":false,"postfix":""})js"},
    {"a+", R"js({"input":"a+","typed":"a+","enabled":false,"postfix":"a +"})js"},
    {"1 2", R"js({"input":"1 2","typed":"1 ","enabled":true,"postfix":"1 "})js"},
};

TEST(Batch, typed_keys_answer_for_the_text_that_they_leave) {
    // In "ab+(c))" the b after a and the last bracket are swallowed, leaving a+(c). In "a+\b\b+"
    // two backspaces empty the text, so the second + stands at the start and is swallowed too. In
    // "1 2" the blank stays but the 2 does not.
    for (const auto& [keys, answer] : TypedCases)
        EXPECT_EQ(Answers(keys, {"--typed", "--fields", "postfix,enabled,typed,input"}),
                  answer + '\n');
}

TEST(Batch, steps_are_given_only_when_named_and_describe_the_typed_text) {
    EXPECT_EQ(Answers("a").find("steps"), std::string::npos);
    // The 1 is swallowed because it follows an operand, so the steps run over a-0 and not over the
    // four keys of the line. The last conversion step has an empty char: it is the end of the
    // text, where the operator left on the stack is popped and written.
    EXPECT_EQ(
        Answers("a1-0", {"--typed", "--fields", "typed,conversion_steps,simplification_steps"}),
        R"js({"typed":"a-0","conversion_steps":[)js"
        R"js({"char":"a","popped":"","pushed":"","wrote":"a ","why":"operand"},)js"
        R"js({"char":"-","popped":"","pushed":"-","wrote":"","why":"push_empty"},)js"
        R"js({"char":"0","popped":"","pushed":"","wrote":"0 ","why":"operand"},)js"
        R"js({"char":"","popped":"-","pushed":"","wrote":"-","why":"drain"}],)js"
        R"js("simplification_steps":[{"rule":3,"at":0}]})js"
        "\n");
}

TEST(Batch, only_typed_keys_have_the_key_typed) {
    // Searching for the bare word is enough, because with the input "a" no other key or value of
    // the answer contains it.
    EXPECT_EQ(Answers("a").find("typed"), std::string::npos);
    EXPECT_NE(Answers("a", {"--typed"}).find(R"("typed":"a")"), std::string::npos);
}

TEST(Batch, every_byte_is_answered_as_the_character_of_its_code) {
    // The length is given because the text holds a zero byte, at which a string made from the
    // literal alone would end after the a.
    const std::string input{"a\0+\x01\x1f\xe9\xff", 7};
    EXPECT_EQ(Answers(input, {"--fields", "input,postfix"}),
              R"js({"input":"a\u0000+\u0001\u001fé)js"
              "\xc3\xbf"
              R"js(","postfix":"a +"})js"
              "\n");
}

TEST(Batch, answers_each_line_and_drops_the_carriage_return_before_the_line_end) {
    // Four lines come out: a carriage return right before the line feed is gone, an empty line has
    // its own answer, carriage returns at the start of a line are kept as input, and the last line
    // needs no line feed.
    EXPECT_EQ(Answers("a+b\r\n\n\r\rx\n0*a", {"--fields", "input,infix"}),
              R"js({"input":"a+b","infix":"(a)+(b)"})js"
              "\n"
              R"js({"input":"","infix":""})js"
              "\n"
              R"js({"input":"\r\rx","infix":"x"})js"
              "\n"
              R"js({"input":"0*a","infix":"(0)*(a)"})js"
              "\n");
}

// Shared by the tables for diagnosis, build_steps and refused, each of which looks at a single key
// of the answer.
struct KeyCase {
    // Written without its line end, which the test adds.
    std::string input;
    // The key's value in the answer.
    std::string value;
};

// Every code, each where the first character that cannot continue the text stands, or the length
// of a text that ends too early.
const KeyCase DiagnosisCases[] = {
    {"a+b", R"({"well_formed":true})"},
    {" ( a *b)- 1 ", R"({"well_formed":true})"},
    {"+a", R"({"well_formed":false,"at":0,"code":"operator_at_start"})"},
    {"a+*b", R"({"well_formed":false,"at":2,"code":"operator_without_operand"})"},
    {"ab", R"({"well_formed":false,"at":1,"code":"operand_without_operator"})"},
    {"a b", R"({"well_formed":false,"at":2,"code":"operand_without_operator"})"},
    {"(a)(b)", R"({"well_formed":false,"at":3,"code":"open_without_operator"})"},
    {"a+b)", R"({"well_formed":false,"at":3,"code":"close_unopened"})"},
    {"()", R"({"well_formed":false,"at":1,"code":"empty_brackets"})"},
    {"(a-)", R"({"well_formed":false,"at":3,"code":"operator_before_close"})"},
    {"a#b", R"({"well_formed":false,"at":1,"code":"foreign_char"})"},
    {"", R"({"well_formed":false,"at":0,"code":"empty_text"})"},
    {"   ", R"({"well_formed":false,"at":3,"code":"blanks_only"})"},
    {"a+", R"({"well_formed":false,"at":2,"code":"ends_in_operator"})"},
    {"((a) ", R"({"well_formed":false,"at":5,"code":"unclosed_bracket"})"},
};

TEST(Batch, diagnosis_names_where_and_why_a_text_first_goes_wrong) {
    // The value is an object, so it is joined in without quotes. Positions count blanks: "a b"
    // goes wrong at 2, where the b stands, and "((a) " ends too early at 5, its full length.
    for (const auto& [input, value] : DiagnosisCases)
        EXPECT_EQ(Answers(input + '\n', {"--fields", "diagnosis"}),
                  R"({"diagnosis":)" + value + "}\n")
            << '"' << input << '"';
}

// The build of the postfix text: a well-formed text leaves one tree; the others leave several, or
// stop at an operator short of operands, or make none.
const KeyCase BuildStepsCases[] = {
    {"a+b*c",
     R"([{"token":"a","trees":1},{"token":"b","trees":2},{"token":"c","trees":3},)"
     R"({"token":"*","trees":2},{"token":"+","trees":1},{"token":"","kept":true,"dropped":0}])"},
    {"(a)(b)",
     R"([{"token":"a","trees":1},{"token":"b","trees":2},{"token":"","kept":true,"dropped":1}])"},
    {"a b c", R"([{"token":"a","trees":1},{"token":"b","trees":2},{"token":"c","trees":3},)"
              R"({"token":"","kept":true,"dropped":2}])"},
    {"(a-)", R"([{"token":"a","trees":1},{"token":"-","trees":0,"missing":1},)"
             R"({"token":"","kept":false,"dropped":1}])"},
    {"a+", R"([{"token":"a","trees":1},{"token":"+","trees":0,"missing":1},)"
           R"({"token":"","kept":false,"dropped":1}])"},
    {"*", R"([{"token":"*","trees":0,"missing":2},{"token":"","kept":false,"dropped":0}])"},
    {"()", R"([{"token":"","kept":false,"dropped":0}])"},
    {"", R"([{"token":"","kept":false,"dropped":0}])"},
};

TEST(Batch, build_steps_follow_the_working_stack_to_the_end_of_the_build) {
    // For "a+b*c" the postfix order is a b c * +, so the count of trees goes 1, 2, 3, 2, 1. The
    // closing entry with the empty token tells whether a tree was kept and how many were dropped.
    // An operator short of operands ends the build: "a+" misses one and drops the a, and "*"
    // misses two with nothing to drop.
    for (const auto& [input, value] : BuildStepsCases)
        EXPECT_EQ(Answers(input + '\n', {"--fields", "build_steps"}),
                  R"({"build_steps":)" + value + "}\n")
            << '"' << input << '"';
}

// A swallowed key of every kind, at its index in the line: the keys before it that were
// swallowed or deleted count.
const KeyCase RefusedCases[] = {
    {"a+b", "[]"},
    {"a\b\b+", R"([{"at":3,"key":"+","code":"operator_at_start"}])"},
    {"(*", R"([{"at":1,"key":"*","code":"operator_without_operand"}])"},
    {"a+-b", R"([{"at":2,"key":"-","code":"operator_without_operand"}])"},
    {"(a)b", R"([{"at":3,"key":"b","code":"operand_without_operator"}])"},
    {"a (", R"([{"at":2,"key":"(","code":"open_without_operator"}])"},
    {")a)", R"js([{"at":0,"key":")","code":"close_unopened"},)js"
            R"js({"at":2,"key":")","code":"close_unopened"}])js"},
    {"a\x01\xe9", R"([{"at":1,"key":"\u0001","code":"foreign_char"},)"
                  R"({"at":2,"key":"é","code":"foreign_char"}])"},
};

TEST(Batch, refused_lists_every_swallowed_key_at_its_index_in_the_line) {
    // The fields need --typed beside them, as the option parser refuses "refused" without it. In
    // "a\b\b+" the + is reported at 3, its place among the keys, although the text is empty when
    // it arrives.
    for (const auto& [input, value] : RefusedCases)
        EXPECT_EQ(Answers(input + '\n', {"--typed", "--fields", "refused"}),
                  R"({"refused":)" + value + "}\n")
            << '"' << input << '"';
}

TEST(Batch, the_new_keys_are_given_only_when_named_in_their_order) {
    // Typed keys alone do not bring these in either, unlike the key "typed", which appears as soon
    // as --typed is given.
    for (const char* key : {"refused", "diagnosis", "build_steps"}) {
        EXPECT_EQ(Answers("a").find(key), std::string::npos) << key;
        EXPECT_EQ(Answers("a", {"--typed"}).find(key), std::string::npos) << key;
    }
    // The swallowed b makes the typed text "a", and diagnosis, steps and outline all describe that
    // text. The line "ab" itself would be diagnosed as wrong at 1.
    EXPECT_EQ(
        Answers("ab", {"--typed", "--fields",
                       "outline,build_steps,diagnosis,enabled,refused,typed,postfix"}),
        R"js({"typed":"a","refused":[{"at":1,"key":"b","code":"operand_without_operator"}],)js"
        R"js("enabled":true,"diagnosis":{"well_formed":true},"postfix":"a ",)js"
        R"js("build_steps":[{"token":"a","trees":1},{"token":"","kept":true,"dropped":0}],)js"
        R"js("outline":[[1,"a"]]})js"
        "\n");
}

// The manual page's table of codes: each code's row holds its meaning, then its Russian sentence
// and its English one.
TEST(Batch, the_manual_page_gives_every_input_code_its_meaning_and_sentences) {
    // If the page cannot be opened the text is empty, and the search for the first code's row then
    // stops the test.
    std::ifstream page(VELMORA_MANUAL_PAGE);
    const std::string text{std::istreambuf_iterator<char>(page), std::istreambuf_iterator<char>()};
    // Counting starts at 1, so the code with the value 0 needs no row.
    for (std::size_t code = 1; code < InputProblemCount; ++code) {
        const std::string name(ProblemName(static_cast<TInputProblem>(code)));
        // The line feed in front ties the name to the start of a row, so that a mention of the
        // code elsewhere on the page does not count.
        const std::size_t row = text.find("\n" + name + "@T{\n");
        ASSERT_NE(row, std::string::npos) << name;
        const std::size_t ru = text.find("\nru: «", row);
        const std::size_t en = text.find("\nen: \"", row);
        const std::size_t end = text.find("\nT}\n", row);
        // These comparisons also catch a missing sentence. The search then finds the one of a
        // later row, or npos, the largest value, and either way the chain from row to end breaks.
        EXPECT_LT(row, ru) << name;
        EXPECT_LT(ru, en) << name;
        EXPECT_LT(en, end) << name;
    }
}

// The manual page lists the rules of the rule table, each by its number and pattern, in the order
// in which they are tried: a rule added to the table fails here until the page names it.
TEST(Batch, the_manual_page_lists_the_rules_of_the_rule_table) {
    std::ifstream page(VELMORA_MANUAL_PAGE);
    const std::string text{std::istreambuf_iterator<char>(page), std::istreambuf_iterator<char>()};
    const std::size_t start = text.find("The rules are numbered");
    const std::size_t end = text.find("\n.B at\n", start);
    // Without the opening words both positions are npos, so the strict comparison fails and the
    // test stops before substr, which throws for such a start.
    ASSERT_LT(start, end);
    // The list's lines as a reader sees them: "1 0+x → x, 2 x+0 → x, …".
    std::string listed;
    std::istringstream lines(text.substr(start, end - start));
    // The first line is the sentence that leads into the list. It is read into the result only to
    // get past it, then cleared.
    std::getline(lines, listed);
    listed.clear();
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(".BR "))
            line = line.substr(4);
        // In the page's source the quotes only group a macro's arguments and are not shown to a
        // reader.
        std::erase(line, '"');
        // Bold and roman alternate: "x ," reads "x,".
        if (line.ends_with(" ,") || line.ends_with(" ."))
            line.erase(line.size() - 2, 1);
        // Each search starts again from the front of the line. It comes to an end because neither
        // shown text contains the escape that it replaces.
        for (const auto& [troff, shown] : {std::pair{"\\~\\(->\\~", " → "}, {"\\-", "-"}})
            for (std::size_t at; (at = line.find(troff)) != std::string::npos;)
                line.replace(at, std::string_view(troff).size(), shown);
        listed += (listed.empty() ? "" : " ") + line;
    }
    std::string expected;
    for (const TSimplificationRule& rule : SimplificationRules)
        expected += (expected.empty() ? "" : ", ") + std::to_string(rule.Number) + ' ' +
                    std::string(rule.Pattern);
    // The list on the page closes with a full stop where the entries before it have commas.
    EXPECT_EQ(listed, expected + '.');
}

// The exercises that the generator gives for the seed and level, answered as lines.
std::string ExerciseAnswers(std::uint64_t count, int level, std::uint64_t seed) {
    const TMemoryFile out;
    batch::TOutput output(out.Fd());
    const batch::TOptions options = Options({"--fields", "input"});
    // The same seed goes in twice, within the request and as an argument of its own.
    EXPECT_TRUE(batch::AnswerExercises({count, level, seed}, seed, options, output));
    output.Flush();
    return out.ReadAll();
}

TEST(Batch, exercises_are_the_generators_for_the_seed_and_level) {
    // These are the levels that the option parser accepts; it refuses 0 and 6.
    for (int level = 1; level <= 5; ++level) {
        // A new generator for each level starts the sequence afresh, as the call under test does.
        // Each Next moves it on, so the texts must be taken in the order in which they are
        // answered.
        TExerciseGenerator generator(42, level);
        std::string expected;
        for (int i = 0; i < 20; ++i)
            expected += R"({"input":")" + generator.Next() + "\"}\n";
        EXPECT_EQ(ExerciseAnswers(20, level, 42), expected) << level;
    }
}

// The second field is what stands between the quotes of the JSON string, escapes included.
struct EscapeCase {
    std::string input;
    std::string written;
};

// An escape changes its own characters and none after it: the hexadecimal digits of a \u escape
// are written in lower case, and the letters that follow keep theirs.
const EscapeCase EscapeCases[] = {
    {"\x01"
     "ABCDEF",
     R"(\u0001ABCDEF)"},
    {"\x1f\x1b"
     "Ab",
     R"(\u001f\u001bAb)"},
    {"\"uABCD", R"(\"uABCD)"},
    {R"(\uABCD)", R"(\\uABCD)"},
    {"\tuDEF0", R"(\tuDEF0)"},
};

TEST(Batch, an_escape_changes_only_its_own_characters) {
    for (const auto& [input, written] : EscapeCases)
        EXPECT_EQ(Answers(input, {"--fields", "input"}), R"({"input":")" + written + "\"}\n");
}

// Lines around the size of a read, so that lines and their ends fall across reads.
const std::vector<std::size_t> LongLineSizes[] = {
    {65535, 1, 65536},
    {65536, 0, 3},
    {3, 65533, 65534},
    {200'000, 2, 140'000},
};

TEST(Batch, lines_longer_than_a_read_are_answered_whole) {
    for (const auto& sizes : LongLineSizes) {
        std::string input;
        std::string expected;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // Each line repeats its own letter, so a piece joined to the wrong line would show.
            const std::string line(sizes[i], static_cast<char>('a' + i));
            // Both kinds of line end take turns. With 65,535 letters the carriage return is byte
            // 65,536 and the line feed the one after, so a read of 64 KiB parts the two.
            input += line + (i % 2 == 0 ? "\r\n" : "\n");
            expected += R"({"input":")" + line + "\"}\n";
        }
        EXPECT_EQ(Answers(input, {"--fields", "input"}), expected) << sizes[0];
    }
}

TEST(Batch, a_failed_read_ends_the_file_and_counts_as_a_failure) {
    // A directory can be opened for reading, but reading from it as a file fails, which gives a
    // failed read without any preparation.
    const int directory = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const TMemoryFile out;
    batch::TOutput output(out.Fd());
    EXPECT_FALSE(batch::AnswerLines(directory, "the folder", Options({}), output));
    output.Flush();
    // The failure shows in the return value alone; the output gets no half or empty answer.
    EXPECT_EQ(out.ReadAll(), "");
    ::close(directory);
}

TEST(Batch, a_failed_write_throws_the_reason) {
    // On Linux every write to this device fails as if the disk were full.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    batch::TOutput output(full);
    // Writing only fills the buffer here. The call stands outside the try block, so an exception
    // from it would fail the test.
    output.Write("a");
    // Caught by hand because the error number inside the exception is checked, not just its type.
    try {
        output.Flush();
        ADD_FAILURE() << "the write to /dev/full succeeded";
    } catch (const batch::TWriteError& error) {
        EXPECT_EQ(error.Errno, ENOSPC);
    }
    ::close(full);
}

// The run stops at the first failed write, and what could not be written is dropped: the
// message that follows flushes the output again, which must neither write it nor throw.
TEST(Batch, a_flush_after_a_failed_write_neither_writes_again_nor_throws) {
    // The null device would swallow any write, so it is the read-only descriptor that makes the
    // write fail.
    const int readOnly = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    batch::TOutput output(readOnly);
    output.Write("lost");
    EXPECT_THROW(output.Flush(), batch::TWriteError) << "a descriptor open for reading only";
    // The descriptor still cannot be written to, so a flush that held on to the text would throw
    // again.
    EXPECT_NO_THROW(output.Flush()) << "the flush wrote again";
    ::close(readOnly);
}

struct QuotingCase {
    std::string text;
    // WhenNeeded leaves a plain name such as lines.txt bare, while Always puts quotes around the
    // text in any case.
    batch::TQuoting quoting;
    // The locale whose characters count as printable.
    const char* locale;
    std::string shown;
};

using enum batch::TQuoting;

// Texts as GNU tools show names in messages: as the shell would read them back.
const QuotingCase QuotingCases[] = {
    {"lines.txt", WhenNeeded, "C", "lines.txt"},
    {"a+b,c@d%e-f_g/h.i]j", WhenNeeded, "C", "a+b,c@d%e-f_g/h.i]j"},
    {"", WhenNeeded, "C", "''"},
    {"a b", WhenNeeded, "C", "'a b'"},
    {"x:1", WhenNeeded, "C", "'x:1'"},
    {"#x", WhenNeeded, "C", "'#x'"},
    {"x#~", WhenNeeded, "C", "x#~"},
    {"~x", WhenNeeded, "C", "'~x'"},
    {"{", WhenNeeded, "C", "'{'"},
    {"{x}", WhenNeeded, "C", "{x}"},
    {R"(a\b)", WhenNeeded, "C", R"('a\b')"},
    {"a*b", WhenNeeded, "C", "'a*b'"},
    {"it's", WhenNeeded, "C", R"("it's")"},
    {"it's:x y", WhenNeeded, "C", R"("it's:x y")"},
    {"it's$", WhenNeeded, "C", R"('it'\''s$')"},
    {"a\nb", WhenNeeded, "C", R"('a'$'\n''b')"},
    {"\x1b[31mred", WhenNeeded, "C", R"(''$'\033''[31mred')"},
    {"x\r\n", WhenNeeded, "C", R"('x'$'\r\n')"},
    {"\a\b\f\t\v\x7f", WhenNeeded, "C", R"(''$'\a\b\f\t\v\177')"},
    {"'\n'", WhenNeeded, "C", R"(''\'''$'\n'\''')"},
    {"\n'x", WhenNeeded, "C", R"(''$'\n'\''x')"},
    {"été", WhenNeeded, "C", R"(''$'\303\251''t'$'\303\251')"},
    {"été файл", WhenNeeded, "C.UTF-8", "'été файл'"},
    {"été", WhenNeeded, "C.UTF-8", "été"},
    {"\xc2\x80", WhenNeeded, "C.UTF-8", R"(''$'\302\200')"},
    {"a\xff", WhenNeeded, "C.UTF-8", R"('a'$'\377')"},
    {"a\xd0", WhenNeeded, "C.UTF-8", R"('a'$'\320')"},
    {"--bogus", Always, "C", "'--bogus'"},
    {"x:1", Always, "C", "'x:1'"},
    {"it's", Always, "C", R"("it's")"},
    {"--\x1b[2J", Always, "C", R"('--'$'\033''[2J')"},
};

// Control characters and bytes that cannot be shown go into $'...' pieces between the quoted ones,
// which the shell joins again: a, line feed, b reads 'a'$'\n''b'. A text with an apostrophe gets
// double quotes, unless it also holds something such as $ that the shell would expand there; then
// the apostrophe is written as '\''.
TEST(Batch, texts_in_messages_are_quoted_as_the_shell_reads_them) {
    for (const auto& [text, quoting, locale, shown] : QuotingCases) {
        // A null result means that the system lacks the locale, and the comparisons below would
        // then run under the wrong one. The bytes of "été" are octal escapes in "C" and letters in
        // "C.UTF-8".
        ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale;
        EXPECT_EQ(batch::Quoted(text, quoting), shown) << locale;
    }
    // The locale belongs to the whole process, so it is put back to the one a program starts with
    // before other tests run.
    std::setlocale(LC_CTYPE, "C");
}

struct OptionsCase {
    std::vector<const char*> args;
    batch::TOptions::TAction action;
    // For an Answer, "-" alone is what a call without file names gives, and an empty list means
    // that exercises were asked for. For the other actions the list is not compared.
    std::vector<std::string> files;
};

using enum batch::TOptions::TAction;

// The long numbers stand on both sides of a limit: 18446744073709551615 is the largest 64-bit
// unsigned value and is taken, one more is refused. Exercises need a level and cannot be mixed
// with files, not even "-" or a name after "--". Help wins over the unknown option that follows
// it.
const OptionsCase OptionsCases[] = {
    {{}, Answer, {"-"}},
    {{"-", "a", "-"}, Answer, {"-", "a", "-"}},
    {{"--", "--typed", "-", "--"}, Answer, {"--typed", "-", "--"}},
    {{"a", "--typed", "--fields", "typed", "b"}, Answer, {"a", "b"}},
    {{"--fields", "input", "--fields=enabled"}, Answer, {"-"}},
    {{"--fields", "conversion_steps,simplification_steps"}, Answer, {"-"}},
    {{"a", "--help", "--bogus"}, Help, {}},
    {{"--version"}, Version, {}},
    {{"--fields", ""}, Usage, {}},
    {{"--fields="}, Usage, {}},
    {{"--fields", "input,,infix"}, Usage, {}},
    {{"--fields", "input,"}, Usage, {}},
    {{"--fields", "tree"}, Usage, {}},
    {{"--fields", "typed"}, Usage, {}},
    {{"--fields"}, Usage, {}},
    {{"-x"}, Usage, {}},
    {{"--typed=yes"}, Usage, {}},
    {{"--typed", "--fields", "refused,diagnosis,build_steps"}, Answer, {"-"}},
    {{"--fields", "diagnosis,build_steps"}, Answer, {"-"}},
    {{"--fields", "refused"}, Usage, {}},
    {{"--exercises", "3", "--level", "1"}, Answer, {}},
    {{"--exercises=1", "--level=5", "--seed=18446744073709551615"}, Answer, {}},
    {{"--exercises", "18446744073709551615", "--level", "2", "--seed", "0"}, Answer, {}},
    {{"--exercises", "0", "--level", "1"}, Usage, {}},
    {{"--exercises", "-1", "--level", "1"}, Usage, {}},
    {{"--exercises", "+1", "--level", "1"}, Usage, {}},
    {{"--exercises", " 1", "--level", "1"}, Usage, {}},
    {{"--exercises", "1x", "--level", "1"}, Usage, {}},
    {{"--exercises", "18446744073709551616", "--level", "1"}, Usage, {}},
    {{"--exercises="}, Usage, {}},
    {{"--exercises"}, Usage, {}},
    {{"--exercises", "1"}, Usage, {}},
    {{"--exercises", "1", "--level", "0"}, Usage, {}},
    {{"--exercises", "1", "--level", "6"}, Usage, {}},
    {{"--exercises", "1", "--level"}, Usage, {}},
    {{"--exercises", "1", "--level", "1", "--seed", "-1"}, Usage, {}},
    {{"--exercises", "1", "--level", "1", "--seed", "18446744073709551616"}, Usage, {}},
    {{"--exercises", "1", "--level", "1", "--seed", "0x10"}, Usage, {}},
    {{"--exercises", "1", "--level", "1", "--seed"}, Usage, {}},
    {{"--exercises", "1", "--level", "1", "-"}, Usage, {}},
    {{"--exercises", "1", "--level", "1", "--", "a"}, Usage, {}},
    {{"--level", "1"}, Usage, {}},
    {{"--seed", "1"}, Usage, {}},
    {{"--exercisesx", "1"}, Usage, {}},
};

TEST(Batch, options_are_taken_as_unix_filters_take_them) {
    for (const auto& [args, action, files] : OptionsCases) {
        std::string shown;
        // The rows have no names, so a failure is labelled with the arguments themselves, each in
        // quotes to make empty ones and blanks visible.
        for (const char* arg : args)
            shown += std::string(" '") + arg + "'";
        const batch::TOptions options = Options(args);
        EXPECT_EQ(options.Action, action) << shown;
        if (action == Answer) {
            EXPECT_EQ(options.Files, files) << shown;
            // An answer draws on files or on exercises, one of the two and not both, so a row with
            // no files must have exercises set.
            EXPECT_EQ(options.Exercises.has_value(), files.empty()) << shown;
        }
        // A message is present exactly when the action is Usage; help and version leave it empty
        // as well.
        EXPECT_EQ(options.Problem.empty(), action != Usage) << shown;
    }
}

} // namespace
