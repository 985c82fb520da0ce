<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>morrowtone::AlarmTexts</name>
    <message>
        <source> (wakes the computer)</source>
        <translation> (컴퓨터를 깨움)</translation>
    </message>
    <message>
        <source> (cannot wake the computer from sleep)</source>
        <translation> (절전 모드에서 컴퓨터를 깨울 수 없음)</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>놓친 알람</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>놓친 알람</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>설정된 알람 없음</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>다음 알람: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>다시 알림</translation>
    </message>
    <message>
        <source>Snooze: rings again in 10 minutes</source>
        <translation>다시 알림: 10분 후에 다시 울립니다</translation>
    </message>
</context>
<context>
    <name>morrowtone::CommandLine</name>
    <message>
        <source>Morrowtone, a weekly alarm clock.</source>
        <translation>Morrowtone, 요일별로 설정하는 알람 시계.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>버전을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Start minimised to the tray (minimised, when there is no tray).</source>
        <translation>트레이로 최소화하여 시작합니다(트레이가 없으면 최소화).</translation>
    </message>
    <message>
        <source>Keep the settings in &lt;file&gt; instead of the usual place.</source>
        <translation>설정을 기본 위치 대신 &lt;file&gt;에 저장합니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;입니다.</translation>
    </message>
    <message>
        <source>--settings given more than once.</source>
        <translation>--settings가 두 번 이상 지정되었습니다.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings에는 파일 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>Stop the ringing alarm of the running copy (with none ringing, show its window).</source>
        <translation>실행 중인 사본에서 울리는 알람을 끕니다(울리는 알람이 없으면 그 창을 표시).</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window).</source>
        <translation>실행 중인 사본에서 울리는 알람을 10분 후에 다시 알립니다(울리는 알람이 없으면 그 창을 표시).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1과(와) %2은(는) 함께 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY).</source>
        <translation>창을 열 수 없습니다: 연결할 수 있는 디스플레이가 없습니다(DISPLAY 및 WAYLAND_DISPLAY 참조).</translation>
    </message>
</context>
<context>
    <name>morrowtone::DayFilePickers</name>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>morrowtone::DbusAlarmNotifier</name>
    <message>
        <source>Morrowtone has quit</source>
        <translation>Morrowtone이 종료되었습니다</translation>
    </message>
    <message>
        <source>Alarms will not ring until Morrowtone is started again.</source>
        <translation>Morrowtone을 다시 시작할 때까지 알람이 울리지 않습니다.</translation>
    </message>
</context>
<context>
    <name>morrowtone::MainWindow</name>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>알람 끄기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>First Alarm Time</source>
        <translation>첫 번째 알람 시각</translation>
    </message>
    <message>
        <source>Second Alarm Time</source>
        <translation>두 번째 알람 시각</translation>
    </message>
    <message>
        <source>Wave File</source>
        <translation>WAV 파일</translation>
    </message>
    <message>
        <source>Choose Wave File</source>
        <translation>WAV 파일 선택</translation>
    </message>
    <message>
        <source>Track To Play</source>
        <translation>재생할 트랙</translation>
    </message>
    <message>
        <source>File To Run</source>
        <translation>실행할 파일</translation>
    </message>
    <message>
        <source>Choose File To Run</source>
        <translation>실행할 파일 선택</translation>
    </message>
    <message>
        <source>Alarm Volume</source>
        <translation>알람 음량</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Alarm Volume:</source>
        <translation>알람 음량:</translation>
    </message>
    <message>
        <source>Press A Key</source>
        <translation>아무 키나 누르세요</translation>
    </message>
    <message>
        <source>Fade Volume</source>
        <translation>음량 점점 키우기</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>자동 저장</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>Wake Up Settings</source>
        <translation>알람 설정</translation>
    </message>
    <message>
        <source>First Alarm Time:</source>
        <translation>첫 번째 알람 시각:</translation>
    </message>
    <message>
        <source>Second Alarm Time:</source>
        <translation>두 번째 알람 시각:</translation>
    </message>
    <message>
        <source>by the Morrowtone developers</source>
        <translation>Morrowtone 개발자 일동</translation>
    </message>
    <message>
        <source>Donate Money!</source>
        <translation>후원하기!</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>알람이 울릴 때</translation>
    </message>
    <message>
        <source>Play A Wave Sound</source>
        <translation>WAV 파일 재생</translation>
    </message>
    <message>
        <source>Play An Audio CD</source>
        <translation>오디오 CD 재생</translation>
    </message>
    <message>
        <source>Track To Play:</source>
        <translation>재생할 트랙:</translation>
    </message>
    <message>
        <source>Run A File</source>
        <translation>파일 실행</translation>
    </message>
</context>
<context>
    <name>morrowtone::SaveFailureReporter</name>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>설정을 %1에 저장하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Changes since the last save will be lost.</source>
        <translation>마지막으로 저장한 이후의 변경 사항은 사라집니다.</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>그래도 종료</translation>
    </message>
</context>
<context>
    <name>morrowtone::TimeText</name>
    <message>
        <source>Current Time: %1</source>
        <translation>현재 시각: %1</translation>
    </message>
</context>
<context>
    <name>morrowtone::UpDown</name>
    <message>
        <source>Step Up</source>
        <translation>증가</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>감소</translation>
    </message>
</context>
</TS>
