<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="ru">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message numerus="yes">
        <source>Missed alarm</source>
        <translation>
            <numerusform>Пропущенный будильник</numerusform>
            <numerusform>Пропущенные будильники</numerusform>
            <numerusform>Пропущенные будильники</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s)</source>
        <translation>
            <numerusform>%n будильник</numerusform>
            <numerusform>%n будильника</numerusform>
            <numerusform>%n будильников</numerusform>
        </translation>
    </message>
</context>
</TS>
