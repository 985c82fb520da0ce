<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="de">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source>Next alarm: %1</source>
        <translation>Nächster Wecker</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Aktuelle Uhrzeit: %L1</translation>
    </message>
</context>
</TS>
