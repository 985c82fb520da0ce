<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation>（可将计算机从睡眠中唤醒）</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation>（无法将计算机从睡眠中唤醒）</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>错过的闹钟</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>未设置闹钟</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>下一个闹钟：%1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>错过的闹钟</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>贪睡</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>贪睡：10 分钟后再次响铃</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone，按星期设置的闹钟。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>启动时最小化到系统托盘（没有托盘时最小化）。</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>将设置保存在 &lt;file&gt; 中，而不是通常的位置。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings 指定了多次。</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings 需要一个文件名。</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>停止正在运行的副本中正在响的闹钟（没有闹钟在响时显示其窗口）。</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>将正在运行的副本中正在响的闹钟推迟 10 分钟（没有闹钟在响时显示其窗口）。</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 和 %2 不能同时使用。</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>无法打开窗口：无法连接到任何显示器（请检查 DISPLAY 和 WAYLAND_DISPLAY）。</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone 已退出</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>在再次启动 Morrowtone 之前，闹钟不会响铃。</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>停止闹钟</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>闹钟设置</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>第一个闹钟时间：</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>第一个闹钟时间</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>第二个闹钟时间：</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>第二个闹钟时间</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>由 Morrowtone 开发者制作</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>捐款支持！</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>闹钟响起时</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>播放 WAV 文件</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV 文件</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>选择 WAV 文件</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>播放音频 CD</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>播放曲目：</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>播放曲目</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>运行文件</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>要运行的文件</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>选择要运行的文件</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>闹钟音量：</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>闹钟音量</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>按任意键</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>音量渐强</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>自上次保存以来的更改将丢失。</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>仍然退出</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>当前时间：%1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>增大</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>减小</translation>
    </message>
</context>
</TS>
