<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="zh_CN">
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Track To Play:</source>
        <translation>播放曲目：</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>闹钟音量:</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>第一个闹钟时间</translation>
    </message>
</context>
</TS>
