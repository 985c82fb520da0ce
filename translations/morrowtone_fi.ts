<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (herättää tietokoneen)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (ei voi herättää tietokonetta lepotilasta)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Herätys</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Väliin jäänyt herätys</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Väliin jääneet herätykset</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Herätystä ei ole asetettu</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Seuraava herätys: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Torkku</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Torkku: soi uudelleen 10 minuutin kuluttua</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, herätyskello koko viikolle.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Näytä tämä ohje ja lopeta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Näytä versio ja lopeta.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Käynnistä pienennettynä ilmoitusalueelle (pienennettynä, jos ilmoitusaluetta ei ole).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Säilytä asetukset tiedostossa &lt;file&gt; tavallisen sijainnin sijaan.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Odottamaton argumentti ”%1”.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings on annettu useammin kuin kerran.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings vaatii tiedostonimen.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Pysäytä käynnissä olevan kopion soiva herätys (jos mikään ei soi, näytä sen ikkuna).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Torkuta käynnissä olevan kopion soivaa herätystä 10 minuuttia (jos mikään ei soi, näytä sen ikkuna).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>Valitsimia %1 ja %2 ei voi antaa yhdessä.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Ikkunaa ei voi avata: mihinkään näyttöön ei saada yhteyttä (katso DISPLAY ja WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone on suljettu</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Herätykset eivät soi, ennen kuin Morrowtone käynnistetään uudelleen.</translation>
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
        <translation>Ti</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ke</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pe</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Päivät</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maanantai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tiistai</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Keskiviikko</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torstai</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Perjantai</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lauantai</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunnuntai</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Pysäytä herätys</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Näytä ikkuna</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Käynnistä kirjautuessa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Ensimmäinen herätysaika</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Toinen herätysaika</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV-tiedosto</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Valitse WAV-tiedosto</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Toistettava raita</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Suoritettava tiedosto</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Valitse suoritettava tiedosto</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Herätyksen äänenvoimakkuus</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Valinnat</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Äänenvoimakkuus:</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Paina jotain näppäintä</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Voimista ääntä vähitellen</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Tallenna automaattisesti</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Tallenna asetukset</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Herätysasetukset</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Ensimmäinen herätysaika:</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Toinen herätysaika:</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>Morrowtonen kehittäjiltä</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Lahjoita!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Herätyksen toiminnot</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Toista WAV-tiedosto</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Toista ääni-CD</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Toistettava raita:</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Suorita tiedosto</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Asetuksia ei voitu tallentaa kohteeseen %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Viimeisen tallennuksen jälkeiset muutokset menetetään.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Lopeta silti</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Kello on %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Vähennä</translation>
    </message>
</context>
</TS>
