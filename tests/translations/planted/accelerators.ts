<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="de">
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Be&amp;enden</translation>
    </message>
    <message>
        <source>Save &amp;&amp; E&amp;xit</source>
        <translation>Speichern &amp;&amp; &amp;beenden</translation>
    </message>
</context>
</TS>
