<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (riattiva il computer)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (non può riattivare il computer dalla sospensione)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Sveglia persa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Nessuna sveglia impostata</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Prossima sveglia: %1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Sveglie perse</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Posticipa: suona di nuovo tra 10 minuti</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, una sveglia per tutta la settimana.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Avvia ridotto a icona nell’area di notifica (ridotto a icona, se l’area di notifica manca).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Conserva le impostazioni in &lt;file&gt; invece che nella posizione consueta.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento imprevisto «%1».</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings indicato più di una volta.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings richiede un nome di file.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Ferma la sveglia che suona nella copia in esecuzione (se non ne suona nessuna, ne mostra la finestra).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Posticipa di 10 minuti la sveglia che suona nella copia in esecuzione (se non ne suona nessuna, ne mostra la finestra).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 e %2 non possono essere indicati insieme.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Impossibile aprire la finestra: nessun display raggiungibile (vedi DISPLAY e WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone è stato chiuso</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Le sveglie non suoneranno finché Morrowtone non verrà riavviato.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Ferma la sveglia</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Impostazioni sveglia</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Primo orario di sveglia:</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Primo orario di sveglia</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Secondo orario di sveglia:</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Secondo orario di sveglia</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>dagli sviluppatori di Morrowtone</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Fai una donazione!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Azioni della sveglia</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Riproduci un file WAV</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>File WAV</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Scegli il file WAV</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Riproduci un CD audio</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Traccia da riprodurre:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Traccia da riprodurre</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Esegui un file</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>File da eseguire</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Scegli il file da eseguire</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Volume sveglia:</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Volume sveglia</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Premi un tasto</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Volume graduale</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Salvataggio automatico</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Impossibile salvare le impostazioni in %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Le modifiche fatte dall’ultimo salvataggio andranno perse.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Esci comunque</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Ora attuale: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Diminuisci</translation>
    </message>
</context>
</TS>
