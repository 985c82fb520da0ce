<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (vækker computeren)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (kan ikke vække computeren fra dvale)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Overset alarm</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Oversete alarmer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Ingen alarm indstillet</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Næste alarm: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Udsæt</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Udsæt: ringer igen om 10 minutter</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, et vækkeur til hele ugen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Vis denne hjælp og afslut.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vis versionen og afslut.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Start minimeret i systembakken (minimeret, hvis der ikke er nogen systembakke).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Gem indstillingerne i &lt;file&gt; i stedet for det sædvanlige sted.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument »%1«.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings er angivet mere end én gang.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings kræver et filnavn.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Stop den kørende kopis ringende alarm (vis dens vindue, hvis ingen ringer).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Udsæt den kørende kopis ringende alarm i 10 minutter (vis dens vindue, hvis ingen ringer).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 og %2 kan ikke angives sammen.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Kan ikke åbne vinduet: ingen skærm kan nås (se DISPLAY og WAYLAND_DISPLAY).</translation>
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
        <translation>Morrowtone er afsluttet</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Alarmer ringer ikke, før Morrowtone startes igen.</translation>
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
        <translation>Dage</translation>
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
        <translation>Stop alarmen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vis vinduet</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Start ved login</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Første vækketid</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Anden vækketid</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV-fil</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Vælg WAV-fil</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Nummer at afspille</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Fil at køre</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Vælg fil at køre</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Alarmlydstyrke</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Alarmlydstyrke:</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Tryk på en tast</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Øg lydstyrken gradvist</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Gem automatisk</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Gem indstillinger</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Vækkeindstillinger</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Første vækketid:</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Anden vækketid:</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>fra Morrowtone-udviklerne</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Støt projektet!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Når alarmen ringer</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Afspil en WAV-fil</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Afspil en lyd-cd</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Nummer at afspille:</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Kør en fil</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Ændringer siden sidste lagring går tabt.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Afslut alligevel</translation>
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
        <translation>Forøg</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Formindsk</translation>
    </message>
</context>
</TS>
