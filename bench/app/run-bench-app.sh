#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program against a bare Qt window (bench_bare_window: a QWidget
# with a label, same Qt, same platform), on a private Xvfb (which picks its
# own display number) with a small tray (trayer), a private PulseAudio
# server on a null sink and a private session bus, all started here and
# stopped afterwards. In one run it measures:
#   - start-up to the window mapped (bench_map_watcher: the MapNotify of the
#     program's top-level window after the exec), median of RUNS runs each;
#   - memory after 10 s idle: VmRSS, and Pss from smaps_rollup;
#   - wake-ups (voluntary and involuntary context switches of all threads,
#     /proc/PID/task/*/status) and CPU (the threads' run time, schedstat) a
#     second over 30 s from 40 s after the start, with the window shown and
#     started into the tray;
#   - how long after an alarm's whole second its wave file is opened
#     (bench_open_watcher, inotify), over FIRINGS firings with the window
#     shown and as many from the tray: short runs of the program one after
#     the other, each with a settings file of its own whose alarms fall on
#     the next seconds.
# It prints a table of the figures, and where the program's memory lies
# beyond the bare window's (resident KiB by mapping: libraries, fonts, heap,
# the rest of the anonymous memory).
#
# Usage: bench/app/run-bench-app.sh [--start] [BUILD-FOLDER]
# --start measures only start-up and memory (about a minute).
# The build folder should hold a Release build (configure it with
# -DCMAKE_BUILD_TYPE=Release); the script builds the targets it runs.
# MORROWTONE_BENCH_RUNS (default 15) and MORROWTONE_BENCH_FIRINGS (default
# 30) set the numbers of start-ups and of firings; memory is the median of
# MORROWTONE_BENCH_MEMORY_RUNS starts (default 3). MORROWTONE_BENCH_OTHER,
# a command line, adds another program to the start-up and memory figures,
# measured the same way (started with no arguments of the script's own; its
# window is the first one that is mapped with its pid).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
support="$here/../../tests/support"
only_start=0
if [ "${1:-}" = --start ]; then
  only_start=1
  shift
fi
build=$(realpath "${1:-$here/../../build-release}")
runs=${MORROWTONE_BENCH_RUNS:-15}
firings=${MORROWTONE_BENCH_FIRINGS:-30}
memory_runs=${MORROWTONE_BENCH_MEMORY_RUNS:-3}
read -r -a other_cmd <<<"${MORROWTONE_BENCH_OTHER:-}"
idle_settle=10
# Idle is measured from here on: half a minute after start-up, Qt's pixmap
# cache lets go of what the first paint left in it (a wake-up or two, once).
idle_from=40
idle_span=30

started_at=$(date -u '+%Y-%m-%d %H:%M UTC')
load_at_start=$(cut -d ' ' -f 1-3 /proc/loadavg)
cmake --build "$build" --target morrowtone bench_bare_window bench_map_watcher bench_open_watcher >/dev/null
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$build_type" = Release ] || echo "run-bench-app.sh: warning: $build is a $build_type build, not Release" >&2
bin="$build/bin"
program="$bin/morrowtone"
bare="$bin/bench_bare_window"

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  "$support/session-bus.sh" stop "$work/bus" >/dev/null 2>&1 || true
  "$support/pulse-server.sh" stop "$work/pulse" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# --- The private servers -------------------------------------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
