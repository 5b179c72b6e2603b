/*
 * Puts one conversion step into words in two ways. Did works from the characters: what the step
 * popped and which kind of character it read. Why works from the recorded reason, taking its
 * sentence from WhyTemplate and filling in the operators compared. Both turn characters into UTF-8
 * before Filled places them, and neither keeps state between calls.
 */
#include "explain/ConversionWords.h"

#include "core/CharClasses.h"
#include "explain/Filled.h"
#include "explain/Utf8.h"

namespace {

std::string Character(char c) {
    return Utf8FromLatin1(std::string_view(&c, 1));
}

// A long run of characters shown by its two ends; only the drain at the end can pop a long one.
std::string Shortened(std::string_view text) {
    constexpr std::size_t End = 8;
    // Up to 17 characters stay whole, since two ends of 8 and the mark would be no shorter; a run
    // of 18 loses its middle 2.
    if (text.size() <= 2 * End + 1)
        return Utf8FromLatin1(text);
    return Utf8FromLatin1(text.substr(0, End)) + "…" +
           Utf8FromLatin1(text.substr(text.size() - End));
}

} // namespace

std::string TConversionWords::Did(const TConversionSteps& steps, std::size_t step) {
    const TConversionSteps::TPopped popped = steps.Popped(step);
    const std::string_view taken = popped.Text();
    // What a ')' writes stops short of its '(', which is dropped.
    const bool bracketFound = !steps.IsEnd(step) && !taken.empty() && taken.back() == '(';
    // A ')' that popped "*+(" is shown writing "*+", and one that popped "(" alone writes nothing.
    // At the end bracketFound is false, so a '(' left in the stack stays in the shown text.
    const std::string written = Shortened(bracketFound ? taken.substr(0, taken.size() - 1) : taken);
    const char c = steps.Char(step);
    // Tested before the character classes, so what Char gives for the end step chooses no
    // sentence.
    if (steps.IsEnd(step))
        return written.empty() ? Tr("конец — стек пуст")
                               : Filled(Tr("конец — снять %1 в запись"), {written});
    if (chars::IsOperand(c))
        return Tr("операнд — в запись");
    if (c == '(')
        return Tr("( — в стек");
    if (c == ')' && bracketFound)
        return written.empty() ? Tr(") — снять (")
                               : Filled(Tr(") — снять %1 в запись, снять ("), {written});
    if (c == ')')
        return written.empty() ? Tr(") — ( не найдена")
                               : Filled(Tr(") — снять %1 в запись, ( не найдена"), {written});
    // The placeholders shift here: with nothing popped the operator is %1, otherwise the popped
    // run is %1 and the operator %2.
    if (chars::IsOperator(c))
        return written.empty()
                   ? Filled(Tr("%1 в стек"), {Character(c)})
                   : Filled(Tr("снять %1 в запись; %2 в стек"), {written, Character(c)});
    if (c == ' ')
        return Tr("пробел — пропустить");
    return Tr("другой символ — пропустить");
}

// With no default, a compiler that checks enum switches can point out a reason added without a
// sentence; the return after the switch covers a value outside the enum.
std::string TConversionWords::WhyTemplate(TConversionReason reason) {
    switch (reason) {
    case TConversionReason::Operand:
        return Tr("операнд сразу в запись");
    case TConversionReason::Open:
        return Tr("( открывает уровень: в стек");
    case TConversionReason::Close:
        return Tr("): операторы уровня в запись, ( убрать");
    case TConversionReason::NoOpen:
        return Tr("нет открытой (: весь стек в запись");
    case TConversionReason::PushEmpty:
        return Tr("стек пуст: %1 в стек");
    case TConversionReason::PushOpenTop:
        return Tr("на вершине (: %1 в стек");
    case TConversionReason::PushWeakerTop:
        return Tr("%1 связывает сильнее, чем %2: %1 в стек");
    case TConversionReason::PopStronger:
        return Tr("%2 связывает сильнее, чем %1: снять %2 в запись, %1 в стек");
    case TConversionReason::PopEqual:
        return Tr("на вершине %2 с тем же приоритетом, что %1: группировка слева, снять %2 в "
                  "запись");
    case TConversionReason::PopStrongerEqual:
        return Tr("%2 связывает сильнее, чем %1, а %3 под ним — так же: группировка слева, "
                  "снять %2%3 в запись");
    case TConversionReason::SkipBlank:
        return Tr("пробел ничего не меняет: пропустить");
    case TConversionReason::SkipOther:
        return Tr("символ вне языка: пропустить");
    case TConversionReason::Drain:
        return Tr("в конце стек выгружается в запись");
    case TConversionReason::EndEmpty:
        return Tr("в конце стек пуст: записывать нечего");
    }
    return {};
}

// Compared and Popped are asked just for the reasons whose sentences name those characters. The
// sentences left to the default have no placeholders and are returned as they are.
std::string TConversionWords::Why(const TConversionSteps& steps, std::size_t step) {
    const TConversionReason reason = steps.Reason(step);
    const std::string why = WhyTemplate(reason);
    const std::string c = Character(steps.Char(step));
    switch (reason) {
    case TConversionReason::PushEmpty:
    case TConversionReason::PushOpenTop:
        return Filled(why, {c});
    case TConversionReason::PushWeakerTop:
    case TConversionReason::PopStronger:
    case TConversionReason::PopEqual:
        return Filled(why, {c, Character(steps.Compared(step))});
    // With '*' compared and "*+" popped, %2 is '*' and %3 is '+', the last one popped. back()
    // needs a non-empty text.
    case TConversionReason::PopStrongerEqual: {
        const TConversionSteps::TPopped popped = steps.Popped(step);
        return Filled(why, {c, Character(steps.Compared(step)), Character(popped.Text().back())});
    }
    default:
        return why;
    }
}
