/*
 * Gives the practice exercises their feedback: hints for the next move and refusals of a wrong
 * one. Overloads of Cue serve the conversion, tree-building and rewriting exercises, each choosing
 * a sentence by the cue's reason and filling in its characters or numbers. Refusal looks at the
 * move tried as well as the cue. Sentence and AfterColon then adjust a finished cue's first letter
 * to where it will stand. Where an exercise is over, the Cue overloads leave their switch for a
 * shared closing sentence.
 */
#include "explain/PracticeWords.h"

#include "core/PlainInfix.h"
#include "core/SimplificationRules.h"
#include "core/UTree.h"
#include "explain/Filled.h"
#include "explain/Utf8.h"

namespace {

// The cue with its first letter made capital or small, as QString's toUpper and toLower would. The
// sentences are Russian or English, so the letter that opens one is Latin (a byte in UTF-8) or
// Cyrillic (two bytes, U+0400 to U+044F and ё's row).
std::string WithFirstLetter(std::string_view cue, bool capital) {
    std::string text(cue);
    if (text.empty())
        return text;
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // Plain letter ranges, so the locale has no say; a digit or a bracket in first place stays as
    // it is.
    if (byte(0) < 0x80) {
        const char c = text[0];
        if (capital && c >= 'a' && c <= 'z')
            text[0] = char(c - 'a' + 'A');
        else if (!capital && c >= 'A' && c <= 'Z')
            text[0] = char(c - 'A' + 'a');
        return text;
    }
    // Goes on just for a two-byte lead, 110xxxxx. Text opening with a longer sequence, or cut
    // short after one byte, is returned unchanged.
    if (text.size() < 2 || (byte(0) & 0xE0) != 0xC0)
        return text;
    // Joins the 5 low bits of the first byte and the 6 of the second: D0 BD gives 0x400 + 0x3D =
    // 0x43D, «н», which made capital is 0x41D, «Н». For ё, 0x451 less 0x50 is 0x401. A cue that
    // opens with «, U+00AB, is in none of the ranges below and keeps its first character.
    char32_t code = char32_t((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F));
    if (capital && code >= 0x430 && code <= 0x44F)
        code -= 0x20;
    else if (capital && code >= 0x450 && code <= 0x45F)
        code -= 0x50;
    else if (!capital && code >= 0x410 && code <= 0x42F)
        code += 0x20;
    else if (!capital && code >= 0x400 && code <= 0x40F)
        code += 0x50;
    // The first two bytes were read as one letter, so the rest starts at byte 2.
    return Utf8FromCodePoint(code) + text.substr(2);
}

} // namespace

std::string TPracticeWords::Char(char c) {
    if (c == ' ')
        return Tr("пробел");
    // The quotes set the character apart from the sentence around it; a blank would not show
    // between them, so it is named instead.
    return Filled(Tr("«%1»"), {Utf8FromLatin1(std::string_view(&c, 1))});
}

std::string TPracticeWords::Tree(const TTree& tree) {
    // Counted in characters of the unconverted text, one byte each, so the cut cannot split a
    // UTF-8 sequence.
    constexpr std::size_t Limit = 300;
    const auto cut = [](const std::string& text) {
        return text.size() <= Limit ? Utf8FromLatin1(text)
                                    : Utf8FromLatin1(text.substr(0, Limit)) + "…";
    };
    const std::string plain = PlainInfix(tree);
    const std::string full = tree.ToInfix();
    // The whole texts are compared, not the cut ones, so two forms that differ only after the
    // first 300 characters are both shown.
    return plain == full ? cut(plain) : cut(plain) + "   " + cut(full);
}

std::string TPracticeWords::Undone() {
    return Tr("Последний ход отменён.");
}

std::string TPracticeWords::Sentence(std::string_view cue) {
    return WithFirstLetter(cue, true);
}

std::string TPracticeWords::AfterColon(std::string_view cue) {
    return WithFirstLetter(cue, false);
}

