/*
 * Turns the reason codes that the drills' cues carry into translated sentences. Each Cue overload,
 * like Refusal, switches on the reason and fills in characters, which Char puts into words, or
 * node and rule numbers. A cue may begin with a quoted character, a capital or the small letter of
 * the word for a blank, so Sentence and AfterColon set the first letter to suit the place where
 * the text is shown. Nothing is stored between calls, so they may come in any order.
 */
#include "practicewindow/PracticeWords.h"

#include "core/PlainInfix.h"
#include "core/SimplificationRules.h"
#include "core/UTree.h"

QString TPracticeWords::Char(char c) {
    if (c == ' ')
        return tr("пробел");
    // The length 1 is passed because a lone char has no terminating zero after it.
    return tr("«%1»").arg(QString::fromLatin1(&c, 1));
}

QString TPracticeWords::Tree(const TTree& tree) {
    constexpr std::size_t Limit = 300;
    const auto cut = [](const std::string& text) {
        // Latin-1 takes one byte a character, so the cut cannot split one. A text of 300
        // characters stays whole; one of 301 becomes its first 300 and an ellipsis.
        return text.size() <= Limit ? QString::fromLatin1(text)
                                    : QString::fromLatin1(text.substr(0, Limit)) + QChar(0x2026);
    };
    const std::string plain = PlainInfix(tree);
    const std::string full = tree.ToInfix();
    // The whole texts are compared, not the cut ones, so two forms that differ only after the
    // limit still both appear. The two-argument arg fills both places in one pass, so a percent
    // sign in a tree's text is not taken for a place marker.
    return plain == full ? cut(plain) : QStringLiteral("%1   %2").arg(cut(plain), cut(full));
}

QString TPracticeWords::Undone() {
    return tr("Последний ход отменён.");
}

QString TPracticeWords::Sentence(const QString& cue) {
    // The empty case comes first because front() needs at least one character. A cue that opens
    // with a quotation mark comes back unchanged, since the mark has no capital form.
    return cue.isEmpty() ? cue : cue.front().toUpper() + cue.mid(1);
}

QString TPracticeWords::AfterColon(const QString& cue) {
    // For example, «В узле 3» becomes «в узле 3».
    return cue.isEmpty() ? cue : cue.front().toLower() + cue.mid(1);
}

QString TPracticeWords::Cue(const TConversionCue& cue) {
    const QString c = Char(cue.Char);
    // With an empty stack Top is the zero character, and these words for it are of no use in a
    // sentence; a case that can meet an empty stack has to test cue.Top before it uses them.
    const QString top = Char(cue.Top);
    switch (cue.Reason) {
    case TConversionMoveReason::OperandIsWritten:
        return tr("%1 — операнд: он сразу идёт в запись.").arg(c);
    case TConversionMoveReason::OpenIsPushed:
        return tr("Открывающая скобка идёт в стек.");
    case TConversionMoveReason::TopBindsTighter:
        return tr("На вершине %1, он связывает сильнее, чем %2: сначала снимите его в запись.")
            .arg(top, c);
    case TConversionMoveReason::TopBindsEqually:
        return tr("На вершине %1, он связывает так же, как %2, а равные операции выполняются "
                  "слева направо: сначала снимите его в запись.")
            .arg(top, c);
    case TConversionMoveReason::OperatorIsPushed:
        // The empty stack and the open bracket are tested before the general sentence, because
        // neither is an operator whose binding could be compared.
        if (cue.Top == '\0')
            return tr("Стек пуст: %1 идёт в стек.").arg(c);
        if (cue.Top == '(')
            return tr("На вершине скобка: %1 идёт в стек.").arg(c);
        // The second marker stands twice and both are filled with c: with + on top and * read, the
        // text says that + binds more weakly than *, and that * goes onto the stack.
        return tr("На вершине %1, он связывает слабее, чем %2: %2 идёт в стек.").arg(top, c);
    case TConversionMoveReason::CloseWritesLevel:
        return tr("У закрывающей скобки все операции выше открывающей скобки снимаются в запись: "
                  "снимите %1.")
            .arg(top);
    case TConversionMoveReason::CloseDropsOpen:
        return tr("На вершине открывающая скобка, пара закрыта: уберите её.");
    case TConversionMoveReason::CharIsSkipped:
        return tr("%1 пропускается.").arg(c);
    case TConversionMoveReason::EndDrainsStack:
        return tr("Текст прочитан: стек снимается в запись до дна; на вершине %1.").arg(top);
    case TConversionMoveReason::Done:
        break;
    }
    return tr("Упражнение выполнено.");
}

