<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="fr">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (réveille l’ordinateur)</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Track To Play:</source>
        <translation>Piste à lire&#xa0;:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Piste à lire&#xa0;</translation>
    </message>
    <message>
        <source>Options</source>
        <translation> Options</translation>
    </message>
</context>
</TS>
