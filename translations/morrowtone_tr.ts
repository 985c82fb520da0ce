<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (bilgisayarı uyandırır)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (bilgisayarı uyku modundan uyandıramaz)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Kaçırılan alarm</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Kaçırılan alarmlar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Kurulu alarm yok</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Sonraki alarm: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Ertele</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>Ertele: 10 dakika sonra yeniden çalar</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, haftanın her günü için çalar saat.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı göster ve çık.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Sürümü göster ve çık.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>Sistem tepsisinde simge durumunda başlat (tepsi yoksa simge durumunda).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>Ayarları olağan konum yerine &lt;file&gt; dosyasında tut.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman “%1”.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings birden çok kez verildi.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings bir dosya adı gerektirir.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>Çalışan kopyanın çalan alarmını durdur (çalan alarm yoksa penceresini göster).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>Çalışan kopyanın çalan alarmını 10 dakika ertele (çalan alarm yoksa penceresini göster).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 ve %2 birlikte verilemez.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>Pencere açılamıyor: erişilebilen bir ekran yok (bkz. DISPLAY ve WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone kapandı</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Morrowtone yeniden başlatılana kadar alarmlar çalmayacak.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>Pzt</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Çar</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Cum</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Cmt</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Paz</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Günler</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Alarmı durdur</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pencereyi göster</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>Birinci alarm saati</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>İkinci alarm saati</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV dosyası</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>WAV dosyası seç</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>Çalınacak parça</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>Çalıştırılacak dosya</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>Çalıştırılacak dosyayı seç</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>Alarm ses düzeyi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>Alarm ses düzeyi:</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>Bir tuşa basın</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>Sesi yavaşça artır</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Otomatik kaydet</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Ayarları kaydet</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>Alarm ayarları</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>Birinci alarm saati:</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>İkinci alarm saati:</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>Morrowtone geliştiricilerinden</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>Bağış yapın!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarm çaldığında</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>WAV dosyası çal</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>Ses CD&apos;si çal</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>Çalınacak parça:</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>Dosya çalıştır</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Ayarlar %1 konumuna kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>Son kayıttan bu yana yapılan değişiklikler kaybolacak.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Yine de çık</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Şu anki saat: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>Artır</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Azalt</translation>
    </message>
</context>
</TS>
