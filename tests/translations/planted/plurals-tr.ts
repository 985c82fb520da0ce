<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="tr">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message numerus="yes">
        <source>Missed alarm</source>
        <translation>
            <numerusform>Kaçırılan alarm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s)</source>
        <translation>
            <numerusform>%n alarm</numerusform>
        </translation>
    </message>
</context>
</TS>