started+=($!)
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
display=":$(head -n 1 "$work/display")"
[ "$display" != ":" ] || { echo "run-bench-app.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
"$support/pulse-server.sh" start "$work/pulse"
"$support/session-bus.sh" start "$work/bus"
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
# Everything the two programs see, the same for both.
subject_env=(env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR DISPLAY="$display" QT_QPA_PLATFORM=xcb
             DBUS_SESSION_BUS_ADDRESS="$(cat "$work/bus/address")" PULSE_SERVER="unix:$work/pulse/native"
             XDG_RUNTIME_DIR="$work/run" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
             XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share")

DISPLAY="$display" trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel \
  --height 32 </dev/null >"$work/trayer.log" 2>&1 &
started+=($!)
# Ready once its panel is on the screen.
for _ in $(seq 1 100); do
  DISPLAY="$display" xwininfo -root -children 2>/dev/null | grep -q '"panel"' && break
  sleep 0.1
done
sleep 0.5

# --- Files for the program -----------------------------------------------
# A settings file (CR LF lines): no fade, no AutoSave, volume 75; on the
# days of the list DAYS (day indices, 0 Monday), the first alarm at FIRST
# and, when SECOND is not empty, the second at SECOND, each playing WAVE;
# every other day off.
write_settings() { # FILE DAYS FIRST SECOND WAVE
  local file=$1 days=$2 first=$3 second=$4 wave=$5 d
  {
    printf '0\r\n0\r\n75\r\n'
    for d in 0 1 2 3 4 5 6; do
      if [[ " $days " == *" $d "* ]]; then
        printf '%s\r\n1\r\n%s\r\n%s\r\n1\r\n%s\r\n0\r\n1\r\n0\r\n\r\n' \
          "$first" "${second:-7:15:00}" "$([ -n "$second" ] && echo 1 || echo 0)" "$wave"
      else
        printf '7:00:00\r\n0\r\n7:15:00\r\n0\r\n0\r\n\r\n0\r\n1\r\n0\r\n\r\n'
      fi
    done
  } >"$file"
}

# A silent wave, 10 s of 16-bit mono at 8 kHz: longer than any run, so
# each opening is an alarm's, never the loop's.
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
wave="$work/alarm.wav"
data_bytes=160000
{
  printf 'RIFF%bWAVEfmt %b' "$(le32 $((36 + data_bytes)))" "$(le32 16)"
  printf '\x01\x00\x01\x00%b%b\x02\x00\x10\x00' "$(le32 8000)" "$(le32 16000)"
  printf 'data%b' "$(le32 $data_bytes)"
  head -c "$data_bytes" /dev/zero
} >"$wave"

# The idle runs: every day's first alarm armed, twelve hours away.
idle_settings="$work/idle-settings.txt"
write_settings "$idle_settings" "0 1 2 3 4 5 6" "$(date -d '+12 hours' +%H:00:00)" "" ""

bare_cmd=("${subject_env[@]}" "$bare")
program_cmd=("${subject_env[@]}" "$program" --settings "$idle_settings")
subjects=(bare program)
if [ "${#other_cmd[@]}" -gt 0 ]; then
  subjects+=(other)
  other_cmd=("${subject_env[@]}" "${other_cmd[@]}")
fi
# The command line of one of the subjects.
subject_cmd() { # WHO
  case $1 in
    bare) cmd=("${bare_cmd[@]}") ;;
    program) cmd=("${program_cmd[@]}") ;;
    other) cmd=("${other_cmd[@]}") ;;
  esac
}

# --- Measuring -----------------------------------------------------------
# median p90 p99 max count of the numbers on standard input (nearest rank).
stats() {
  sort -g | awk '{ v[NR] = $1 }
    function rank(p,  r) { r = int(p * NR); if (r < p * NR) r++; if (r < 1) r = 1; return v[r] }
    END {
      if (NR == 0) { print "- - - - 0"; exit }
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.2f %.2f %.2f %.2f %d\n", m, rank(0.9), rank(0.99), v[NR], NR
    }'
}

# One line per thread of PID: tid, context switches, run time in ns.
thread_counts() {
  local t ctx ns
  for t in /proc/"$1"/task/*; do
    ctx=$(awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }' "$t/status" 2>/dev/null) || continue
    read -r ns _ 2>/dev/null <"$t/schedstat" || continue
    echo "${t##*/} $ctx $ns"
  done
}

# Wake-ups and CPU milliseconds a second of PID over SECONDS. A thread that
# ends within the span takes its counts with it; a thread that starts in it
# counts whole.
idle_rates() { # PID SECONDS
  local before after
  before=$(thread_counts "$1")
  sleep "$2"
  after=$(thread_counts "$1")
  awk -v span="$2" 'NR == FNR { c[$1] = $2; n[$1] = $3; next }
    { ctx += $2 - c[$1]; ns += $3 - n[$1] }
    END { printf "%.2f %.3f\n", ctx / span, ns / 1e6 / span }' <(echo "$before") <(echo "$after")
}

# Starts COMMAND under the map watcher in the background; sets $watch_pid
# (the watcher) and $subject_pid (the program), once the program runs.
start_watched() {
  local out="$work/watch.$RANDOM"
  # Made here: the watcher's own redirection may come after the first look.
  : >"$out"
  DISPLAY="$display" "$bin/bench_map_watcher" --timeout 600 -- "$@" >"$out" &
  watch_pid=$!
  subject_pid=
  for _ in $(seq 1 200); do
    subject_pid=$(awk '/^pid/ { print $2 }' "$out")
    [ -n "$subject_pid" ] && break
    sleep 0.05
  done
  started+=("$watch_pid")
}

stop_watched() {
  kill "$subject_pid" 2>/dev/null || true
  wait "$watch_pid" 2>/dev/null || true
}

echo "Start-up to the window mapped, $runs runs each (after one run each to warm the caches) ..." >&2
for who in "${subjects[@]}"; do : >"$work/startup-$who"; done
for i in $(seq 0 "$runs"); do
  for who in "${subjects[@]}"; do
    subject_cmd "$who"
    ms=$(DISPLAY="$display" "$bin/bench_map_watcher" --stop --timeout 60 -- "${cmd[@]}" | awk '/^mapped/ { print $2 }' || true)
    [ -n "$ms" ] || { echo "run-bench-app.sh: the $who window was not mapped" >&2; exit 1; }
    [ "$i" -eq 0 ] || echo "$ms" >>"$work/startup-$who"
  done
