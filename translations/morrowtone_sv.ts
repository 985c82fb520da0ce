<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (väcker datorn)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (kan inte väcka datorn ur viloläge)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Missat alarm</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Missade alarm</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Inget alarm inställt</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Nästa alarm: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Snooza</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Snooza: ringer igen om 10 minuter</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, en väckarklocka för hela veckan.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Starta minimerad i meddelandefältet (minimerad, om det inte finns något meddelandefält).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Spara inställningarna i &lt;file&gt; i stället för på den vanliga platsen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings har angetts mer än en gång.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings kräver ett filnamn.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Stoppa det ringande alarmet i den körande kopian (visa dess fönster om inget ringer).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Snooza det ringande alarmet i den körande kopian i 10 minuter (visa dess fönster om inget ringer).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 och %2 kan inte anges tillsammans.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Kan inte öppna fönstret: ingen skärm kan nås (se DISPLAY och WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone har avslutats</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Alarmen ringer inte förrän Morrowtone har startats igen.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Mån</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Tis</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Tors</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Lör</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sön</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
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
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Stoppa alarmet</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visa fönstret</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Första väckningstid</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Andra väckningstid</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV-fil</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Välj WAV-fil</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Spår att spela</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Fil att köra</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Välj fil att köra</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Alarmvolym</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Alarmvolym:</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Tryck på en tangent</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Höj volymen gradvis</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Spara automatiskt</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Spara inställningar</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Väckningsinställningar</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Första väckningstid:</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Andra väckningstid:</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>av Morrowtones utvecklare</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Stöd projektet!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>När alarmet ringer</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Spela upp en WAV-fil</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Spela upp en ljud-cd</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Spår att spela:</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Kör en fil</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Inställningarna kunde inte sparas i %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Ändringar sedan senaste sparning går förlorade.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Avsluta ändå</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Klockan är %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Öka</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Minska</translation>
    </message>
</context>
</TS>
