<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (felébreszti a számítógépet)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (nem tudja felébreszteni a számítógépet alvó állapotból)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Ébresztő</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Elmulasztott ébresztés</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Elmulasztott ébresztések</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Nincs beállított ébresztés</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Következő ébresztés: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Szundi</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Szundi: 10 perc múlva újra csörög</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, ébresztőóra az egész hétre.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Ennek a súgónak a megjelenítése, majd kilépés.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>A verziószám megjelenítése, majd kilépés.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Indítás az értesítési területre kicsinyítve (kicsinyítve, ha nincs értesítési terület).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>A beállítások tárolása a szokásos hely helyett a(z) &lt;file&gt; fájlban.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>A --settings többször is meg van adva.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>A --settings után fájlnevet kell megadni.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>A futó példány csörgő ébresztésének leállítása (ha egyik sem csörög, az ablakának megjelenítése).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>A futó példány csörgő ébresztésének elhalasztása 10 percre (ha egyik sem csörög, az ablakának megjelenítése).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>A %1 és a %2 kapcsoló nem adható meg együtt.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Az ablak nem nyitható meg: egyetlen kijelző sem érhető el (lásd DISPLAY és WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>A Morrowtone leállt</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Az ébresztések nem szólalnak meg, amíg a Morrowtone-t újra el nem indítja.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Sze</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Cs</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Szo</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Napok</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Vasárnap</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Ébresztés leállítása</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ablak megjelenítése</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Indítás bejelentkezéskor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Első ébresztés ideje</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Második ébresztés ideje</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV-fájl</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>WAV-fájl kiválasztása</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Lejátszandó szám</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Futtatandó fájl</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Futtatandó fájl kiválasztása</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Ébresztés hangereje</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciók</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Ébresztés hangereje:</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Nyomjon meg egy billentyűt</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Hangerő fokozatos növelése</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Automatikus mentés</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Beállítások mentése</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Ébresztési beállítások</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Első ébresztés ideje:</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Második ébresztés ideje:</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>a Morrowtone fejlesztőitől</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Támogasson minket!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Teendők ébresztéskor</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>WAV-fájl lejátszása</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Hang-CD lejátszása</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Lejátszandó szám:</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Fájl futtatása</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>A beállítások mentése nem sikerült (%1): %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>A legutóbbi mentés óta végzett módosítások elvesznek.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Kilépés mindenképp</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Pontos idő: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Növelés</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Csökkentés</translation>
    </message>
</context>
</TS>
