<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (probudí počítač)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (nemůže probudit počítač z režimu spánku)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Budík</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Zmeškaný budík</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Zmeškané budíky</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Není nastaven žádný budík</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Další budík: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Odložit</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Odložit: znovu zazvoní za 10 minut</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, budík na celý týden.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zobrazit tuto nápovědu a skončit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Zobrazit verzi a skončit.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Spustit minimalizovaný do oznamovací oblasti (minimalizovaný, pokud oznamovací oblast chybí).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Ukládat nastavení do &lt;file&gt; místo obvyklého umístění.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument „%1“.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings je zadáno vícekrát.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings vyžaduje název souboru.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Vypnout zvonící budík spuštěné kopie (pokud žádný nezvoní, zobrazit její okno).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Odložit zvonící budík spuštěné kopie o 10 minut (pokud žádný nezvoní, zobrazit její okno).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 a %2 nelze zadat zároveň.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Nelze otevřít okno: žádný displej není dostupný (viz DISPLAY a WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone byl ukončen</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Budíky nebudou zvonit, dokud Morrowtone znovu nespustíte.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Út</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Čt</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pá</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dny</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Vypnout budík</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Zobrazit okno</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Spouštět po přihlášení</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Čas prvního buzení</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Čas druhého buzení</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>Soubor WAV</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Vybrat soubor WAV</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Stopa k přehrání</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Soubor ke spuštění</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Vybrat soubor ke spuštění</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Hlasitost budíku</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Hlasitost budíku:</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Stiskněte klávesu</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Postupně zesilovat</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Automaticky ukládat</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Nastavení buzení</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Čas prvního buzení:</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Čas druhého buzení:</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>od vývojářů Morrowtone</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Podpořte nás!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Co udělat při buzení</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Přehrát soubor WAV</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Přehrát zvukové CD</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Stopa k přehrání:</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Spustit soubor</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Nastavení nelze uložit do %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Změny od posledního uložení budou ztraceny.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Přesto ukončit</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Aktuální čas: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Zvýšit</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Snížit</translation>
    </message>
</context>
</TS>
