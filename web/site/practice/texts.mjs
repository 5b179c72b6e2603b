// The practice view's words. Most are the practice window's and the worksheet's own, read from
// the one catalogue by their context; the few that only the page says are the page's.
import { filled, tr, QT_TRANSLATE_NOOP } from '../words.mjs';

export const Texts = {
    title: QT_TRANSLATE_NOOP("TPracticeWindow", "Тренировка"),
    level: QT_TRANSLATE_NOOP("TPracticeWindow", "&Уровень:"),
    newExercise: QT_TRANSLATE_NOOP("TPracticeWindow", "&Новое упражнение"),
    exercise: QT_TRANSLATE_NOOP("TPracticeWindow", "Упражнение:"),
    clock: QT_TRANSLATE_NOOP("TPracticeWindow", "Время"),
    showClock: QT_TRANSLATE_NOOP("TPracticeWindow", "Показывать &время"),
    parts: QT_TRANSLATE_NOOP("TPracticeWindow", "Части тренировки"),
    print: QT_TRANSLATE_NOOP("TPracticeWindow", "Печать листа…"),
    printTip: QT_TRANSLATE_NOOP("TPracticeWindow", "Лист упражнений выбранного уровня с ответами, в файл PDF"),
    howMany: QT_TRANSLATE_NOOP("TPracticeWindow", "Сколько упражнений уровня %1?"),
    finished: QT_TRANSLATE_NOOP("TPracticeWindow", "Готово: %1\nОшибок: %2, подсказок: %3, отменённых ходов: %4, время: %5."),
    tabs: [
        QT_TRANSLATE_NOOP("TPracticeWindow", "&Преобразование"),
        QT_TRANSLATE_NOOP("TPracticeWindow", "Построение &дерева"),
        QT_TRANSLATE_NOOP("TPracticeWindow", "Упр&ощение"),
    ],
    mistakes: QT_TRANSLATE_NOOP("TDrillFeedback", "Ошибок: %1"),
    hint: QT_TRANSLATE_NOOP("TDrillFeedback", "Подсказка"),
    hintTip: QT_TRANSLATE_NOOP("TDrillFeedback", "Показать верный ход и почему"),
    next: QT_TRANSLATE_NOOP("TDrillFeedback", "Да&льше"),
    nextTip: QT_TRANSLATE_NOOP("TDrillFeedback", "К следующей части тренировки"),
    explanation: QT_TRANSLATE_NOOP("TDrillFeedback", "Пояснение"),
    conversion: {
        moves: [
            QT_TRANSLATE_NOOP("TConversionPractice", "В запись"),
            QT_TRANSLATE_NOOP("TConversionPractice", "В стек"),
            QT_TRANSLATE_NOOP("TConversionPractice", "Снять в запись"),
            QT_TRANSLATE_NOOP("TConversionPractice", "Убрать ("),
            QT_TRANSLATE_NOOP("TConversionPractice", "Пропустить"),
        ],
        refused: QT_TRANSLATE_NOOP("TConversionPractice", "«%1» не подходит. %2"),
        hinted: QT_TRANSLATE_NOOP("TConversionPractice", "Подсказка: «%1». %2"),
        text: QT_TRANSLATE_NOOP("TConversionPractice", "Выражение:"),
        written: QT_TRANSLATE_NOOP("TConversionPractice", "Записано:"),
        stack: QT_TRANSLATE_NOOP("TConversionPractice", "Стек:"),
        opening: QT_TRANSLATE_NOOP("TConversionPractice", "Начните с первого знака."),
    },
    build: {
        moves: [
            QT_TRANSLATE_NOOP("TBuildPractice", "Лист в стек"),
            QT_TRANSLATE_NOOP("TBuildPractice", "Узел из двух верхних"),
            QT_TRANSLATE_NOOP("TBuildPractice", "Правый операнд — верхнее дерево"),
            QT_TRANSLATE_NOOP("TBuildPractice", "Правый операнд — второе сверху"),
        ],
        refused: QT_TRANSLATE_NOOP("TBuildPractice", "«%1» не подходит. %2"),
        hinted: QT_TRANSLATE_NOOP("TBuildPractice", "Подсказка: «%1». %2"),
        text: QT_TRANSLATE_NOOP("TBuildPractice", "Обратная запись:"),
        stack: QT_TRANSLATE_NOOP("TBuildPractice", "Стек деревьев:"),
        empty: QT_TRANSLATE_NOOP("TBuildPractice", "Стек пуст."),
        top: QT_TRANSLATE_NOOP("TBuildPractice", "Верхнее: %1"),
        second: QT_TRANSLATE_NOOP("TBuildPractice", "второе сверху: %1"),
        opening: QT_TRANSLATE_NOOP("TBuildPractice", "Читайте обратную запись слева направо."),
    },
    simplification: {
        rewrite: QT_TRANSLATE_NOOP("TSimplifyPractice", "Переписать"),
        rewriteTip: QT_TRANSLATE_NOOP("TSimplifyPractice", "Переписать выбранный узел по выбранному правилу"),
        nothingLeft: QT_TRANSLATE_NOOP("TSimplifyPractice", "Больше нечего упрощать"),
        refused: QT_TRANSLATE_NOOP("TSimplifyPractice", "Не подходит. %1"),
        hinted: QT_TRANSLATE_NOOP("TSimplifyPractice", "Подсказка: %1"),
        tree: QT_TRANSLATE_NOOP("TSimplifyPractice", "Дерево:"),
        rule: QT_TRANSLATE_NOOP("TSimplifyPractice", "Правило:"),
        node: QT_TRANSLATE_NOOP("TSimplifyPractice", "%1. %2, уровень %3"),
        opening: QT_TRANSLATE_NOOP("TSimplifyPractice", "Выберите узел, который обход снизу вверх перепишет следующим, и правило."),
    },
    summary: {
        title: QT_TRANSLATE_NOOP("TSessionTable", "Итоги занятий"),
        columns: [
            QT_TRANSLATE_NOOP("TSessionTable", "Часть"),
            QT_TRANSLATE_NOOP("TSessionTable", "Уровень"),
            QT_TRANSLATE_NOOP("TSessionTable", "Выполнено"),
            QT_TRANSLATE_NOOP("TSessionTable", "Ошибок"),
            QT_TRANSLATE_NOOP("TSessionTable", "Подсказок"),
            QT_TRANSLATE_NOOP("TSessionTable", "Отменено ходов"),
            QT_TRANSLATE_NOOP("TSessionTable", "Решение показано"),
            QT_TRANSLATE_NOOP("TSessionTable", "Время"),
        ],
        drills: [
            QT_TRANSLATE_NOOP("TSessionTable", "преобразование"),
            QT_TRANSLATE_NOOP("TSessionTable", "построение дерева"),
            QT_TRANSLATE_NOOP("TSessionTable", "упрощение"),
        ],
    },
    sheet: {
        title: QT_TRANSLATE_NOOP("TWorksheet", "Лист упражнений"),
        subtitle: QT_TRANSLATE_NOOP("TWorksheet", "Уровень %1, упражнений: %2"),
        name: QT_TRANSLATE_NOOP("TWorksheet", "Имя и фамилия:"),
        date: QT_TRANSLATE_NOOP("TWorksheet", "Дата:"),
        answers: QT_TRANSLATE_NOOP("TWorksheet", "Ответы"),
        postfix: QT_TRANSLATE_NOOP("TWorksheet", "Инверсная запись:"),
        simplified: QT_TRANSLATE_NOOP("TWorksheet", "Упрощённое выражение:"),
        unchanged: QT_TRANSLATE_NOOP("TWorksheet", "%1 (не упрощается)"),
        count: QT_TRANSLATE_NOOP("TWorksheet", "В листе может быть от 1 до %1 упражнений."),
    },
    // The page's own.
    reading: QT_TRANSLATE_NOOP("WebPage", "Читается знак %1 из %2: %3."),
    read: QT_TRANSLATE_NOOP("WebPage", "Текст прочитан."),
    trees: QT_TRANSLATE_NOOP("WebPage", "Деревьев в стеке: %1."),
};

// A caption of the windows without its mnemonic's '&', which the page does not underline.
export function said(text, ...args) {
    const words = tr(text).replace(/&(&?)/g, '$1');
    return args.length > 0 ? filled(words, ...args) : words;
}

// Minutes and seconds, as the practice window shows its time: 3:07.
export function minutes(milliseconds) {
    const seconds = Math.floor(milliseconds / 1000);
    return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
}