std::string TPracticeWords::Cue(const TConversionCue& cue) {
    const std::string c = Char(cue.Char);
    // Made even when Top is '\0', the sign of an empty stack; OperatorIsPushed tests for that
    // before using it.
    const std::string top = Char(cue.Top);
    switch (cue.Reason) {
    case TConversionMoveReason::OperandIsWritten:
        return Filled(Tr("%1 — операнд: он сразу идёт в запись."), {c});
    case TConversionMoveReason::OpenIsPushed:
        return Tr("Открывающая скобка идёт в стек.");
    // In this sentence and the next, %1 is the stack's top and %2 the character read, the reverse
    // of the order in TConversionWords.
    case TConversionMoveReason::TopBindsTighter:
        return Filled(
            Tr("На вершине %1, он связывает сильнее, чем %2: сначала снимите его в запись."),
            {top, c});
    case TConversionMoveReason::TopBindsEqually:
        return Filled(
            Tr("На вершине %1, он связывает так же, как %2, а равные операции выполняются "
               "слева направо: сначала снимите его в запись."),
            {top, c});
    // One reason covers three situations, told apart by the top: empty stack, opening bracket, or
    // an operator that binds more weakly.
    case TConversionMoveReason::OperatorIsPushed:
        if (cue.Top == '\0')
            return Filled(Tr("Стек пуст: %1 идёт в стек."), {c});
        if (cue.Top == '(')
            return Filled(Tr("На вершине скобка: %1 идёт в стек."), {c});
        return Filled(Tr("На вершине %1, он связывает слабее, чем %2: %2 идёт в стек."), {top, c});
    case TConversionMoveReason::CloseWritesLevel:
        return Filled(
            Tr("У закрывающей скобки все операции выше открывающей скобки снимаются в запись: "
               "снимите %1."),
            {top});
    case TConversionMoveReason::CloseDropsOpen:
        return Tr("На вершине открывающая скобка, пара закрыта: уберите её.");
    case TConversionMoveReason::CharIsSkipped:
        return Filled(Tr("%1 пропускается."), {c});
    case TConversionMoveReason::EndDrainsStack:
        return Filled(Tr("Текст прочитан: стек снимается в запись до дна; на вершине %1."), {top});
    case TConversionMoveReason::Done:
        break;
    }
    return Tr("Упражнение выполнено.");
}

// A refusal says what is wrong with the move tried, never which move is right: that is the
// hint's.
std::string TPracticeWords::Refusal(const TConversionCue& cue, TConversionMove tried) {
    using enum TConversionMoveReason;
    // After the last move there is nothing to refuse, so any move gets the closing sentence.
    if (cue.Reason == Done)
        return Cue(cue);
    const std::string c = Char(cue.Char);
    const std::string top = Char(cue.Top);
    // At the end there is no character being read, so the sentences chosen by this flag do not
    // name one.
    const bool read = cue.Reason == EndDrainsStack;
    switch (tried) {
    // Counts on the move tried being wrong: were an operand being read, the sentence below would
    // deny that it is one.
    case TConversionMove::Write:
        if (read)
            return Tr("Текст прочитан: из него писать в запись больше нечего.");
        return Filled(Tr("В запись сразу идут только операнды, а %1 — не операнд."), {c});
    case TConversionMove::Push:
        if (read)
            return Tr("Текст прочитан: класть в стек больше нечего.");
        if (cue.Reason == OperandIsWritten)
            return Filled(Tr("Операнды в стек не кладут, а %1 — операнд."), {c});
        if (cue.Reason == TopBindsTighter)
            return Filled(Tr("Класть %1 в стек рано: на вершине %2, он связывает сильнее."),
                          {c, top});
        if (cue.Reason == TopBindsEqually)
            return Filled(Tr("Класть %1 в стек рано: на вершине %2, он связывает так же, а равные "
                             "операции выполняются слева направо."),
                          {c, top});
        // With a wrong move, what remains is a closing bracket or a skipped character, neither of
        // which enters the stack.
        return Filled(Tr("В стек не кладётся %1."), {c});
    case TConversionMove::PopWrite:
        // The order matters: once the empty stack and the '(' are ruled out, OperatorIsPushed can
        // only mean a weaker operator on top, which is what its sentence says.
        if (cue.Top == '\0')
            return Tr("Стек пуст: снимать нечего.");
        if (cue.Top == '(')
            return Tr("На вершине открывающая скобка: скобки в запись не идут.");
        if (cue.Reason == OperatorIsPushed)
            return Filled(Tr("На вершине %1, он связывает слабее, чем %2: снимать его рано."),
                          {top, c});
        // Reached when the character read is an operand, an opening bracket or a skipped one; none
        // of these pops anything.
        return Filled(Tr("Сейчас читается %1: стек при нём не трогают."), {c});
    case TConversionMove::DropOpen:
        // A '(' on top is not enough: the second sentence covers trying to drop it while its
        // closing bracket is not being read.
        if (cue.Top != '(')
            return Tr("На вершине нет открывающей скобки.");
        return Tr("Открывающую скобку убирают только при её закрывающей.");
    case TConversionMove::Skip:
        if (read)
            return Tr("Текст прочитан: пропускать нечего.");
        return Filled(
            Tr("Пропускать %1 нельзя: пропускается только то, что не входит в выражение."), {c});
    }
    // Reached by a move outside the enum, which gets the hint instead.
    return Cue(cue);
}