// A refusal says what is wrong with the move tried, never which move is right: that is the
// hint's.
QString TPracticeWords::Refusal(const TConversionCue& cue, TConversionMove tried) {
    using enum TConversionMoveReason;
    // When the exercise is done no move can be right, so every move tried gets the closing
    // sentence.
    if (cue.Reason == Done)
        return Cue(cue);
    const QString c = Char(cue.Char);
    const QString top = Char(cue.Top);
    // True once the text is used up. The cue then has no character to speak of, so the moves that
    // take one from the text are answered before c is used.
    const bool read = cue.Reason == EndDrainsStack;
    switch (tried) {
    case TConversionMove::Write:
        if (read)
            return tr("Текст прочитан: из него писать в запись больше нечего.");
        // Holds only for a move that was really refused: if the character were an operand, Write
        // would have been the right move.
        return tr("В запись сразу идут только операнды, а %1 — не операнд.").arg(c);
    case TConversionMove::Push:
        if (read)
            return tr("Текст прочитан: класть в стек больше нечего.");
        if (cue.Reason == OperandIsWritten)
            return tr("Операнды в стек не кладут, а %1 — операнд.").arg(c);
        // The arguments are in the opposite order to those in Cue: here the character read comes
        // first and the top second. For + read with * on top, the sentence says that it is early
        // to push + because * binds tighter.
        if (cue.Reason == TopBindsTighter)
            return tr("Класть %1 в стек рано: на вершине %2, он связывает сильнее.").arg(c, top);
        if (cue.Reason == TopBindsEqually)
            return tr("Класть %1 в стек рано: на вершине %2, он связывает так же, а равные "
                      "операции выполняются слева направо.")
                .arg(c, top);
        // What is left here is a closing bracket or a character to be skipped, since an open
        // bracket and an operator that may be pushed make Push the right move.
        return tr("В стек не кладётся %1.").arg(c);
    case TConversionMove::PopWrite:
        // The top is checked before the reason, because an empty stack or an open bracket rules
        // out this move whatever is being read.
        if (cue.Top == '\0')
            return tr("Стек пуст: снимать нечего.");
        if (cue.Top == '(')
            return tr("На вершине открывающая скобка: скобки в запись не идут.");
        if (cue.Reason == OperatorIsPushed)
            return tr("На вершине %1, он связывает слабее, чем %2: снимать его рано.").arg(top, c);
        // Reached for an operand, an open bracket or a skipped character; each of them is dealt
        // with without popping.
        return tr("Сейчас читается %1: стек при нём не трогают.").arg(c);
    case TConversionMove::DropOpen:
        if (cue.Top != '(')
            return tr("На вершине нет открывающей скобки.");
        // An open bracket is on top, but the character read is not its closing one, or the move
        // would have been right.
        return tr("Открывающую скобку убирают только при её закрывающей.");
    case TConversionMove::Skip:
        if (read)
            return tr("Текст прочитан: пропускать нечего.");
        return tr("Пропускать %1 нельзя: пропускается только то, что не входит в выражение.")
            .arg(c);
    }
    // Each case above returns, so only a value outside the listed moves gets here.
    return Cue(cue);
}

QString TPracticeWords::Cue(const TBuildCue& cue) {
    const QString c = Char(cue.Char);
    switch (cue.Reason) {
    case TBuildMoveReason::OperandMakesLeaf:
        return tr("%1 — операнд: он становится листом на вершине стека.").arg(c);
    case TBuildMoveReason::OperatorMakesNode:
        return tr("%1 — операция: она делает узел из двух верхних деревьев.").arg(c);
    // For ab- the stack holds a with b above it, so b is popped first and becomes the right
    // operand of a-b.
    case TBuildMoveReason::TopIsRight:
        return tr("Верхнее дерево снимается первым, оно построено последним: это правый операнд "
                  "%1.")
            .arg(c);
    case TBuildMoveReason::Done:
        break;
    }
    return tr("Упражнение выполнено.");
}

// A refused move is told what is wrong with it; only RuleHolds and NothingHolds, which a hint
// gives, name the node and the rule of the right move.
QString TPracticeWords::Cue(const TRewriteCue& cue, const TRewriteMove& tried) {
    // Nodes are counted from 0 in a move and from 1 on the screen, so node 2 is spoken of as 3.
    // Rule numbers are shown as they are.
    const QString node = QString::number(cue.Move.Node + 1);
    const QString rule = QString::number(cue.Move.Rule);
    switch (cue.Reason) {
    case TRewriteMoveReason::RuleHolds:
        return tr("В узле %1 (%2) выполняется правило %3, и обход снизу вверх приходит туда "
                  "следующим.")
            .arg(node, Char(cue.NodeChar), rule);
    case TRewriteMoveReason::NothingHolds:
        return tr("Ни одно правило больше не выполняется: упрощать нечего.");
    // Names neither the node nor the rule, since either would give the move away.
    case TRewriteMoveReason::RuleStillHolds:
        return tr("Ещё не всё: в одном из узлов правило ещё выполняется.");
    case TRewriteMoveReason::NoSuchNode:
        return tr("Такого узла нет.");
    case TRewriteMoveReason::NoRuleAtNode:
        // This and the later refusals take the number from tried, not from cue.Move, which would
        // reveal the right node. The character likewise comes from TriedChar and not NodeChar.
        return tr("В узле %1 (%2) не выполняется ни одно правило.")
            .arg(QString::number(tried.Node + 1), Char(cue.TriedChar));
    case TRewriteMoveReason::RuleDoesNotHold:
        return tr("Узел выбран верно, но правило %1 в нём не выполняется.")
            .arg(QString::number(tried.Rule));
    case TRewriteMoveReason::EarlierRuleFirst:
        return tr("Правило %1 здесь выполняется, но правила пробуются по порядку таблицы, а выше "
                  "в ней стоит другое правило, которое здесь тоже выполняется.")
            .arg(QString::number(tried.Rule));
    case TRewriteMoveReason::OperandsFirst:
        return tr("Узел %1 выше: операнды узла упрощаются раньше него.")
            .arg(QString::number(tried.Node + 1));
    case TRewriteMoveReason::EarlierNodeFirst:
        return tr("В узле %1 правило выполняется, но обход снизу вверх и слева направо раньше "
                  "приходит к другому узлу, где правило тоже выполняется.")
            .arg(QString::number(tried.Node + 1));
    case TRewriteMoveReason::Done:
        break;
    }
    return tr("Упражнение выполнено.");
}
