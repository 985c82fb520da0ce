<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (wybudza komputer)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (nie może wybudzić komputera z uśpienia)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Pominięty alarm</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Nie ustawiono alarmu</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Następny alarm: %1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Pominięte alarmy</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Drzemka: zadzwoni ponownie za 10 minut</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, budzik na cały tydzień.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetl tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetl wersję i zakończ.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Uruchom zminimalizowany do zasobnika systemowego (zminimalizowany, gdy nie ma zasobnika).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Przechowuj ustawienia w &lt;file&gt; zamiast w zwykłym miejscu.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings podano więcej niż raz.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings wymaga nazwy pliku.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Zatrzymaj dzwoniący alarm działającej kopii (gdy żaden nie dzwoni, pokaż jej okno).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Odłóż dzwoniący alarm działającej kopii o 10 minut (gdy żaden nie dzwoni, pokaż jej okno).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>Nie można podać jednocześnie %1 i %2.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Nie można otworzyć okna: brak dostępnego ekranu (zob. DISPLAY i WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone zakończył działanie</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Alarmy nie zadzwonią, dopóki Morrowtone nie zostanie ponownie uruchomiony.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Zatrzymaj alarm</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Ustawienia budzenia</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Pierwsza godzina alarmu:</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Pierwsza godzina alarmu</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Druga godzina alarmu:</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Druga godzina alarmu</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>od twórców Morrowtone</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Wesprzyj nas!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Działania alarmu</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Odtwórz plik WAV</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>Plik WAV</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Wybierz plik WAV</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Odtwórz płytę CD audio</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Utwór do odtworzenia:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Utwór do odtworzenia</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Uruchom plik</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Plik do uruchomienia</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Wybierz plik do uruchomienia</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Głośność alarmu:</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Głośność alarmu</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Narastająca głośność</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Autozapis</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Nie można zapisać ustawień w %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Zmiany od ostatniego zapisu zostaną utracone.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Zakończ mimo to</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Aktualna godzina: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
</TS>
