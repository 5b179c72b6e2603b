#pragma once

#include "practice/BuildMove.h"
#include "practice/ConversionMove.h"
#include "practice/RewriteMove.h"

#include <QCoreApplication>
#include <QString>

class TTree;

// The drills' codes in words: why a move is the next one, or why the one tried is not.
class TPracticeWords final {
    Q_DECLARE_TR_FUNCTIONS(TPracticeWords)
public:
    [[nodiscard]] static QString Cue(const TConversionCue& cue);
    // What is wrong with the move tried, from the cue of its refusal, without the right move.
    [[nodiscard]] static QString Refusal(const TConversionCue& cue, TConversionMove tried);
    [[nodiscard]] static QString Cue(const TBuildCue& cue);
    // `tried` is the move refused, or the right move for a hint.
    [[nodiscard]] static QString Cue(const TRewriteCue& cue, const TRewriteMove& tried);
    // A character as the sentences name it: «+», «пробел».
    [[nodiscard]] static QString Char(char c);
    // A tree as the drills write it: in the fewest brackets that keep it and, when that differs,
    // fully bracketed as Velmora writes it; each cut short after a few lines' worth.
    [[nodiscard]] static QString Tree(const TTree& tree);
    // What a drill says when its last move is undone.
    [[nodiscard]] static QString Undone();
    // A cue that opens a sentence, with a capital: «Пробел пропускается.»
    [[nodiscard]] static QString Sentence(const QString& cue);
    // A cue that follows a colon, without one: «Подсказка: в узле 3…»
    [[nodiscard]] static QString AfterColon(const QString& cue);
};
