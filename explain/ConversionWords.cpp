#include "explain/ConversionWords.h"

#include "core/CharClasses.h"

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString Character(char c) {
    return QString(QChar::fromLatin1(c));
}

// A long run of characters shown by its two ends; only the drain at the end can pop a long one.
QString Shortened(std::string_view text) {
    constexpr std::size_t End = 8;
    if (text.size() <= 2 * End + 1)
        return Latin1(text);
    return Latin1(text.substr(0, End)) + QStringLiteral("…") +
           Latin1(text.substr(text.size() - End));
}

} // namespace

QString TConversionWords::Did(const TConversionSteps& steps, std::size_t step) {
    const TConversionSteps::TPopped popped = steps.Popped(step);
    const std::string_view taken = popped.Text();
    // What a ')' writes stops short of its '(', which is dropped.
    const bool bracketFound = !steps.IsEnd(step) && !taken.empty() && taken.back() == '(';
    const QString written = Shortened(bracketFound ? taken.substr(0, taken.size() - 1) : taken);
    const char c = steps.Char(step);
    if (steps.IsEnd(step))
        return written.isEmpty() ? tr("конец — стек пуст")
                                 : tr("конец — снять %1 в запись").arg(written);
    if (chars::IsOperand(c))
        return tr("операнд — в запись");
    if (c == '(')
        return tr("( — в стек");
    if (c == ')' && bracketFound)
        return written.isEmpty() ? tr(") — снять (")
                                 : tr(") — снять %1 в запись, снять (").arg(written);
    if (c == ')')
        return written.isEmpty() ? tr(") — ( не найдена")
                                 : tr(") — снять %1 в запись, ( не найдена").arg(written);
    if (chars::IsOperator(c))
        return written.isEmpty() ? tr("%1 в стек").arg(Character(c))
                                 : tr("снять %1 в запись; %2 в стек").arg(written, Character(c));
    if (c == ' ')
        return tr("пробел — пропустить");
    return tr("другой символ — пропустить");
}

QString TConversionWords::WhyTemplate(TConversionReason reason) {
    switch (reason) {
    case TConversionReason::Operand:
        return tr("операнд сразу в запись");
    case TConversionReason::Open:
        return tr("( открывает уровень: в стек");
    case TConversionReason::Close:
        return tr("): операторы уровня в запись, ( убрать");
    case TConversionReason::NoOpen:
        return tr("нет открытой (: весь стек в запись");
    case TConversionReason::PushEmpty:
        return tr("стек пуст: %1 в стек");
    case TConversionReason::PushOpenTop:
        return tr("на вершине (: %1 в стек");
    case TConversionReason::PushWeakerTop:
        return tr("%1 связывает сильнее, чем %2: %1 в стек");
    case TConversionReason::PopStronger:
        return tr("%2 связывает сильнее, чем %1: снять %2 в запись, %1 в стек");
    case TConversionReason::PopEqual:
        return tr("на вершине %2 с тем же приоритетом, что %1: группировка слева, снять %2 в "
                  "запись");
    case TConversionReason::PopStrongerEqual:
        return tr("%2 связывает сильнее, чем %1, а %3 под ним — так же: группировка слева, "
                  "снять %2%3 в запись");
    case TConversionReason::SkipBlank:
        return tr("пробел ничего не меняет: пропустить");
    case TConversionReason::SkipOther:
        return tr("символ вне языка: пропустить");
    case TConversionReason::Drain:
        return tr("в конце стек выгружается в запись");
    case TConversionReason::EndEmpty:
        return tr("в конце стек пуст: записывать нечего");
    }
    return {};
}

QString TConversionWords::Why(const TConversionSteps& steps, std::size_t step) {
    const TConversionReason reason = steps.Reason(step);
    const QString why = WhyTemplate(reason);
    const QString c = Character(steps.Char(step));
    switch (reason) {
    case TConversionReason::PushEmpty:
    case TConversionReason::PushOpenTop:
        return why.arg(c);
    case TConversionReason::PushWeakerTop:
    case TConversionReason::PopStronger:
    case TConversionReason::PopEqual:
        return why.arg(c, Character(steps.Compared(step)));
    case TConversionReason::PopStrongerEqual: {
        const TConversionSteps::TPopped popped = steps.Popped(step);
        return why.arg(c, Character(steps.Compared(step)), Character(popped.Text().back()));
    }
    default:
        return why;
    }
}
