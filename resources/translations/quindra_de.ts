<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Lingua</name>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere le traduzioni %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere le traduzioni di Qt %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
