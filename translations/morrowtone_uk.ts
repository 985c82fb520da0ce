<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (пробуджує комп’ютер)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (не може пробудити комп’ютер зі сну)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Пропущений будильник</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Пропущені будильники</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Будильник не встановлено</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Наступний будильник: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Відкласти</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Відкласти: задзвонить знову через 10 хвилин</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone — будильник на весь тиждень.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Запустити згорнутим в область сповіщень (згорнутим, якщо її немає).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Зберігати налаштування в &lt;file&gt; замість звичайного місця.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings вказано більше одного разу.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>Для --settings потрібна назва файлу.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Вимкнути будильник, що дзвонить, у запущеній копії (якщо жоден не дзвонить, показати її вікно).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Відкласти будильник, що дзвонить, у запущеній копії на 10 хвилин (якщо жоден не дзвонить, показати її вікно).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 і %2 не можна вказувати разом.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Не вдається відкрити вікно: немає доступного дисплея (див. DISPLAY і WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone завершив роботу</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Будильники не дзвонитимуть, доки Morrowtone не буде запущено знову.</translation>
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
        <translation>Нд</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дні</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>П’ятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Неділя</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Вимкнути будильник</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Показати вікно</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Перший сигнал</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>Другий сигнал</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>Файл WAV</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>Вибрати файл WAV</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Номер доріжки</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Файл для запуску</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Вибрати файл для запуску</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Гучність сигналу</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Гучність сигналу:</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Натисніть клавішу</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Плавне наростання гучності</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Автозбереження</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Зберегти налаштування</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Налаштування будильника</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Перший сигнал:</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>Другий сигнал:</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>від розробників Morrowtone</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Підтримати проєкт!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Дії будильника</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>Відтворити файл WAV</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Відтворити аудіо-CD</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Номер доріжки:</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Запустити файл</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Не вдалося зберегти налаштування в %1: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Зміни після останнього збереження буде втрачено.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Усе одно вийти</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Поточний час: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Менше</translation>
    </message>
</context>
</TS>
