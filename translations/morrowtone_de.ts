<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (weckt den Computer)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (kann den Computer nicht aus dem Ruhezustand wecken)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Verpasster Wecker</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Kein Wecker gestellt</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Nächster Wecker: %1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Verpasste Wecker</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Schlummern: klingelt in 10 Minuten erneut</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, ein Wecker für die ganze Woche.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Minimiert im Infobereich starten (minimiert, wenn es keinen Infobereich gibt).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Die Einstellungen in &lt;file&gt; statt am üblichen Ort speichern.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings wurde mehrfach angegeben.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings benötigt einen Dateinamen.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Den klingelnden Wecker der laufenden Instanz ausschalten (wenn keiner klingelt, ihr Fenster zeigen).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Den klingelnden Wecker der laufenden Instanz 10 Minuten schlummern lassen (wenn keiner klingelt, ihr Fenster zeigen).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 und %2 können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Das Fenster kann nicht geöffnet werden: Keine Anzeige erreichbar (siehe DISPLAY und WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone wurde beendet</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Wecker klingeln erst wieder, wenn Morrowtone neu gestartet wird.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Wecker ausschalten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Weckeinstellungen</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Erste Weckzeit:</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Erste Weckzeit</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Zweite Weckzeit:</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Zweite Weckzeit</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>von den Morrowtone-Entwicklern</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Jetzt spenden!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Weckaktionen</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>WAV-Datei abspielen</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV-Datei</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>WAV-Datei auswählen</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Audio-CD abspielen</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Abzuspielender Titel:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Abzuspielender Titel</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Datei ausführen</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Auszuführende Datei</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Auszuführende Datei auswählen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Wecklautstärke:</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Wecklautstärke</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Lautstärke langsam erhöhen</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Änderungen seit dem letzten Speichern gehen verloren.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Aktuelle Uhrzeit: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Verringern</translation>
    </message>
</context>
</TS>
