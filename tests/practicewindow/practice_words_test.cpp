/*
 * Plays the simplification and conversion drills through to the end on sample expressions and
 * checks the Russian sentences made for hints and refused moves. At each step the test takes the
 * drill's hint, tries the other moves, inspects the words of their refusals and then plays the
 * hinted move, which carries the loop on. The hint is taken before the wrong tries and must still
 * be accepted after them, so a refused move may not change the drill's position. Sentences are
 * judged by the numbers or phrases in them, not by their full text.
 */
#include "practice/ConversionDrill.h"
#include "practice/SimplifyDrill.h"
#include "practicewindow/PracticeWords.h"
#include "tests/QtTestMain.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The numbers that a sentence names, leaving out the characters that it quotes («2»).
QSet<int> Numbers(QString text) {
    static const QRegularExpression quoted(QStringLiteral("«[^»]*»"));
    static const QRegularExpression number(QStringLiteral("\\d+"));
    // Quotes go first, since a quoted operand would otherwise pass for a node or rule number: "«2»
    // 3" gives {3}, not {2, 3}.
    text.remove(quoted);
    QSet<int> numbers;
    for (const auto& match : number.globalMatch(text))
        numbers.insert(match.captured().toInt());
    return numbers;
}

} // namespace

class PracticeWordsTest : public QObject {
    Q_OBJECT
private slots:
    void a_refused_rewrite_names_only_the_move_tried_and_a_hint_names_the_answer_data() {
        QTest::addColumn<QString>("infix");
        for (const char* infix :
             {"(x*1+0)*(y-y)", "0*1+(0+0)", "a-a+0/b*1", "(a*0+b)-(c-0)*1", "1*0*a+b/1-(c+0)"})
            QTest::newRow(infix) << QString::fromLatin1(infix);
    }
    void a_refused_rewrite_names_only_the_move_tried_and_a_hint_names_the_answer() {
        QFETCH(QString, infix);
        TSimplifyDrill drill(infix.toStdString());
        while (!drill.Done()) {
            const TRewriteCue hint = drill.Hint();
            const QSet<int> named = Numbers(TPracticeWords::Cue(hint, hint.Move));
            if (!hint.Move.NothingLeft)
                QVERIFY(named.contains(int(hint.Move.Node) + 1) && named.contains(hint.Move.Rule));
            // The claim that nothing is left is tried too. Nodes run up to Count() inclusive, so
            // with 5 items there are 6 * 8 + 1 = 49 moves, the hinted one among them skipped
            // below.
            std::vector<TRewriteMove> wrong{TRewriteMove{true}};
            for (std::size_t node = 0; node <= drill.Items().Count(); ++node)
                for (int rule = 1; rule <= 8; ++rule)
                    wrong.push_back({false, node, rule});
            for (const TRewriteMove& move : wrong) {
                if (move == hint.Move)
                    continue;
                const std::optional<TRewriteCue> refusal = drill.Try(move);
                QVERIFY(refusal);
                const QString words = TPracticeWords::Cue(*refusal, move);
                // Sentences count nodes from one: for node 2 and rule 5 only 3 and 5 may appear,
                // and any number left after the subtraction gives away something else.
                QSet<int> allowed{int(move.Node) + 1, move.Rule};
                QVERIFY2((Numbers(words) - allowed).isEmpty(), qPrintable(words));
            }
            QVERIFY(!drill.Try(hint.Move));
        }
    }

    void a_refused_conversion_move_says_what_is_wrong_with_it_not_which_is_right_data() {
        QTest::addColumn<QString>("infix");
        for (const char* infix : {"(a+b)*c", "a/b*c-d-e", " a - (b * c)", "a-b+c", "((a))"})
            QTest::newRow(infix) << QString::fromLatin1(infix);
    }
    void a_refused_conversion_move_says_what_is_wrong_with_it_not_which_is_right() {
        QFETCH(QString, infix);
        TConversionDrill drill(infix.toStdString());
        while (!drill.Done()) {
            const TConversionCue hint = drill.Hint();
            QSet<QString> refusals;
            int wrong = 0;
            for (const TConversionMove move : ConversionMoves) {
                if (move == hint.Move)
                    continue;
                ++wrong;
                const std::optional<TConversionCue> refusal = drill.Try(move);
                QVERIFY(refusal);
                const QString words = TPracticeWords::Refusal(*refusal, move);
                // Phrases such as "remove", "goes onto the stack" or "becomes" would tell the
                // learner the right move.
                for (const char* instruction :
                     {"снимите", "уберите", "идёт в стек", "он сразу идёт в запись", "становится"})
                    QVERIFY2(!words.contains(QString::fromUtf8(instruction)), qPrintable(words));
                // Equal sentences collapse in the set, so its size falls below the count of wrong
                // moves.
                refusals.insert(words);
            }
            // Each move tried is told what is wrong with it.
            QCOMPARE(refusals.size(), wrong);
            QVERIFY(!drill.Try(hint.Move));
        }
    }
};

VELMORA_QTEST_MAIN(PracticeWordsTest)
#include "practice_words_test.moc"
