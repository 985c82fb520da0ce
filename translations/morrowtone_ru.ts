<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (выводит компьютер из сна)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (не может вывести компьютер из сна)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Пропущенный будильник</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Будильник не установлен</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Следующий будильник: %1</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Пропущенные будильники</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Отложить: зазвонит снова через 10 минут</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone — будильник на всю неделю.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Запустить свёрнутым в область уведомлений (свёрнутым, если её нет).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Хранить настройки в &lt;file&gt; вместо обычного места.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings указан более одного раза.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>Для --settings нужно имя файла.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Выключить звонящий будильник запущенной копии (если ни один не звонит, показать её окно).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Отложить звонящий будильник запущенной копии на 10 минут (если ни один не звонит, показать её окно).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 и %2 нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Не удаётся открыть окно: нет доступного дисплея (см. DISPLAY и WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone завершил работу</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Будильники не зазвонят, пока Morrowtone не будет запущен снова.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Выключить будильник</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Настройки пробуждения</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Первый сигнал:</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Первый сигнал</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Второй сигнал:</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Второй сигнал</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>от разработчиков Morrowtone</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Поддержать проект!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Действия будильника</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Воспроизвести файл WAV</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>Файл WAV</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Выбрать файл WAV</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Воспроизвести аудио-CD</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Номер дорожки:</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Номер дорожки</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Запустить файл</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Запускаемый файл</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Выбрать запускаемый файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Громкость сигнала:</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Громкость сигнала</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Плавное нарастание</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Автосохранение</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Не удалось сохранить настройки в %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Изменения после последнего сохранения будут потеряны.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Всё равно выйти</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Текущее время: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Меньше</translation>
    </message>
</context>
</TS>
