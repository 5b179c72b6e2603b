#pragma once

#include "explain/Catalogue.h"
#include "practice/BuildMove.h"
#include "practice/ConversionMove.h"
#include "practice/RewriteMove.h"

#include <string>
#include <string_view>

class TTree;

// The drills' codes in words, UTF-8: why a move is the next one, or why the one tried is not. The
// practice window and the site's practice view say the same sentences.
class TPracticeWords final {
    VELMORA_DECLARE_TR_FUNCTIONS(TPracticeWords)

public:
    [[nodiscard]] static std::string Cue(const TConversionCue& cue);
    // What is wrong with the move tried, from the cue of its refusal, without the right move.
    [[nodiscard]] static std::string Refusal(const TConversionCue& cue, TConversionMove tried);
    [[nodiscard]] static std::string Cue(const TBuildCue& cue);
    // `tried` is the move refused, or the right move for a hint.
    [[nodiscard]] static std::string Cue(const TRewriteCue& cue, const TRewriteMove& tried);
    // A character as the sentences name it: «+», «пробел».
    [[nodiscard]] static std::string Char(char c);
    // A tree as the drills write it: in the fewest brackets that keep it and, when that differs,
    // fully bracketed as Velmora writes it; each cut short after a few lines' worth.
    [[nodiscard]] static std::string Tree(const TTree& tree);
    // What a drill says when its last move is undone.
    [[nodiscard]] static std::string Undone();
    // A cue that opens a sentence, with a capital: «Пробел пропускается.»
    [[nodiscard]] static std::string Sentence(std::string_view cue);
    // A cue that follows a colon, without one: «Подсказка: в узле 3…»
    [[nodiscard]] static std::string AfterColon(std::string_view cue);
};
