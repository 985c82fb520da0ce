<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="de">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message numerus="yes">
        <source>Missed alarm</source>
        <translation>
            <numerusform>Verpasster Wecker</numerusform>
            <numerusform>Verpasste Wecker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s)</source>
        <translation>
            <numerusform>Ein Wecker</numerusform>
            <numerusform>%n Wecker</numerusform>
        </translation>
    </message>
</context>
</TS>