std::string TPracticeWords::Cue(const TBuildCue& cue) {
    const std::string c = Char(cue.Char);
    switch (cue.Reason) {
    case TBuildMoveReason::OperandMakesLeaf:
        return Filled(Tr("%1 — операнд: он становится листом на вершине стека."), {c});
    case TBuildMoveReason::OperatorMakesNode:
        return Filled(Tr("%1 — операция: она делает узел из двух верхних деревьев."), {c});
    // For the postfix text "ab+", b is built after a and so lies on top: it comes off first and
    // becomes the right operand.
    case TBuildMoveReason::TopIsRight:
        return Filled(
            Tr("Верхнее дерево снимается первым, оно построено последним: это правый операнд "
               "%1."),
            {c});
    case TBuildMoveReason::Done:
        break;
    }
    return Tr("Упражнение выполнено.");
}

// A refused move is told what is wrong with it; only RuleHolds and NothingHolds, which a hint
// gives, name the node and the rule of the right move.
std::string TPracticeWords::Cue(const TRewriteCue& cue, const TRewriteMove& tried) {
    // Nodes are numbered from 0 in the move and from 1 in the sentence, while the rule's number is
    // shown as it stands. Both strings describe the cue's own move and are used by RuleHolds
    // alone; the refusals below take their numbers from the move tried.
    const std::string node = std::to_string(cue.Move.Node + 1);
    const std::string rule = std::to_string(cue.Move.Rule);
    switch (cue.Reason) {
    case TRewriteMoveReason::RuleHolds:
        return Filled(Tr("В узле %1 (%2) выполняется правило %3, и обход снизу вверх приходит туда "
                         "следующим."),
                      {node, Char(cue.NodeChar), rule});
    case TRewriteMoveReason::NothingHolds:
        return Tr("Ни одно правило больше не выполняется: упрощать нечего.");
    case TRewriteMoveReason::RuleStillHolds:
        return Tr("Ещё не всё: в одном из узлов правило ещё выполняется.");
    // Names neither number nor character, since the node tried does not exist.
    case TRewriteMoveReason::NoSuchNode:
        return Tr("Такого узла нет.");
    case TRewriteMoveReason::NoRuleAtNode:
        return Filled(Tr("В узле %1 (%2) не выполняется ни одно правило."),
                      {std::to_string(tried.Node + 1), Char(cue.TriedChar)});
    // Tells the learner that the node is right, so just the rule has to be chosen again.
    case TRewriteMoveReason::RuleDoesNotHold:
        return Filled(Tr("Узел выбран верно, но правило %1 в нём не выполняется."),
                      {std::to_string(tried.Rule)});
    case TRewriteMoveReason::EarlierRuleFirst:
        return Filled(
            Tr("Правило %1 здесь выполняется, но правила пробуются по порядку таблицы, а выше "
               "в ней стоит другое правило, которое здесь тоже выполняется."),
            {std::to_string(tried.Rule)});
    // This refusal and the next both reject a node out of turn: here operands below it must be
    // simplified first, there another node comes earlier in the walk.
    case TRewriteMoveReason::OperandsFirst:
        return Filled(Tr("Узел %1 выше: операнды узла упрощаются раньше него."),
                      {std::to_string(tried.Node + 1)});
    case TRewriteMoveReason::EarlierNodeFirst:
        return Filled(
            Tr("В узле %1 правило выполняется, но обход снизу вверх и слева направо раньше "
               "приходит к другому узлу, где правило тоже выполняется."),
            {std::to_string(tried.Node + 1)});
    case TRewriteMoveReason::Done:
        break;
    }
    return Tr("Упражнение выполнено.");
}
