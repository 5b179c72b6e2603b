<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>PictureExport</name>
    <message>
        <source>Рисунок слишком велик для PNG: чтобы подписи узлов можно было прочесть, в нём было бы %1 млн пикселей, а в PNG сохраняется не больше %2 млн. Сохраните рисунок в SVG: в этом формате подписи читаются при любом размере.</source>
        <translation>The picture is too big for PNG: for the node labels to be readable it would have %1 million pixels, and a PNG is saved with %2 million at most. Save the picture as SVG: in that format the labels can be read at any size.</translation>
    </message>
    <message>
        <source>Рисунок дерева</source>
        <translation>Tree picture</translation>
    </message>
</context>
<context>
    <name>TBuildPane</name>
    <message>
        <source>Что сделано</source>
        <translation>What was done</translation>
    </message>
    <message>
        <source>Стек деревьев</source>
        <translation>Stack of trees</translation>
    </message>
    <message>
        <source>Деревья в стеке</source>
        <translation>Trees on the stack</translation>
    </message>
    <message>
        <source>Что сделано:</source>
        <translation>What was done:</translation>
    </message>
    <message>
        <source>В стеке:</source>
        <translation>On the stack:</translation>
    </message>
    <message>
        <source>Выражение ещё не преобразовано.</source>
        <translation>The expression has not been converted yet.</translation>
    </message>
    <message>
        <source>деревьев: %1</source>
        <translation>trees: %1</translation>
    </message>
    <message>
        <source>; показаны верхние %1, ниже ещё %2</source>
        <translation>; the top %1 shown, %2 more below</translation>
    </message>
    <message>
        <source>; у больших деревьев — только верхние уровни</source>
        <translation>; big trees only down to some level</translation>
    </message>
    <message>
        <source>Стек пуст.</source>
        <translation>The stack is empty.</translation>
    </message>
    <message>
        <source>Таблица построения дерева</source>
        <translation>Tree building table</translation>
    </message>
</context>
<context>
    <name>TBuildPractice</name>
    <message>
        <source>Лист в стек</source>
        <translation>Leaf onto the stack</translation>
    </message>
    <message>
        <source>Узел из двух верхних</source>
        <translation>Node of the top two</translation>
    </message>
    <message>
        <source>Правый операнд — верхнее дерево</source>
        <translation>Right operand: the top tree</translation>
    </message>
    <message>
        <source>Правый операнд — второе сверху</source>
        <translation>Right operand: the second tree</translation>
    </message>
    <message>
        <source>Обратная запись</source>
        <translation>Inverse notation</translation>
    </message>
    <message>
        <source>Обратная запись:</source>
        <translation>Inverse notation:</translation>
    </message>
    <message>
        <source>Стек деревьев:</source>
        <translation>Stack of trees:</translation>
    </message>
    <message>
        <source>Читайте обратную запись слева направо.</source>
        <translation>Read the inverse notation from left to right.</translation>
    </message>
    <message>
        <source>«%1» не подходит. %2</source>
        <translation>“%1” is not the move. %2</translation>
    </message>
    <message>
        <source>Подсказка: «%1». %2</source>
        <translation>Hint: “%1”. %2</translation>
    </message>
    <message>
        <source>Верхние деревья</source>
        <translation>Top trees</translation>
    </message>
    <message>
        <source>Стек деревьев, вершина справа</source>
        <translation>Stack of trees, top on the right</translation>
    </message>
    <message>
        <source>Стек пуст.</source>
        <translation>The stack is empty.</translation>
    </message>
    <message>
        <source>Верхнее: %1</source>
        <translation>Top: %1</translation>
    </message>
    <message>
        <source>второе сверху: %1</source>
        <translation>second from the top: %1</translation>
    </message>
    <message>
        <source>на рисунке %1 верхних из %2</source>
        <translation>the picture shows the top %1 of %2</translation>
    </message>
</context>
<context>
    <name>TBuildTable</name>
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
        <source>Деревьев в стеке</source>
        <translation>Trees on the stack</translation>
    </message>
</context>
<context>
    <name>TBuildWords</name>
    <message>
        <source>лист %1</source>
        <translation>leaf %1</translation>
    </message>
    <message>
        <source>дерево с корнем %1</source>
        <translation>tree with the root %1</translation>
    </message>
    <message>
        <source>дерево %1</source>
        <translation>tree %1</translation>
    </message>
    <message>
        <source>конец</source>
        <translation>end</translation>
    </message>
    <message>
        <source>операнд: новый лист %1 в стек</source>
        <translation>operand: a new leaf %1 onto the stack</translation>
    </message>
    <message>
        <source>%1: правый операнд — %2, левый — %3; новый узел в стек</source>
        <translation>%1: right operand — %2, left — %3; the new node onto the stack</translation>
    </message>
    <message>
        <source>%1: нет ни одного операнда — построение остановлено</source>
        <translation>%1: no operand at all — the build stops</translation>
    </message>
    <message>
        <source>не операнд и не оператор — пропущен</source>
        <translation>neither an operand nor an operator — passed over</translation>
    </message>
    <message>
        <source>результат — %1</source>
        <translation>result — %1</translation>
    </message>
    <message>
        <source>результат пуст: оператору не хватило операндов</source>
        <translation>the result is empty: an operator lacked operands</translation>
    </message>
    <message>
        <source>результат пуст: в записи нет ни одного операнда</source>
        <translation>the result is empty: the notation holds no operand</translation>
    </message>
    <message>
        <source>; отброшено деревьев: %1</source>
        <translation>; trees dropped: %1</translation>
    </message>
    <message>
        <source>%1: взят правый операнд — %2, левого нет — построение остановлено</source>
        <translation>%1: took the right operand %2, no left one — the build stops</translation>
    </message>
