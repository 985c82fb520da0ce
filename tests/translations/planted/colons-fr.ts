<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="fr">
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>First Alarm Time:</source>
        <translation>Heure de la première alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Volume de l’alarme:</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Piste à lire :</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Volume de l’alarme&#xa0;:</translation>
    </message>
</context>
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source>Next alarm: %1</source>
        <translation>Prochaine alarme&#xa0;: %1</translation>
    </message>
</context>
</TS>
