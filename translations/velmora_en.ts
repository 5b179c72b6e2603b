<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TConversionModel</name>
    <message>
        <source>конец</source>
        <translation>end</translation>
    </message>
    <message>
        <source>пробел</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Символ</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Что сделано</source>
        <translation>What was done</translation>
    </message>
    <message>
        <source>Стек (снизу вверх)</source>
        <translation>Stack (bottom to top)</translation>
    </message>
    <message>
        <source>Записано</source>
        <translation>Written</translation>
    </message>
</context>
<context>
    <name>TConversionPane</name>
    <message>
        <source>Преобразуемое выражение</source>
        <translation>Expression being converted</translation>
    </message>
    <message>
        <source>&amp;Назад</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Вперёд</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Номер шага</source>
        <translation>Step number</translation>
    </message>
    <message>
        <source>Что сделано</source>
        <translation>What was done</translation>
    </message>
    <message>
        <source>Записано</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>Преобразование</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Преобразуемое выражение:</source>
        <translation>Expression being converted:</translation>
    </message>
    <message>
        <source>Стек:</source>
        <translation>Stack:</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Предыдущий шаг</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Следующий шаг</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Что сделано:</source>
        <translation>What was done:</translation>
    </message>
    <message>
        <source>Записано:</source>
        <translation>Written:</translation>
    </message>
    <message>
        <source>Выражение ещё не преобразовано.</source>
        <translation>The expression has not been converted yet.</translation>
    </message>
    <message>
        <source>Шагов нет</source>
        <translation>No steps</translation>
    </message>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>&amp;Отменить действие</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить действие</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Вырезать</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>В&amp;ставить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Вводите выражение сюда:</source>
        <translation>Type the expression here:</translation>
    </message>
    <message>
        <source>Выражение в инверсной записи:</source>
        <translation>Postfix notation:</translation>
    </message>
    <message>
        <source>Упрощенное выражение:</source>
        <translation>Simplified expression:</translation>
    </message>
    <message>
        <source>Получившееся дерево:</source>
        <translation>Resulting tree:</translation>
    </message>
    <message>
        <source>Преобразовать в дерево</source>
        <translation>Convert to tree</translation>
    </message>
    <message>
        <source>Упростить выражение</source>
        <translation>Simplify expression</translation>
    </message>
</context>
<context>
    <name>TMarkedText</name>
    <message>
        <source>конец</source>
        <translation>end</translation>
    </message>
    <message>
        <source>%1 %2 — отмечен конец текста</source>
        <translation>%1 %2 — the end of the text is marked</translation>
    </message>
    <message>
        <source>%1%2%3 — отмечен символ %4 из %5: %2</source>
        <translation>%1%2%3 — character %4 of %5 is marked: %2</translation>
    </message>
</context>
<context>
    <name>TSimplificationModel</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Было</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Стало</source>
        <translation>After</translation>
    </message>
</context>
<context>
    <name>TSimplificationPane</name>
    <message>
        <source>Упрощение</source>
        <translation>Simplification</translation>
    </message>
    <message>
        <source>Итог упрощения</source>
        <translation>Simplification summary</translation>
    </message>
    <message>
        <source>Рисунок дерева до упрощения</source>
        <translation>Picture of the tree before simplification</translation>
    </message>
    <message>
        <source>Выражение ещё не преобразовано.</source>
        <translation>The expression has not been converted yet.</translation>
    </message>
    <message>
        <source>После последнего преобразования дерево ещё не упрощалось.</source>
        <translation>The tree has not been simplified since the last conversion.</translation>
    </message>
    <message>
        <source>Ни одно правило не подошло: дерево осталось как было.</source>
        <translation>No rule applied: the tree stayed as it was.</translation>
    </message>
    <message>
        <source>Перезаписей: %1, снизу вверх, в порядке обхода. Выберите строку, чтобы увидеть узел на рисунке.</source>
        <translation>Rewrites: %1, bottom-up, in the order of the pass. Select a row to see its node in the picture.</translation>
    </message>
    <message>
        <source>Последнее упрощение ничего не переписало. В таблице — перезаписи первого упрощения после преобразования: %1, снизу вверх, в порядке обхода.</source>
        <translation>The latest simplification rewrote nothing. The table shows the rewrites of the first simplification after the conversion: %1, bottom-up, in the order of the pass.</translation>
    </message>
</context>
<context>
    <name>TStackColumn</name>
    <message>
        <source>Стек</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>пуст</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>сверху вниз: %1%2</source>
        <translation>top to bottom: %1%2</translation>
    </message>
</context>
<context>
    <name>TStepsEntry</name>
    <message>
        <source>Ход решения…</source>
        <translation>Solution steps…</translation>
    </message>
</context>
<context>
    <name>TStepsTable</name>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Выделить всё</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Шаг назад и вперёд</source>
        <translation>Step back and forward</translation>
    </message>
    <message>
        <source>Первый и последний шаг</source>
        <translation>First and last step</translation>
    </message>
    <message>
        <source>Копировать выделенные строки</source>
        <translation>Copy the selected rows</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>TStepsWindow</name>
    <message>
        <source>&amp;Закрыть</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Ход решения</source>
        <translation>Solution steps</translation>
    </message>
    <message>
        <source>Части хода решения</source>
        <translation>Parts of the solution steps</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Следующая вкладка</source>
        <translation>Next tab</translation>
    </message>
    <message>
        <source>Предыдущая вкладка</source>
        <translation>Previous tab</translation>
    </message>
    <message>
        <source>&amp;Преобразование</source>
        <translation>&amp;Conversion</translation>
    </message>
    <message>
        <source>Перевод в обратную запись по шагам</source>
        <translation>Conversion to postfix notation, step by step</translation>
    </message>
    <message>
        <source>&amp;Упрощение</source>
        <translation>&amp;Simplification</translation>
    </message>
    <message>
        <source>Перезаписи упрощения</source>
        <translation>Rewrites of the simplification</translation>
    </message>
    <message>
        <source>&amp;Рисунок дерева</source>
        <translation>Tree &amp;picture</translation>
    </message>
    <message>
        <source>Дерево, нарисованное по слоям</source>
        <translation>The tree drawn in layers</translation>
    </message>
</context>
<context>
    <name>TTreeItemModel</name>
    <message>
        <source>корень</source>
        <translation>root</translation>
    </message>
    <message>
        <source>левый операнд</source>
        <translation>left operand</translation>
    </message>
    <message>
        <source>правый операнд</source>
        <translation>right operand</translation>
    </message>
    <message>
        <source>операнд %1</source>
        <translation>operand %1</translation>
    </message>
    <message>
        <source>уровень %1, %2</source>
        <translation>level %1, %2</translation>
    </message>
</context>
</TS>
