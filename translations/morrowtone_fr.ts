<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (réveille l’ordinateur)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (ne peut pas sortir l’ordinateur de la veille)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Alarme manquée</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Aucune alarme réglée</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Prochaine alarme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Alarmes manquées</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Répéter : sonne à nouveau dans 10 minutes</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, un réveil pour toute la semaine.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Démarrer réduit dans la zone de notification (réduit, s’il n’y en a pas).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Conserver les réglages dans &lt;file&gt; au lieu de l’emplacement habituel.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings indiqué plusieurs fois.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings nécessite un nom de fichier.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Arrêter l’alarme qui sonne dans l’instance en cours (si aucune ne sonne, afficher sa fenêtre).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Répéter dans 10 minutes l’alarme qui sonne dans l’instance en cours (si aucune ne sonne, afficher sa fenêtre).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 et %2 ne peuvent pas être indiqués ensemble.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Impossible d’ouvrir la fenêtre&#xa0;: aucun affichage n’est joignable (voir DISPLAY et WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone s’est arrêté</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Les alarmes ne sonneront pas tant que Morrowtone n’aura pas été relancé.</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Arrêter l’alarme</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Réglages du réveil</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Heure de la première alarme&#xa0;:</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Heure de la première alarme</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Heure de la deuxième alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Heure de la deuxième alarme</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>par les développeurs de Morrowtone</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Faites un don&#xa0;!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Actions de l’alarme</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Lire un fichier WAV</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>Fichier WAV</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Choisir le fichier WAV</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Lire un CD audio</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Piste à lire&#xa0;:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Piste à lire</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Exécuter un fichier</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Fichier à exécuter</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Choisir le fichier à exécuter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Volume de l’alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Volume de l’alarme</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Appuyez sur une touche</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Volume progressif</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Enregistrement auto</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Les modifications faites depuis le dernier enregistrement seront perdues.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Heure actuelle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Diminuer</translation>
    </message>
</context>
</TS>