done

# Resident KiB of PID by mapping: each library or other file by its path,
# [heap], [stack], and the other anonymous memory (thread stacks, large
# allocations, the window's image) as [anon].
memory_by_mapping() { # PID
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "" ? "[anon]" : $6); next }
       /^Rss:/ { rss[name] += $2 }
       END { for (n in rss) print n, rss[n] }' "/proc/$1/smaps"
}

# Memory after 10 s, the median of memory_runs starts (VmRSS, Pss, threads,
# and by mapping, all from the run of the median VmRSS).
for who in "${subjects[@]}"; do
  subject_cmd "$who"
  echo "The $who window: memory after ${idle_settle} s, $memory_runs starts ..." >&2
  : >"$work/memory-runs-$who"
  for i in $(seq 1 "$memory_runs"); do
    start_watched "${cmd[@]}"
    sleep "$idle_settle"
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$subject_pid/status")
    pss=$(awk '/^Pss:/ { print $2 }' "/proc/$subject_pid/smaps_rollup")
    threads=$(ls "/proc/$subject_pid/task" | wc -l)
    echo "$rss $pss $threads $i" >>"$work/memory-runs-$who"
    memory_by_mapping "$subject_pid" >"$work/mappings-$who-$i"
    stop_watched
  done
  sort -n "$work/memory-runs-$who" | sed -n "$(((memory_runs + 1) / 2))p" >"$work/memory-$who"
  read -r _ _ _ median_run <"$work/memory-$who"
  cp "$work/mappings-$who-$median_run" "$work/mappings-$who"
done

# Wake-ups and CPU over 30 s, shown; then the same started into the tray.
for who in bare program; do
  [ "$only_start" = 0 ] || break
  subject_cmd "$who"
  echo "The $who window shown: wake-ups and CPU over ${idle_span} s from ${idle_from} s ..." >&2
  start_watched "${cmd[@]}"
  sleep "$idle_from"
  idle_rates "$subject_pid" "$idle_span" >"$work/shown-$who"
  stop_watched

  echo "The $who window started into the tray: wake-ups and CPU over ${idle_span} s from ${idle_from} s ..." >&2
  start_watched "${cmd[@]}" --hidden
  sleep "$idle_from"
  idle_rates "$subject_pid" "$idle_span" >"$work/tray-$who"
  stop_watched
done

# Firings: short runs of the program, one after the other, each with its
# alarms on the next whole seconds; every opening of the wave file is
# noted. Delay: the first opening at or after an alarm's second, within
# that second (none there counts as missed).
: >"$work/opens"
: >"$work/alarms-shown"
: >"$work/alarms-tray"
if [ "$only_start" = 0 ]; then
  "$bin/bench_open_watcher" "$wave" >"$work/opens" &
  started+=($!)
  for _ in $(seq 1 100); do grep -q ready "$work/opens" 2>/dev/null && break; sleep 0.05; done
fi
fire_runs() { # MODE (shown: two alarms a run, a second apart; tray: one alarm a run, started into the tray)
  local mode=$1 done=0 per first seconds settings now_ns extra=() s
  if [ "$mode" = shown ]; then per=2; else per=1; extra=(--hidden); fi
  while [ "$done" -lt "$firings" ]; do
    now_ns=$(date +%s%N)
    # The first alarm 1.2 to 2.2 s from now: time enough to start.
    first=$(((now_ns + 1200000000) / 1000000000 + 1))
    seconds=("$first")
    [ "$per" -eq 2 ] && seconds+=($((first + 1)))
    # An alarm on the far side of midnight would fall on another day.
    if [ "$(date -d "@$first" +%j)" != "$(date -d "@${seconds[-1]}" +%j)" ]; then sleep 3; continue; fi
    settings="$work/fire-settings-$mode-$done.txt"
    write_settings "$settings" "$(($(date -d "@$first" +%u) - 1))" "$(date -d "@$first" +%H:%M:%S)" \
      "$([ "$per" -eq 2 ] && date -d "@$((first + 1))" +%H:%M:%S || true)" "$wave"
    "${subject_env[@]}" "$program" --settings "$settings" "${extra[@]}" >/dev/null 2>&1 &
    local pid=$!
    started+=("$pid")
    # Until 0.7 s after the last alarm's second.
    sleep "$(awk -v end="${seconds[-1]}" -v now="$(date +%s.%N)" 'BEGIN { d = end + 0.7 - now; print (d > 0 ? d : 0) }')"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    for s in "${seconds[@]}"; do echo "$s" >>"$work/alarms-$mode"; done
    done=$((done + per))
  done
}
if [ "$only_start" = 0 ]; then
  echo "Firings: $firings with the window shown, $firings from the tray ..." >&2
  fire_runs shown
  fire_runs tray
  sleep 0.2
