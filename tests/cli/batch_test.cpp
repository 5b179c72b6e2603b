#include "cli/Batch.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string AnswerText(std::string_view input, const std::vector<std::string>& fields) {
    return batch::Answer(input, fields).dump();
}

TEST(Batch, answers_every_key_in_order) {
    EXPECT_EQ(
        AnswerText("a*(b+0)", batch::AllFields()),
        R"js({"input":"a*(b+0)","enabled":true,"postfix":"a b 0 + *",)js"
        R"js("outline":[[1,"*"],[2,"a"],[2,"+"],[3,"b"],[3,"0"]],"infix":"(a)*((b)+(0))",)js"
        R"js("simplified_outline":[[1,"*"],[2,"a"],[2,"b"]],"simplified_infix":"(a)*(b)"})js");
}

TEST(Batch, fields_limit_the_keys_but_not_their_order) {
    EXPECT_EQ(AnswerText("0*a+b", {"simplified_infix", "postfix"}),
              R"js({"postfix":"0 a * b +","simplified_infix":"b"})js");
    EXPECT_EQ(AnswerText("a", {}), "{}");
}

TEST(Batch, a_text_without_a_tree_answers_empty_outlines) {
    EXPECT_EQ(AnswerText("(a+)", batch::AllFields()),
              R"js({"input":"(a+)","enabled":true,"postfix":"a + ","outline":[],"infix":"",)js"
              R"js("simplified_outline":[],"simplified_infix":""})js");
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
        EXPECT_EQ(batch::Answer(input, {"enabled"}), nlohmann::ordered_json({{"enabled", enabled}}))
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
        EXPECT_EQ(batch::Answer(keys, {"postfix", "enabled", "typed", "input"}, batch::Mode::Typed)
                      .dump(),
                  answer);
}

TEST(Batch, only_typed_keys_have_the_key_typed) {
    EXPECT_EQ(AnswerText("a", batch::AllFields()).find("typed"), std::string::npos);
}

TEST(Batch, every_byte_is_answered_as_the_character_of_its_code) {
    const std::string input{"a\0+\x01\xe9\xff", 6};
    EXPECT_EQ(AnswerText(input, {"input", "postfix"}), R"js({"input":"a\u0000+\u0001é)js"
                                                       "\xc3\xbf"
                                                       R"js(","postfix":"a +"})js");
}

TEST(Batch, answers_each_line_and_drops_the_carriage_return_before_the_line_end) {
    std::istringstream in("a+b\r\n\n\r\rx\n0*a");
    std::ostringstream out;
    batch::AnswerLines(in, out, {"input", "infix"});
    EXPECT_EQ(out.str(), R"js({"input":"a+b","infix":"(a)+(b)"})js"
                         "\n"
                         R"js({"input":"","infix":""})js"
                         "\n"
                         R"js({"input":"\r\rx","infix":"x"})js"
                         "\n"
                         R"js({"input":"0*a","infix":"(0)*(a)"})js"
                         "\n");
}

} // namespace