</context>
<context>
    <name>TConversionPane</name>
    <message>
        <source>Преобразуемое выражение</source>
        <translation>Expression being converted</translation>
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
        <source>Преобразуемое выражение:</source>
        <translation>Expression being converted:</translation>
    </message>
    <message>
        <source>Стек:</source>
        <translation>Stack:</translation>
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
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Почему</source>
        <translation>Why</translation>
    </message>
    <message>
        <source>Почему:</source>
        <translation>Why:</translation>
    </message>
    <message>
        <source>Таблица преобразования</source>
        <translation>Conversion table</translation>
    </message>
</context>
<context>
    <name>TConversionPractice</name>
    <message>
        <source>В запись</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>В стек</source>
        <translation>Push</translation>
    </message>
    <message>
        <source>Снять в запись</source>
        <translation>Pop and write</translation>
    </message>
    <message>
        <source>Убрать (</source>
        <translation>Drop (</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Выражение</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Стек</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>Записано</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>Выражение:</source>
        <translation>Expression:</translation>
    </message>
    <message>
        <source>Записано:</source>
        <translation>Written:</translation>
    </message>
    <message>
        <source>Стек:</source>
        <translation>Stack:</translation>
    </message>
    <message>
        <source>Начните с первого знака.</source>
        <translation>Start with the first character.</translation>
    </message>
    <message>
        <source>«%1» не подходит. %2</source>
        <translation>“%1” is not the move. %2</translation>
    </message>
    <message>
        <source>Подсказка: «%1». %2</source>
        <translation>Hint: “%1”. %2</translation>
    </message>
    <message>
        <source>Показать ход &amp;решения</source>
        <translation>Show the &amp;working</translation>
    </message>
    <message>
        <source>Показать ход решения</source>
        <translation>Show the working</translation>
    </message>
    <message>
        <source>Открыть «Ход решения» на этом шаге</source>
        <translation>Open “Solution steps” at this step</translation>
    </message>
</context>
<context>
    <name>TConversionTable</name>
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
    <message>
        <source>Почему</source>
        <translation>Why</translation>
    </message>
</context>
<context>
    <name>TConversionWords</name>
    <message>
        <source>конец — стек пуст</source>
        <translation>end — stack empty</translation>
    </message>
    <message>
        <source>конец — снять %1 в запись</source>
        <translation>end — move %1 to the output</translation>
    </message>
    <message>
        <source>операнд — в запись</source>
        <translation>operand — to the output</translation>
    </message>
    <message>
        <source>( — в стек</source>
        <translation>( — onto the stack</translation>
    </message>
    <message>
        <source>) — снять (</source>
        <translation>) — take off (</translation>
    </message>
    <message>
        <source>) — снять %1 в запись, снять (</source>
        <translation>) — move %1 to the output, take off (</translation>
    </message>
    <message>
        <source>) — ( не найдена</source>
        <translation>) — ( not found</translation>
    </message>
    <message>
        <source>) — снять %1 в запись, ( не найдена</source>
        <translation>) — move %1 to the output, ( not found</translation>
    </message>
    <message>
        <source>%1 в стек</source>
        <translation>%1 onto the stack</translation>
    </message>
    <message>
        <source>снять %1 в запись; %2 в стек</source>
        <translation>move %1 to the output; %2 onto the stack</translation>
    </message>
    <message>
        <source>пробел — пропустить</source>
        <translation>blank — skip</translation>
    </message>
    <message>
        <source>другой символ — пропустить</source>
        <translation>other character — skip</translation>
    </message>
    <message>
        <source>операнд сразу в запись</source>
        <translation>an operand goes straight to the output</translation>
    </message>
    <message>
        <source>( открывает уровень: в стек</source>
        <translation>( opens a level: onto the stack</translation>
    </message>
    <message>
        <source>): операторы уровня в запись, ( убрать</source>
        <translation>): the level&apos;s operators to the output, ( dropped</translation>
    </message>
    <message>
        <source>нет открытой (: весь стек в запись</source>
        <translation>no ( open: the whole stack to the output</translation>
    </message>
    <message>
        <source>стек пуст: %1 в стек</source>
        <translation>the stack is empty: %1 onto the stack</translation>
    </message>
    <message>
        <source>на вершине (: %1 в стек</source>
        <translation>( on top: %1 onto the stack</translation>
    </message>
    <message>
        <source>%1 связывает сильнее, чем %2: %1 в стек</source>
        <translation>%1 binds more tightly than %2: %1 onto the stack</translation>
    </message>
    <message>
        <source>%2 связывает сильнее, чем %1: снять %2 в запись, %1 в стек</source>
        <translation>%2 binds more tightly than %1: %2 to the output, %1 onto the stack</translation>
    </message>
    <message>
        <source>на вершине %2 с тем же приоритетом, что %1: группировка слева, снять %2 в запись</source>
        <translation>%2 on top binds as tightly as %1: grouping from the left, %2 to the output</translation>
    </message>
    <message>
        <source>%2 связывает сильнее, чем %1, а %3 под ним — так же: группировка слева, снять %2%3 в запись</source>
        <translation>%2 binds more tightly than %1, and %3 below it as tightly: grouping from the left, %2%3 to the output</translation>
    </message>
    <message>
        <source>пробел ничего не меняет: пропустить</source>
        <translation>a blank changes nothing: skipped</translation>
    </message>
    <message>
        <source>символ вне языка: пропустить</source>
        <translation>a character outside the language: skipped</translation>
    </message>
    <message>
        <source>в конце стек выгружается в запись</source>
        <translation>at the end the stack is emptied into the output</translation>
    </message>
    <message>
        <source>в конце стек пуст: записывать нечего</source>
        <translation>at the end the stack is empty: nothing to write</translation>
    </message>
</context>
<context>
    <name>TDrillFeedback</name>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Пояснение</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Показать верный ход и почему</source>
        <translation>Show the right move and why</translation>
    </message>
    <message>
        <source>Ошибок: %1</source>
        <translation>Mistakes: %1</translation>
    </message>
    <message>
        <source>Да&amp;льше</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>К следующей части тренировки</source>
        <translation>On to the next part of the practice</translation>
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
    <name>TFileTypeNames</name>
    <message>
        <source>Диск</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Файл %1</source>
        <translation>%1 File</translation>
    </message>
</context>
<context>
    <name>TInputStrip</name>
    <message>
        <source>; построится %1</source>
        <translation>; the build gives %1</translation>
    </message>
    <message>
        <source>; дерево будет пустым</source>
        <translation>; the tree will be empty</translation>
    </message>
    <message>
        <source>Отвергнутые клавиши</source>
        <translation>Refused keys</translation>
    </message>
    <message>
        <source>Преобразование:</source>
        <translation>Conversion:</translation>
    </message>
    <message>
        <source>«Преобразовать в дерево» доступна</source>
        <translation>“Convert to tree” is enabled</translation>
    </message>
    <message>
        <source>«Преобразовать в дерево» недоступна: %1</source>
        <translation>“Convert to tree” is disabled: %1</translation>
    </message>
    <message>
        <source>Отвергнутые &amp;клавиши: %1</source>
        <translation>Refused &amp;keys: %1</translation>
    </message>
    <message>
        <source>Отвергнутые клавиши: %1</source>
        <translation>Refused keys: %1</translation>
    </message>
    <message>
        <source>Показать или скрыть клавиши, которые не приняло поле ввода</source>
        <translation>Show or hide the keys that the input box refused</translation>
    </message>
    <message>
        <source>позиция %1: %2</source>
        <translation>position %1: %2</translation>
    </message>
    <message>
        <source>Состояние кнопки преобразования</source>
        <translation>State of the convert button</translation>
    </message>
    <message>
        <source>Разбор введённого выражения</source>
        <translation>Check of the typed expression</translation>
    </message>
    <message>
        <source>Введено:</source>
        <translation>Typed:</translation>
    </message>
</context>
<context>
    <name>TInputWords</name>
    <message>
        <source>пробел</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>символ с кодом %1</source>
        <translation>the character of code %1</translation>
    </message>
    <message>
        <source>%1 в начале: нужен операнд или (</source>
        <translation>%1 at the start: an operand or ( is needed</translation>
    </message>
    <message>
        <source>%1 после %2: нужен операнд или (</source>
        <translation>%1 after %2: an operand or ( is needed</translation>
    </message>
    <message>
        <source>%1 после %2: нужен оператор или )</source>
        <translation>%1 after %2: an operator or ) is needed</translation>
    </message>
    <message>
        <source>): нет открытой скобки</source>
        <translation>): no bracket is open</translation>
    </message>
    <message>
        <source>(): пустые скобки, нужен операнд</source>
        <translation>(): empty brackets, an operand is needed</translation>
    </message>
    <message>
        <source>%1: символ вне языка</source>
        <translation>%1: a character outside the language</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>только пробелы</source>
        <translation>blanks only</translation>
    </message>
    <message>
        <source>скобка не закрыта</source>
        <translation>a bracket is not closed</translation>
    </message>
    <message>
        <source>) в позиции %1 не закрывает ни одной скобки</source>
        <translation>) at position %1 closes no bracket</translation>
    </message>
    <message>
        <source>скобка, открытая в позиции %1, не закрыта</source>
        <translation>the bracket opened at position %1 is not closed</translation>
    </message>
    <message>
        <source>выражение записано верно</source>
        <translation>the expression is well formed</translation>
    </message>
    <message>
        <source>запись не закончена: %1</source>
        <translation>the expression is not complete: %1</translation>
    </message>
    <message>
        <source>позиция %1: %2</source>
        <translation>position %1: %2</translation>
    </message>
    <message>
        <source>( после %2: нужен оператор</source>
        <translation>( after %2: an operator is needed</translation>
    </message>
    <message>
        <source>) после %2: нужен операнд</source>
        <translation>) after %2: an operand is needed</translation>
    </message>
    <message>
        <source>в конце оператор %2</source>
        <translation>ends in the operator %2</translation>
    </message>
    <message>
        <source>%1: русская буква вне языка: операнды — только латинские буквы и цифры; похоже, включена русская раскладка клавиатуры</source>
        <translation>%1: a Russian letter, outside the language: only Latin letters and digits are operands; the keyboard seems to be in its Russian layout</translation>
    </message>
    <message>
        <source>%1: буква вне языка: операнды — только латинские буквы и цифры</source>
        <translation>%1: a letter outside the language: only Latin letters and digits are operands</translation>
    </message>
</context>
<context>
    <name>TLevelWords</name>
    <message>
        <source>от %1 до %2 операций</source>
        <translation>%1 to %2 operations</translation>
    </message>
    <message>
        <source>без скобок</source>
        <translation>no brackets</translation>
    </message>
    <message>
        <source>скобки вложены на глубину %1</source>
        <translation>brackets nested %1 deep</translation>
    </message>
    <message>
        <source>скобки вложены на глубину до %1</source>
        <translation>brackets nested up to %1 deep</translation>
    </message>
    <message>
        <source>скобки вложены на глубину от %1 до %2</source>
        <translation>brackets nested %1 to %2 deep</translation>
    </message>
    <message>
        <source>одна пара скобок может быть лишней</source>
        <translation>one pair of brackets may change nothing</translation>
    </message>
    <message>
        <source>правила упрощения применяются не меньше %1 раз</source>
        <translation>the simplification rules apply at least %1 times</translation>
    </message>
    <message>
        <source>Уровень %1: %2.</source>
        <translation>Level %1: %2.</translation>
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
        <source>пробел</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>%1%2%3 — отмечен символ %4 из %5: %6</source>
        <translation>%1%2%3 — character %4 of %5 is marked: %6</translation>
    </message>
</context>
<context>
    <name>TPicturePane</name>
    <message>
        <source>Как преобразовано</source>
        <translation>As converted</translation>
    </message>
    <message>
        <source>После упрощения</source>
        <translation>After simplification</translation>
    </message>
    <message>
        <source>Вписать в окно</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Весь рисунок в окне (на рисунке: 0)</source>
        <translation>The whole picture in the window (in the picture: 0)</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Крупнее (на рисунке: +, колесо мыши; 1 — в натуральную величину)</source>
        <translation>Larger (in the picture: +, mouse wheel; 1 for natural size)</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Мельче (на рисунке: −, колесо мыши)</source>
        <translation>Smaller (in the picture: −, mouse wheel)</translation>
    </message>
    <message>
        <source>Сохранить SVG…</source>
        <translation>Save SVG…</translation>
    </message>
    <message>
        <source>Сохранить весь рисунок в файл SVG</source>
        <translation>Save the whole picture to an SVG file</translation>
    </message>
    <message>
        <source>Сохранить PNG…</source>
        <translation>Save PNG…</translation>
    </message>
    <message>
        <source>Сохранить весь рисунок в файл PNG</source>
        <translation>Save the whole picture to a PNG file</translation>
    </message>
    <message>
        <source>Сообщение о рисунке</source>
        <translation>Message about the picture</translation>
    </message>
    <message>
        <source>Дерево ещё не упрощалось: нажмите «Упростить выражение» в главном окне.</source>
        <translation>The tree has not been simplified yet: press “Simplify expression” in the main window.</translation>
    </message>
    <message>
        <source>Сохранить рисунок дерева</source>
        <translation>Save the tree picture</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>дерево.svg</source>
        <translation>tree.svg</translation>
    </message>
    <message>
        <source>дерево.png</source>
        <translation>tree.png</translation>
    </message>
    <message>
        <source>Сохранить PNG</source>
        <translation>Save PNG</translation>
    </message>
    <message>
        <source>Рисунок не сохранён: не удалось записать %1</source>
        <translation>The picture was not saved: %1 could not be written</translation>
    </message>
    <message>
        <source>Рисунок сохранён в масштабе %1 %: %2</source>
        <translation>The picture was saved at %1 % scale: %2</translation>
    </message>
    <message>
        <source>Рисунок сохранён: %1</source>
        <translation>The picture was saved: %1</translation>
    </message>
    <message>
        <source>Нарисованное дерево</source>
        <translation>The tree drawn</translation>
    </message>
</context>
<context>
    <name>TPlaceWords</name>
    <message>
        <source>корень</source>
        <translation>root</translation>
    </message>
    <message>
        <source>левый</source>
        <translation>left</translation>
    </message>
    <message>
        <source>правый</source>
        <translation>right</translation>
    </message>
    <message>
        <source>%1 (уровень %2)</source>
        <translation>%1 (level %2)</translation>
    </message>
    <message>
        <source>пункт %1</source>
        <translation>item %1</translation>
    </message>
</context>
<context>
    <name>TPracticeEntry</name>
    <message>
        <source>Тренировка…</source>
        <translation>Practice…</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>&amp;Новое упражнение</source>
        <translation>&amp;New exercise</translation>
    </message>
    <message>
        <source>&amp;Своё выражение</source>
        <translation>&amp;Own expression</translation>
    </message>
    <message>
        <source>Печать листа…</source>
        <translation>Print worksheet…</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>Clos&amp;e</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>&amp;Уровень:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>Новое упражнение</source>
        <translation>New exercise</translation>
    </message>
    <message>
        <source>Своё выражение</source>
        <translation>Own expression</translation>
    </message>
    <message>
        <source>Упражнение из поля ввода главного окна</source>
        <translation>An exercise from the main window&apos;s input box</translation>
    </message>
    <message>
        <source>Печать листа</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Лист упражнений выбранного уровня с ответами, в файл PDF</source>
        <translation>A worksheet of exercises of the level chosen, with answers, as a PDF file</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Части тренировки</source>
        <translation>Parts of the practice</translation>
    </message>
    <message>
        <source>&amp;Преобразование</source>
        <translation>&amp;Conversion</translation>
    </message>
    <message>
        <source>Построение &amp;дерева</source>
        <translation>Building the &amp;tree</translation>
    </message>
    <message>
        <source>Упражнение:</source>
        <translation>Exercise:</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Сколько упражнений уровня %1?</source>
        <translation>How many exercises of level %1?</translation>
    </message>
    <message>
        <source>лист.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Лист сохранён: %1 (уровень %2, зерно %3).</source>
        <translation>Worksheet saved: %1 (level %2, seed %3).</translation>
    </message>
    <message>
        <source>Лист не сохранён: %1</source>
        <translation>Worksheet not saved: %1</translation>
    </message>
    <message>
        <source>Своё выражение не подходит: %1. Вместо него — упражнение уровня %2.</source>
        <translation>The own expression cannot be practised: %1. Here is an exercise of level %2 instead.</translation>
    </message>
    <message>
        <source>В том же файле, с новой страницы</source>
        <translation>In the same file, from a new page</translation>
    </message>
    <message>
        <source>Отдельным файлом, для учителя</source>
        <translation>In a file of its own, for the teacher</translation>
    </message>
    <message>
        <source>Ответы:</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>%1-ответы.pdf</source>
        <translation>%1-answers.pdf</translation>
    </message>
    <message>
        <source>Ответы: %1.</source>
        <translation>Answers: %1.</translation>
    </message>
    <message>
        <source>Сохранить &amp;итоги…</source>
        <translation>Save the &amp;summary…</translation>
    </message>
    <message>
        <source>Сохранить итоги</source>
        <translation>Save the summary</translation>
    </message>
    <message>
        <source>Итоги занятий таблицей в файл CSV, для учителя</source>
        <translation>The summary of the sessions as a table in a CSV file, for the teacher</translation>
    </message>
    <message>
        <source>итоги.csv</source>
        <translation>summary.csv</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Продолжаем упражнение, не законченное в прошлый раз.</source>
        <translation>Resuming the exercise left unfinished last time.</translation>
    </message>
    <message>
        <source>Итоги сохранены: %1.</source>
        <translation>Summary saved: %1.</translation>
    </message>
    <message>
        <source>Итоги не сохранены: %1</source>
        <translation>Summary not saved: %1</translation>
    </message>
    <message>
        <source>Упр&amp;ощение</source>
        <translation>&amp;Simplification</translation>
    </message>
    <message>
        <source>На&amp;чать заново</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>То же упражнение с начала, во всех частях</source>
        <translation>The same exercise from its start, in every part</translation>
    </message>
    <message>
        <source>Готово: %1
Ошибок: %2, подсказок: %3, отменённых ходов: %4, время: %5.</source>
        <translation>Done: %1
Mistakes: %2, hints: %3, moves undone: %4, time: %5.</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Показывать &amp;время</source>
        <translation>Show ti&amp;me</translation>
    </message>
    <message>
        <source>Показывать время</source>
        <translation>Show time</translation>
    </message>
</context>
<context>
    <name>TPracticeWords</name>
    <message>
        <source>пробел</source>
        <translation>a blank</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 — операнд: он сразу идёт в запись.</source>
        <translation>%1 is an operand: it is written at once.</translation>
    </message>
    <message>
        <source>Открывающая скобка идёт в стек.</source>
        <translation>An opening bracket goes onto the stack.</translation>
    </message>
    <message>
        <source>На вершине %1, он связывает сильнее, чем %2: сначала снимите его в запись.</source>
        <translation>%1 is on top and binds more tightly than %2: pop it and write it first.</translation>
    </message>
    <message>
        <source>На вершине %1, он связывает так же, как %2, а равные операции выполняются слева направо: сначала снимите его в запись.</source>
        <translation>%1 is on top and binds as tightly as %2, and equal operations go from left to right: pop it and write it first.</translation>
    </message>
    <message>
        <source>Стек пуст: %1 идёт в стек.</source>
        <translation>The stack is empty: %1 goes onto the stack.</translation>
    </message>
    <message>
        <source>На вершине скобка: %1 идёт в стек.</source>
        <translation>A bracket is on top: %1 goes onto the stack.</translation>
    </message>
    <message>
        <source>На вершине %1, он связывает слабее, чем %2: %2 идёт в стек.</source>
        <translation>%1 is on top and binds less tightly than %2: %2 goes onto the stack.</translation>
    </message>
    <message>
        <source>На вершине открывающая скобка, пара закрыта: уберите её.</source>
        <translation>The opening bracket is on top and the pair is closed: drop it.</translation>
    </message>
    <message>
        <source>%1 пропускается.</source>
        <translation>%1 is skipped.</translation>
    </message>
    <message>
        <source>Текст прочитан: стек снимается в запись до дна; на вершине %1.</source>
        <translation>The text is read: the stack is popped and written down to the bottom; %1 is on top.</translation>
    </message>
    <message>
        <source>Упражнение выполнено.</source>
        <translation>The exercise is done.</translation>
    </message>
    <message>
        <source>%1 — операнд: он становится листом на вершине стека.</source>
        <translation>%1 is an operand: it becomes a leaf on top of the stack.</translation>
    </message>
    <message>
        <source>%1 — операция: она делает узел из двух верхних деревьев.</source>
        <translation>%1 is an operation: it makes a node of the top two trees.</translation>
    </message>
    <message>
        <source>Верхнее дерево снимается первым, оно построено последним: это правый операнд %1.</source>
        <translation>The top tree is taken off first, as it was built last: it is the right operand of %1.</translation>
    </message>
    <message>
        <source>В узле %1 (%2) выполняется правило %3, и обход снизу вверх приходит туда следующим.</source>
        <translation>Rule %3 holds at node %1 (%2), and the bottom-up pass reaches it next.</translation>
    </message>
    <message>
        <source>Ни одно правило больше не выполняется: упрощать нечего.</source>
        <translation>No rule holds any more: nothing is left to simplify.</translation>
    </message>
    <message>
        <source>Такого узла нет.</source>
        <translation>There is no such node.</translation>
    </message>
    <message>
        <source>В узле %1 (%2) не выполняется ни одно правило.</source>
        <translation>No rule holds at node %1 (%2).</translation>
    </message>
    <message>
        <source>Узел выбран верно, но правило %1 в нём не выполняется.</source>
        <translation>The node is right, but rule %1 does not hold there.</translation>
    </message>
    <message>
        <source>Узел %1 выше: операнды узла упрощаются раньше него.</source>
        <translation>Node %1 is higher up: a node&apos;s operands are simplified before it.</translation>
    </message>
    <message>
        <source>Ещё не всё: в одном из узлов правило ещё выполняется.</source>
        <translation>Not yet: a rule still holds at one of the nodes.</translation>
    </message>
    <message>
        <source>Правило %1 здесь выполняется, но правила пробуются по порядку таблицы, а выше в ней стоит другое правило, которое здесь тоже выполняется.</source>
        <translation>Rule %1 holds here, but the rules are tried in the order of the table, and another rule that holds here too stands above it in the table.</translation>
    </message>
    <message>
        <source>В узле %1 правило выполняется, но обход снизу вверх и слева направо раньше приходит к другому узлу, где правило тоже выполняется.</source>
        <translation>A rule holds at node %1, but the bottom-up, left-to-right pass reaches another node where a rule holds first.</translation>
    </message>
    <message>
        <source>Текст прочитан: из него писать в запись больше нечего.</source>
        <translation>The text is read: nothing of it is left to write.</translation>
    </message>
    <message>
        <source>В запись сразу идут только операнды, а %1 — не операнд.</source>
        <translation>Only operands go straight into the record, and %1 is no operand.</translation>
    </message>
    <message>
        <source>Текст прочитан: класть в стек больше нечего.</source>
        <translation>The text is read: nothing is left to push.</translation>
    </message>
    <message>
        <source>Операнды в стек не кладут, а %1 — операнд.</source>
        <translation>Operands are not pushed, and %1 is an operand.</translation>
    </message>
    <message>
        <source>Класть %1 в стек рано: на вершине %2, он связывает сильнее.</source>
        <translation>It is too early to push %1: %2 is on top, and it binds more tightly.</translation>
    </message>
    <message>
        <source>Класть %1 в стек рано: на вершине %2, он связывает так же, а равные операции выполняются слева направо.</source>
        <translation>It is too early to push %1: %2 is on top, and it binds as tightly, and operations that bind alike are done from left to right.</translation>
    </message>
    <message>
        <source>В стек не кладётся %1.</source>
        <translation>%1 is not pushed.</translation>
    </message>
    <message>
        <source>Стек пуст: снимать нечего.</source>
        <translation>The stack is empty: there is nothing to pop.</translation>
    </message>
    <message>
        <source>На вершине открывающая скобка: скобки в запись не идут.</source>
        <translation>An opening bracket is on top: brackets do not go into the record.</translation>
    </message>
    <message>
        <source>На вершине %1, он связывает слабее, чем %2: снимать его рано.</source>
        <translation>%1 is on top, and it binds less tightly than %2: it is too early to pop it.</translation>
    </message>
    <message>
        <source>Сейчас читается %1: стек при нём не трогают.</source>
        <translation>%1 is being read: the stack is left as it is.</translation>
    </message>
    <message>
        <source>На вершине нет открывающей скобки.</source>
        <translation>There is no opening bracket on top.</translation>
    </message>
    <message>
        <source>Открывающую скобку убирают только при её закрывающей.</source>
        <translation>An opening bracket is dropped only at its closing one.</translation>
    </message>
    <message>
        <source>Текст прочитан: пропускать нечего.</source>
        <translation>The text is read: there is nothing to skip.</translation>
    </message>
    <message>
        <source>Пропускать %1 нельзя: пропускается только то, что не входит в выражение.</source>
        <translation>%1 cannot be skipped: only what is not part of the expression is skipped.</translation>
    </message>
    <message>
        <source>У закрывающей скобки все операции выше открывающей скобки снимаются в запись: снимите %1.</source>
        <translation>At a closing bracket every operation above the opening bracket is popped and written: pop %1.</translation>
    </message>
    <message>
        <source>Последний ход отменён.</source>
        <translation>The last move is undone.</translation>
    </message>
</context>
<context>
    <name>TRewriteWords</name>
    <message>
        <source>левый операнд — лист %1</source>
        <translation>the left operand is the leaf %1</translation>
    </message>
    <message>
        <source>правый операнд — лист %1</source>
        <translation>the right operand is the leaf %1</translation>
    </message>
    <message>
        <source>оба операнда — лист %1</source>
        <translation>both operands are the leaf %1</translation>
    </message>
    <message>
        <source>один из операндов — лист %1</source>
        <translation>one of the operands is the leaf %1</translation>
    </message>
</context>
<context>
    <name>TSessionTable</name>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Выполнено</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Ошибок</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>Подсказок</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Решение показано</source>
        <translation>Solutions shown</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Итоги занятий</source>
        <translation>Summary of the sessions</translation>
    </message>
    <message>
        <source>преобразование</source>
        <translation>conversion</translation>
    </message>
    <message>
        <source>построение дерева</source>
        <translation>building the tree</translation>
    </message>
    <message>
        <source>упрощение</source>
        <translation>simplification</translation>
    </message>
    <message>
        <source>свои выражения</source>
        <translation>own expressions</translation>
    </message>
    <message>
        <source>Часть</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>Отменено ходов</source>
        <translation>Moves undone</translation>
    </message>
</context>
<context>
    <name>TSimplificationPane</name>
    <message>
        <source>Итог упрощения</source>
        <translation>Simplification summary</translation>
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
        <source>Последнее упрощение ничего не переписало. В таблице — перезаписи первого упрощения после преобразования: %1, снизу вверх, в порядке обхода.</source>
        <translation>The latest simplification rewrote nothing. The table shows the rewrites of the first simplification after the conversion: %1, bottom-up, in the order of the pass.</translation>
    </message>
    <message>
        <source>Дерево до перезаписи</source>
        <translation>Tree before the rewrite</translation>
    </message>
    <message>
        <source>Дерево после перезаписи</source>
        <translation>Tree after the rewrite</translation>
    </message>
    <message>
        <source>Что показано до</source>
        <translation>What is shown before</translation>
    </message>
    <message>
        <source>Что показано после</source>
        <translation>What is shown after</translation>
    </message>
    <message>
        <source>Как преобразовано</source>
        <translation>As converted</translation>
    </message>
    <message>
        <source>После упрощения</source>
        <translation>After simplification</translation>
    </message>
    <message>
        <source>Дерево ещё не упрощалось: нажмите «Упростить выражение» в главном окне.</source>
        <translation>The tree has not been simplified yet: press “Simplify expression” in the main window.</translation>
    </message>
    <message>
        <source>До перезаписи %1</source>
        <translation>Before rewrite %1</translation>
    </message>
    <message>
        <source>После перезаписи %1</source>
        <translation>After rewrite %1</translation>
    </message>
    <message>
        <source>Перезаписей: %1, снизу вверх, в порядке обхода. Выберите строку, чтобы увидеть дерево до и после неё.</source>
        <translation>Rewrites: %1, bottom-up, in the order of the pass. Select a row to see the tree before and after it.</translation>
    </message>
    <message>
        <source>Что сделано</source>
        <translation>What was done</translation>
    </message>
    <message>
        <source>Почему</source>
        <translation>Why</translation>
    </message>
    <message>
        <source>Что сделано:</source>
        <translation>What was done:</translation>
    </message>
    <message>
        <source>Почему:</source>
        <translation>Why:</translation>
    </message>
    <message>
        <source>правило %1; %2: %3 → %4</source>
        <translation>rule %1; %2: %3 → %4</translation>
    </message>
    <message>
        <source>Таблица упрощения</source>
        <translation>Simplification table</translation>
    </message>
    <message>
        <source>Обзор дерева до перезаписи</source>
        <translation>Overview of the tree before the rewrite</translation>
    </message>
    <message>
        <source>Обзор дерева после перезаписи</source>
        <translation>Overview of the tree after the rewrite</translation>
    </message>
</context>
<context>
    <name>TSimplificationTable</name>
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
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Почему</source>
        <translation>Why</translation>
    </message>
</context>
<context>
    <name>TSimplifyPractice</name>
    <message>
        <source>Переписать</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Больше нечего упрощать</source>
        <translation>Nothing left to simplify</translation>
    </message>
    <message>
        <source>Узлы дерева</source>
        <translation>Nodes of the tree</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Переписать выбранный узел по выбранному правилу</source>
        <translation>Rewrite the chosen node by the chosen rule</translation>
    </message>
    <message>
        <source>Дерево:</source>
        <translation>Tree:</translation>
    </message>
    <message>
        <source>Правило:</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>Выберите узел, который обход снизу вверх перепишет следующим, и правило.</source>
        <translation>Choose the node that the bottom-up pass rewrites next, and the rule.</translation>
    </message>
    <message>
        <source>Не подходит. %1</source>
        <translation>Not the move. %1</translation>
    </message>
    <message>
        <source>Подсказка: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>%1. %2, уровень %3</source>
        <translation>%1. %2, level %3</translation>
    </message>
    <message>
        <source>Рисунок дерева</source>
        <translation>Tree picture</translation>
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
    <name>TStepper</name>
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
        <source>Шагов нет</source>
        <translation>No steps</translation>
    </message>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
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
        <source>Построение дерева из обратной записи по шагам</source>
        <translation>Building the tree from the postfix notation, step by step</translation>
    </message>
    <message>
        <source>Пос&amp;троение</source>
        <translation>&amp;Building</translation>
    </message>
    <message>
        <source>&amp;Рисунок</source>
        <translation>&amp;Picture</translation>
    </message>
    <message>
        <source>Рисунок дерева: дерево, нарисованное по слоям</source>
        <translation>Tree picture: the tree drawn in layers</translation>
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
<context>
    <name>TTreeOverview</name>
    <message>
        <source>Обзор рисунка</source>
        <translation>Picture overview</translation>
    </message>
    <message>
        <source>Всё дерево в малом виде; рамка — видимая часть, щелчок показывает выбранное место.</source>
        <translation>The whole tree in small; the frame is the visible part, a click shows the chosen place.</translation>
    </message>
</context>
<context>
    <name>TTreePicture</name>
    <message>
        <source>Рисунок дерева</source>
        <translation>Tree picture</translation>
    </message>
    <message>
        <source>Дерева нет: преобразуйте выражение в главном окне.</source>
        <translation>There is no tree: convert the expression in the main window.</translation>
    </message>
    <message>
        <source>Узлов в дереве: %1, а рисуются только деревья не больше чем из %2 узлов: на рисунке такое дерево было бы не разобрать.</source>
        <translation>The tree has %1 nodes, and only trees of at most %2 nodes are drawn: such a tree could not be made out in a picture.</translation>
    </message>
    <message>
        <source>Преобразование не дало дерева.</source>
        <translation>The conversion gave no tree.</translation>
    </message>
    <message>
        <source>Узлов: %1.</source>
        <translation>Nodes: %1.</translation>
    </message>
    <message>
        <source>Отмечен узел %1, %2.</source>
        <translation>Marked node %1, %2.</translation>
    </message>
</context>
<context>
    <name>TWorksheet</name>
    <message>
        <source>В листе может быть от 1 до %1 упражнений.</source>
        <translation>A worksheet holds 1 to %1 exercises.</translation>
    </message>
    <message>
        <source>Уровень может быть от 1 до %1.</source>
        <translation>The level goes from 1 to %1.</translation>
    </message>
    <message>
        <source>Лист упражнений</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Уровень %1, упражнений: %2</source>
        <translation>Level %1, exercises: %2</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Инверсная запись:</source>
        <translation>Postfix notation:</translation>
    </message>
    <message>
        <source>Дерево:</source>
        <translation>Tree:</translation>
    </message>
    <message>
        <source>Упрощённое выражение:</source>
        <translation>Simplified expression:</translation>
    </message>
    <message>
        <source>Уровень %1, зерно %2 — стр. %3</source>
        <translation>Level %1, seed %2 — page %3</translation>
    </message>
    <message>
        <source>Имя и фамилия:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Со всеми скобками:</source>
        <translation>With every bracket:</translation>
    </message>
    <message>
        <source>%1 (не упрощается)</source>
        <translation>%1 (does not simplify)</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Преобразование…</source>
        <translation>Converting…</translation>
    </message>
    <message>
        <source>Не хватило памяти: текст слишком длинный.</source>
        <translation>Out of memory: the text is too long.</translation>
    </message>
    <message>
        <source>Показаны первые %1 из %2 символов; «Копировать» берёт весь текст.</source>
        <translation>The first %1 of %2 characters are shown; “Copy” takes the whole text.</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Скопировано символов: %1.</source>
        <translation>Characters copied: %1.</translation>
    </message>
    <message>
        <source>Читается знак %1 из %2: %3.</source>
        <translation>Reading character %1 of %2: %3.</translation>
    </message>
    <message>
        <source>Текст прочитан.</source>
        <translation>The text is read.</translation>
    </message>
    <message>
        <source>Деревьев в стеке: %1.</source>
        <translation>Trees on the stack: %1.</translation>
    </message>
    <message>
        <source>Разделы</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Выражение</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Ход решения готовится…</source>
        <translation>Preparing the solution steps…</translation>
    </message>
    <message>
        <source>Не хватило памяти на ход решения: текст слишком длинный.</source>
        <translation>Not enough memory for the solution steps: the text is too long.</translation>
    </message>
    <message>
        <source>Ни одно правило не подошло: перезаписей нет.</source>
        <translation>No rule applied: there are no rewrites.</translation>
    </message>
    <message>
        <source>Стрелки влево и вправо, Home и End — шаг назад и вперёд, первый и последний.</source>
        <translation>Left and right arrows, Home and End: step back and forward, first and last.</translation>
    </message>
    <message>
        <source>Колесо мыши и клавиши + и − меняют масштаб, стрелки и перетаскивание двигают рисунок, 0 вписывает его в окно, 1 — натуральная величина.</source>
        <translation>The mouse wheel and the + and − keys zoom, the arrows and dragging move the picture, 0 fits it to the window, 1 shows it at natural size.</translation>
    </message>
</context>
</TS>
