#include "cli/Batch.h"
#include "cli/Messages.h"
#include "fuzz/MemoryFile.h"

#include <cerrno>
#include <clocale>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

batch::TOptions Options(std::vector<const char*> args) {
    return batch::ParseOptions(args);
}

// What the companion answers to the input with the given arguments.
std::string Answers(std::string_view input, std::vector<const char*> args = {}) {
    const TMemoryFile in(input);
    const TMemoryFile out;
    batch::TOutput output(out.Fd());
    const batch::TOptions options = Options(std::move(args));
    EXPECT_EQ(options.Action, batch::TOptions::TAction::Answer) << options.Problem;
    EXPECT_TRUE(batch::AnswerLines(in.Fd(), "input", options, output));
    output.Flush();
    return out.ReadAll();
}

TEST(Batch, answers_every_key_in_order) {
    EXPECT_EQ(Answers("a*(b+0)"),
              R"js({"input":"a*(b+0)","enabled":true,"postfix":"a b 0 + *",)js"
              R"js("outline":[[1,"*"],[2,"a"],[2,"+"],[3,"b"],[3,"0"]],"infix":"(a)*((b)+(0))",)js"
              R"js("simplified_outline":[[1,"*"],[2,"a"],[2,"b"]],"simplified_infix":"(a)*(b)"})js"
              "\n");
}

TEST(Batch, fields_limit_the_keys_but_not_their_order) {
    EXPECT_EQ(Answers("0*a+b", {"--fields", "simplified_infix,postfix"}),
              R"js({"postfix":"0 a * b +","simplified_infix":"b"})js"
              "\n");
    EXPECT_EQ(Answers("0*a+b", {"--fields=outline,input,outline"}),
              R"js({"input":"0*a+b","outline":[[1,"+"],[2,"*"],[3,"0"],[3,"a"],[2,"b"]]})js"
              "\n");
}

TEST(Batch, a_text_without_a_tree_answers_empty_outlines) {
    EXPECT_EQ(Answers("(a+)"),
              R"js({"input":"(a+)","enabled":true,"postfix":"a + ","outline":[],"infix":"",)js"
              R"js("simplified_outline":[],"simplified_infix":""})js"
              "\n");
}

struct EnabledCase {
    std::string input;
    bool enabled;
};

const EnabledCase EnabledCases[] = {
    {"a ", true}, {"   ", false}, {"", false}, {"a+", false}, {"(a", false}, {"a)(", false},
};

TEST(Batch, enabled_answers_whether_the_text_enables_convert) {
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
    for (const auto& [keys, answer] : TypedCases)
        EXPECT_EQ(Answers(keys, {"--typed", "--fields", "postfix,enabled,typed,input"}),
                  answer + '\n');
}

TEST(Batch, steps_are_given_only_when_named_and_describe_the_typed_text) {
    EXPECT_EQ(Answers("a").find("steps"), std::string::npos);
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
    EXPECT_EQ(Answers("a").find("typed"), std::string::npos);
    EXPECT_NE(Answers("a", {"--typed"}).find(R"("typed":"a")"), std::string::npos);
}

TEST(Batch, every_byte_is_answered_as_the_character_of_its_code) {
    const std::string input{"a\0+\x01\x1f\xe9\xff", 7};
    EXPECT_EQ(Answers(input, {"--fields", "input,postfix"}),
              R"js({"input":"a\u0000+\u0001\u001fé)js"
              "\xc3\xbf"
              R"js(","postfix":"a +"})js"
              "\n");
}

TEST(Batch, answers_each_line_and_drops_the_carriage_return_before_the_line_end) {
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
            const std::string line(sizes[i], static_cast<char>('a' + i));
            input += line + (i % 2 == 0 ? "\r\n" : "\n");
            expected += R"({"input":")" + line + "\"}\n";
        }
        EXPECT_EQ(Answers(input, {"--fields", "input"}), expected) << sizes[0];
    }
}

TEST(Batch, a_failed_read_ends_the_file_and_counts_as_a_failure) {
    const int directory = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const TMemoryFile out;
    batch::TOutput output(out.Fd());
    EXPECT_FALSE(batch::AnswerLines(directory, "the folder", Options({}), output));
    output.Flush();
    EXPECT_EQ(out.ReadAll(), "");
    ::close(directory);
}

TEST(Batch, a_failed_write_throws_the_reason) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    batch::TOutput output(full);
    output.Write("a");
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
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    const std::string filler(4096, 'f');
    while (::write(ends[1], filler.data(), filler.size()) > 0) {
    }
    batch::TOutput output(ends[1]);
    output.Write("lost");
    EXPECT_THROW(output.Flush(), batch::TWriteError) << "the pipe is full";
    char buffer[4096];
    while (::read(ends[0], buffer, sizeof buffer) > 0) {
    }
    EXPECT_NO_THROW(output.Flush());
    EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), -1) << "the flush wrote again";
    ::close(ends[0]);
    ::close(ends[1]);
}

struct QuotingCase {
    std::string text;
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

TEST(Batch, texts_in_messages_are_quoted_as_the_shell_reads_them) {
    for (const auto& [text, quoting, locale, shown] : QuotingCases) {
        ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale;
        EXPECT_EQ(batch::Quoted(text, quoting), shown) << locale;
    }
    std::setlocale(LC_CTYPE, "C");
}

struct OptionsCase {
    std::vector<const char*> args;
    batch::TOptions::TAction action;
    std::vector<std::string> files;
};

using enum batch::TOptions::TAction;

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
};

TEST(Batch, options_are_taken_as_unix_filters_take_them) {
    for (const auto& [args, action, files] : OptionsCases) {
        std::string shown;
        for (const char* arg : args)
            shown += std::string(" '") + arg + "'";
        const batch::TOptions options = Options(args);
        EXPECT_EQ(options.Action, action) << shown;
        if (action == Answer) {
            EXPECT_EQ(options.Files, files) << shown;
        }
        EXPECT_EQ(options.Problem.empty(), action != Usage) << shown;
    }
}

} // namespace