fi
delays() { # MODE: one delay in ms per alarm second; "missed" where none
  awk 'NR == FNR { opens[++n] = $1; next }
    { s = $1; found = ""
      for (i = 1; i <= n; i++) if (opens[i] >= s && opens[i] < s + 1) { found = opens[i]; break }
      if (found == "") print "missed"; else printf "%.3f\n", (found - s) * 1000 }' \
    "$work/opens" "$work/alarms-$1"
}

# --- The table -----------------------------------------------------------
read -r sb _ <<<"$(stats <"$work/startup-bare")"
read -r sp _ <<<"$(stats <"$work/startup-program")"
read -r rss_b pss_b threads_b _ <"$work/memory-bare"
read -r rss_p pss_p threads_p _ <"$work/memory-program"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f×", a / b; else print "—" }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
firing_line() { # MODE
  local d missed m p90 p99 max n
  d=$(delays "$1")
  missed=$(grep -c missed <<<"$d" || true)
  read -r m p90 p99 max n <<<"$(grep -v missed <<<"$d" | stats)"
  echo "| Alarm second to its wave file opened, $2 ($n firings$([ "$missed" -gt 0 ] && echo ", $missed missed" || true)): median / p90 / p99 / max | $m / $p90 / $p99 / $max ms | — | |"
}

echo
echo "$started_at to $(date -u '+%H:%M UTC'); $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1); load average $load_at_start at the start, $(cut -d ' ' -f 1-3 /proc/loadavg) at the end; Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?') on xcb (Xvfb, trayer)"
echo
echo "| What | Morrowtone | Bare Qt window | Ratio |"
echo "|---|---|---|---|"
echo "| Start-up to the window mapped (median of $runs) | $sp ms | $sb ms | $(ratio "$sp" "$sb") |"
echo "| Memory after ${idle_settle} s, VmRSS (median of $memory_runs) | $(mib "$rss_p") | $(mib "$rss_b") | $(ratio "$rss_p" "$rss_b") |"
echo "| Memory after ${idle_settle} s, Pss | $(mib "$pss_p") | $(mib "$pss_b") | $(ratio "$pss_p" "$pss_b") |"
echo "| Threads after ${idle_settle} s | $threads_p | $threads_b | |"
if [ "$only_start" = 0 ]; then
read -r wk_sb cpu_sb <"$work/shown-bare"
read -r wk_sp cpu_sp <"$work/shown-program"
read -r wk_tb cpu_tb <"$work/tray-bare"
read -r wk_tp cpu_tp <"$work/tray-program"
echo "| Wake-ups a second, shown, idle (${idle_from} to $((idle_from + idle_span)) s) | $wk_sp | $wk_sb | |"
echo "| CPU a second, shown, idle | $cpu_sp ms | $cpu_sb ms | |"
echo "| Wake-ups a second, in the tray (${idle_from} to $((idle_from + idle_span)) s) | $wk_tp | $wk_tb | |"
echo "| CPU a second, in the tray | $cpu_tp ms | $cpu_tb ms | |"
firing_line shown "window shown"
firing_line tray "from the tray"
fi
if [ "${#other_cmd[@]}" -gt 0 ]; then
  read -r so _ <<<"$(stats <"$work/startup-other")"
  read -r rss_o pss_o threads_o _ <"$work/memory-other"
  echo
  echo "The other program, \`${MORROWTONE_BENCH_OTHER}\`: start-up to its window mapped $so ms ($(ratio "$so" "$sb") the bare window's); VmRSS after ${idle_settle} s $(mib "$rss_o") ($(ratio "$rss_o" "$rss_b")), Pss $(mib "$pss_o"), $threads_o threads."
fi

# Where the program's memory lies beyond the bare window's: resident KiB by
# mapping, the differences of 16 KiB or more, largest first.
echo
echo "| Mapping | Morrowtone | Bare Qt window | Difference |"
echo "|---|---|---|---|"
awk 'NR == FNR { bare[$1] = $2; next } { prog[$1] = $2 }
  END {
    for (n in bare) if (!(n in prog)) prog[n] = 0
    for (n in prog) { d = prog[n] - bare[n]; if (d >= 16 || d <= -16) printf "%d\t%s\t%d\t%d\n", d, n, prog[n], bare[n] + 0 }
  }' "$work/mappings-bare" "$work/mappings-program" | sort -t $'\t' -k1,1nr |
  awk -F '\t' '{ printf "| %s | %d KiB | %d KiB | %+d KiB |\n", $2, $3, $4, $1 }'

