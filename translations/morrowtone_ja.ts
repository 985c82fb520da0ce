<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation>（スリープから復帰させます）</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation>（スリープから復帰させられません）</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>見逃したアラーム</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>アラームは設定されていません</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>次のアラーム: %1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>見逃したアラーム</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>スヌーズ：10 分後にもう一度鳴ります</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone — 曜日ごとに設定できる目覚まし時計。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>トレイに最小化して起動します（トレイがない場合は最小化）。</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>設定を通常の場所ではなく &lt;file&gt; に保存します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings が複数回指定されています。</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings にはファイル名が必要です。</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>実行中のコピーで鳴っているアラームを止めます（鳴っていない場合はそのウィンドウを表示）。</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>実行中のコピーで鳴っているアラームを 10 分間スヌーズします（鳴っていない場合はそのウィンドウを表示）。</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 と %2 は同時に指定できません。</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>ウィンドウを開けません: 接続できるディスプレイがありません（DISPLAY と WAYLAND_DISPLAY を確認してください）。</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone は終了しました</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Morrowtone を再び起動するまでアラームは鳴りません。</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>アラームを止める</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>目覚ましの設定</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>1 回目のアラーム時刻:</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>1 回目のアラーム時刻</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>2 回目のアラーム時刻:</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>2 回目のアラーム時刻</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>Morrowtone 開発者一同</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>寄付のお願い</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>アラームの動作</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>WAV ファイルを再生</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV ファイル</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>WAV ファイルを選択</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>オーディオ CD を再生</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>再生するトラック:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>再生するトラック</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>ファイルを実行</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>実行するファイル</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>実行するファイルを選択</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>アラーム音量:</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>アラーム音量</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>キーを押してください</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>音量を徐々に上げる</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>自動保存</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>設定を保存</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>設定を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>最後に保存してからの変更は失われます。</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>保存せずに終了</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>現在時刻: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>減らす</translation>
    </message>
</context>
</TS>
