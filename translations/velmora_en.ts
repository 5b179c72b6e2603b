<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
