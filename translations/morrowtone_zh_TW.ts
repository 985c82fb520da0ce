<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation>（可將電腦從睡眠中喚醒）</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation>（無法將電腦從睡眠中喚醒）</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>鬧鐘</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>錯過的鬧鐘</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>錯過的鬧鐘</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>未設定鬧鐘</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>下一個鬧鐘：%1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>貪睡</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>貪睡：10 分鐘後再次響鈴</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone，按星期設定的鬧鐘。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>啟動時最小化至系統匣（沒有系統匣時則最小化）。</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>將設定儲存在 &lt;file&gt;，而非一般位置。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>非預期的引數「%1」。</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings 指定了不只一次。</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings 需要檔案名稱。</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>停止執行中副本正在響的鬧鐘（沒有鬧鐘在響時顯示其視窗）。</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>將執行中副本正在響的鬧鐘延後 10 分鐘（沒有鬧鐘在響時顯示其視窗）。</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 與 %2 不能同時使用。</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>無法開啟視窗：無法連線至任何顯示器（請檢查 DISPLAY 與 WAYLAND_DISPLAY）。</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone 已結束</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>在再次啟動 Morrowtone 之前，鬧鐘不會響。</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>週日</translation>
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
        <translation>停止鬧鐘</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>顯示視窗</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>第一個鬧鐘時間</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>第二個鬧鐘時間</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV 檔案</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>選擇 WAV 檔案</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>播放曲目</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>要執行的檔案</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>選擇要執行的檔案</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>鬧鐘音量</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>鬧鐘音量：</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>請按任意鍵</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>音量漸強</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>自動儲存</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>鬧鐘設定</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>第一個鬧鐘時間：</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>第二個鬧鐘時間：</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>由 Morrowtone 開發者製作</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>贊助我們！</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>鬧鐘響起時</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>播放 WAV 檔案</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>播放音樂 CD</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>播放曲目：</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>執行檔案</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>無法將設定儲存至 %1：%2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>上次儲存後的變更將會遺失。</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>仍要結束</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>目前時間：%1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>減少</translation>
    </message>
</context>
</TS>
