<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
</TS>
