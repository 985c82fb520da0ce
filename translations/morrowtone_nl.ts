<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (wekt de computer)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (kan de computer niet uit de slaapstand wekken)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Gemist alarm</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Geen alarm ingesteld</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Volgend alarm: %1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Gemiste alarmen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Sluimeren: gaat over 10 minuten opnieuw af</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, een wekker voor de hele week.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Geminimaliseerd in het systeemvak starten (geminimaliseerd, als er geen systeemvak is).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>De instellingen in &lt;file&gt; bewaren in plaats van op de gebruikelijke plek.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings is meer dan eens opgegeven.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings vereist een bestandsnaam.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Het rinkelende alarm van de draaiende kopie stoppen (als er geen rinkelt, het venster ervan tonen).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Het rinkelende alarm van de draaiende kopie 10 minuten laten sluimeren (als er geen rinkelt, het venster ervan tonen).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 en %2 kunnen niet samen worden opgegeven.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Kan het venster niet openen: geen beeldscherm bereikbaar (zie DISPLAY en WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone is afgesloten</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Alarmen gaan pas weer af als Morrowtone opnieuw is gestart.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Alarm stoppen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Wekinstellingen</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Eerste wektijd:</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Eerste wektijd</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Tweede wektijd:</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Tweede wektijd</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>door de ontwikkelaars van Morrowtone</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Doneer nu!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarmacties</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Een WAV-bestand afspelen</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV-bestand</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>WAV-bestand kiezen</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Een audio-cd afspelen</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Af te spelen nummer:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Af te spelen nummer</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Een bestand uitvoeren</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Uit te voeren bestand</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Uit te voeren bestand kiezen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Alarmvolume:</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Alarmvolume</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Druk op een toets</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Volume geleidelijk verhogen</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Automatisch opslaan</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Wijzigingen sinds de laatste keer opslaan gaan verloren.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Toch afsluiten</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Huidige tijd: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Verlagen</translation>
    </message>
</context>
</TS>
