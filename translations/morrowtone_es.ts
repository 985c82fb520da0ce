<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (despierta el equipo)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (no puede despertar el equipo de la suspensión)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Alarma perdida</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>No hay ninguna alarma programada</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Próxima alarma: %1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Alarmas perdidas</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Posponer: vuelve a sonar en 10 minutos</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, un despertador para toda la semana.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Iniciar minimizado en la bandeja del sistema (minimizado, si no hay bandeja).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Guardar la configuración en &lt;file&gt; en vez de en la ubicación habitual.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings indicado más de una vez.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Detener la alarma que suena en la copia en ejecución (si no suena ninguna, mostrar su ventana).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Posponer 10 minutos la alarma que suena en la copia en ejecución (si no suena ninguna, mostrar su ventana).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 y %2 no pueden indicarse juntos.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>No se puede abrir la ventana: no hay ninguna pantalla accesible (véanse DISPLAY y WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone se ha cerrado</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Las alarmas no sonarán hasta que Morrowtone se vuelva a iniciar.</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Detener la alarma</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Ajustes del despertador</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Primera hora de alarma:</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Primera hora de alarma</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Segunda hora de alarma:</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Segunda hora de alarma</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>por los desarrolladores de Morrowtone</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>¡Haga un donativo!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Acciones de la alarma</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Reproducir un archivo WAV</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>Archivo WAV</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Elegir archivo WAV</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Reproducir un CD de audio</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Pista a reproducir:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Pista a reproducir</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Ejecutar un archivo</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Archivo a ejecutar</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Elegir archivo a ejecutar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Volumen de la alarma:</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Volumen de la alarma</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Pulse una tecla</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Volumen gradual</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar configuración</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>No se pudo guardar la configuración en %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Se perderán los cambios hechos desde el último guardado.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Hora actual: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Disminuir</translation>
    </message>
</context>
</TS>
