<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (vekker datamaskinen)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (kan ikke vekke datamaskinen fra hvilemodus)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Tapt alarm</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Tapte alarmer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Ingen alarm stilt inn</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Neste alarm: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Slumre</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Slumre: ringer igjen om 10 minutter</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, en vekkerklokke for hele uka.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Vis denne hjelpen og avslutt.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vis versjonen og avslutt.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Start minimert til systemkurven (minimert når det ikke finnes noen systemkurv).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Lagre innstillingene i &lt;file&gt; i stedet for på det vanlige stedet.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument «%1».</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings er oppgitt mer enn én gang.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings krever et filnavn.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Stopp den ringende alarmen i kopien som kjører (vis vinduet dens hvis ingen ringer).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Slumre den ringende alarmen i kopien som kjører, i 10 minutter (vis vinduet dens hvis ingen ringer).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 og %2 kan ikke angis sammen.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Kan ikke åpne vinduet: ingen skjerm kan nås (se DISPLAY og WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone er avsluttet</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Alarmene ringer ikke før Morrowtone startes igjen.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Lør</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Søn</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dager</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Stopp alarmen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vis vinduet</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Start ved innlogging</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Første vekketid</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Andre vekketid</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV-fil</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Velg WAV-fil</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Spor som skal spilles</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Fil som skal kjøres</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Velg fil som skal kjøres</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Alarmvolum</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Alarmvolum:</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Trykk på en tast</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Øk volumet gradvis</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Lagre automatisk</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Lagre innstillinger</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Vekkeinnstillinger</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Første vekketid:</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Andre vekketid:</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>fra Morrowtone-utviklerne</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Støtt prosjektet!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Når alarmen går</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Spill av en WAV-fil</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Spill av en lyd-CD</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Spor som skal spilles:</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Kjør en fil</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Innstillingene kunne ikke lagres i %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Endringer siden forrige lagring går tapt.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Avslutt likevel</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Klokken er %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Øk</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Reduser</translation>
    </message>
</context>
</TS>
