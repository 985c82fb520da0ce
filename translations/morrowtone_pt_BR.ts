<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (desperta o computador)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (não pode despertar o computador da suspensão)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Alarme perdido</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Nenhum alarme definido</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Próximo alarme: %1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Alarmes perdidos</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Soneca: toca de novo em 10 minutos</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, um despertador para a semana inteira.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Iniciar minimizado na bandeja do sistema (minimizado, quando não houver bandeja).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Manter as configurações em &lt;file&gt; em vez do local habitual.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings informado mais de uma vez.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings precisa de um nome de arquivo.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Parar o alarme que está tocando na cópia em execução (se nenhum estiver tocando, mostrar a janela dela).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Adiar por 10 minutos o alarme que está tocando na cópia em execução (se nenhum estiver tocando, mostrar a janela dela).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 e %2 não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Não é possível abrir a janela: nenhuma tela acessível (veja DISPLAY e WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>O Morrowtone foi encerrado</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Os alarmes não tocarão até que o Morrowtone seja iniciado novamente.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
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
        <translation>Dias</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Parar alarme</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Configurações do despertador</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Primeiro horário de alarme:</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Primeiro horário de alarme</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Segundo horário de alarme:</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Segundo horário de alarme</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>pelos desenvolvedores do Morrowtone</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Faça uma doação!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Ações do alarme</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Tocar um arquivo WAV</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>Arquivo WAV</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Escolher arquivo WAV</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Tocar um CD de áudio</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Faixa a tocar:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Faixa a tocar</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Executar um arquivo</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Arquivo a executar</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Escolher arquivo a executar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Volume do alarme:</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Volume do alarme</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Pressione uma tecla</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Volume gradual</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Salvar automaticamente</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Não foi possível salvar as configurações em %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>As alterações feitas desde o último salvamento serão perdidas.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Hora atual: %1</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
</TS>
