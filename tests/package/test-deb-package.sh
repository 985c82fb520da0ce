#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package and the install rules, from this build tree:
#  - `cmake --install` to a temporary prefix lays out the files;
#  - `cpack -G DEB` builds morrowtone_<version>_<arch>.deb, lintian finds no
#    error in it (its warnings are printed) and no hardening or unneeded
#    section tag, and its desktop entry and metainfo pass
#    desktop-file-validate and `appstreamcli validate --pedantic` (which may
#    note only the placeholder id's capital letter);
#  - with HARDENING on, hardening-check finds every check it can see in both
#    packaged binaries, and the build's compile units were built with stack
#    clash and control-flow protection (see the README for the two checks
#    hardening-check cannot see on Debian 12);
#  - one version: the package's, --version's, the changelog's newest entry
#    and the metainfo's newest release, newer than 0.1.0's;
#  - the man page and the D-Bus service file name the installed paths of
#    the install's own prefix (/usr/libexec/... in the package);
#  - it installs no autostart entry for every user (nothing under
#    etc/xdg/autostart), and its maintainer scripts remove the one earlier
#    packages installed: an upgrade from a 0.1.0 package with that entry,
#    installed by dpkg into a root of the test's own (--root, the maintainer
#    scripts run without chroot under DPKG_ROOT), leaves none; built with
#    MORROWTONE_INSTALL_AUTOSTART=ON (SYSTEM_AUTOSTART ON) it installs that
#    entry, a conffile with TryExec;
#  - its post-install step gives the wake helper its capability;
#  - unpacked with dpkg-deb -x, the program runs from the unpacked tree:
#    --version, and under Xvfb (DISPLAY) with HOME in a temporary folder it
#    keeps its settings in that HOME's .config/morrowtone/settings.txt,
#    starts the wake helper from libexec/morrowtone/ and, at this first
#    start, writes that user's own autostart entry (with TryExec), once.
# Usage: test-deb-package.sh BUILD_DIR VERSION APP_ID SYSTEM_AUTOSTART HARDENING SANITIZE
#   SYSTEM_AUTOSTART, HARDENING: ON or OFF; SANITIZE: the sanitizers, or "none"
set -euo pipefail
build=$1 version=$2 id=$3 system_autostart=${4:-OFF} hardening=${5:-ON} sanitize=${6:-none}
system_entry=
[ "$system_autostart" = ON ] && system_entry="etc/xdg/autostart/$id.desktop"
: "${DISPLAY:?needs the test X server in DISPLAY}"

work=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

step "cmake --install to a temporary prefix"
cmake --install "$build" --prefix "$work/local" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
for f in bin/morrowtone libexec/morrowtone/morrowtone-wake share/morrowtone/blank.wav "share/applications/$id.desktop" \
         "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml" \
         share/man/man1/morrowtone.1.gz "share/dbus-1/services/$id.service"; do
  [ -f "$work/local/$f" ] || fail "cmake --install did not install $f"
done
# Paths for the prefix of this install.
zcat "$work/local/share/man/man1/morrowtone.1.gz" | grep -qF "$work/local/libexec/morrowtone/morrowtone-wake" \
  || fail "the man page does not name the installed wake helper"
grep -qxF "Exec=$work/local/bin/morrowtone" "$work/local/share/dbus-1/services/$id.service" \
  || fail "the D-Bus service file does not start the installed program"
for size in 16 32 48 64 128; do
  png="$work/local/share/icons/hicolor/${size}x$size/apps/$id.png"
  [ -f "$png" ] || fail "no ${size}x$size icon"
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
[ ! -e "$work/local/share/doc/morrowtone" ] || fail "the Debian files belong in the package only"
if [ -n "$system_entry" ]; then
  [ -f "$work/local/$system_entry" ] || fail "cmake --install did not install $system_entry"
else
  [ ! -e "$work/local/etc/xdg/autostart" ] || fail "a system-wide autostart entry was installed"
fi

step "cpack -G DEB"
arch=$(dpkg --print-architecture)
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/out/morrowtone_${version}_$arch.deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work/out")"
dpkg-deb --field "$deb" Package Version Section Maintainer Depends Description
# The very Qt the program was built with (it uses a part of Qt's X11 plugin
# outside Qt's API).
qt_abi=$(dpkg-query -W -f='${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)')
dpkg-deb --field "$deb" Depends | grep -qF "$qt_abi" || fail "the package does not depend on $qt_abi"
# Exactly these files, nothing more.
expected="${system_entry:+./$system_entry
}./usr/bin/morrowtone
./usr/libexec/morrowtone/morrowtone-wake
./usr/share/applications/$id.desktop
./usr/share/dbus-1/services/$id.service
./usr/share/doc/morrowtone/changelog.gz
./usr/share/doc/morrowtone/copyright
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/morrowtone.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/morrowtone/blank.wav"
# And one translation for each translations/morrowtone_<language>.ts.
for ts in "$(dirname "$0")"/../../translations/morrowtone_*.ts; do
  expected+=$'\n'"./usr/share/morrowtone/translations/$(basename "${ts%.ts}").qm"
done
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$' | LC_ALL=C sort)
[ "$contents" = "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ] || fail "the package holds:
$contents"

step "the post-install step gives the wake helper its capability"
dpkg-deb -e "$deb" "$work/control"
grep -q 'setcap cap_wake_alarm+ep "$helper"' "$work/control/postinst" || fail "postinst sets no capability"
grep -qx 'path=/usr/libexec/morrowtone/morrowtone-wake' "$work/control/postinst" || fail "postinst names another helper"
! grep -q 'chmod.*s' "$work/control/postinst" || fail "postinst makes something setuid"

for script in preinst postinst postrm; do
  sh -n "$work/control/$script" || fail "$script: syntax"
done
if [ -n "$system_entry" ]; then
  step "the system-wide autostart entry, as configured"
  [ "$(cat "$work/control/conffiles")" = "/$system_entry" ] || fail "conffiles"
  ! grep -q rm_conffile "$work/control/preinst" || fail "preinst removes the entry the package installs"
else
  step "no autostart entry for every user; the one of earlier packages is removed"
  ! dpkg-deb --contents "$deb" | grep -q 'etc/xdg/autostart' || fail "the package has an entry under etc/xdg/autostart"
  [ ! -e "$work/control/conffiles" ] || fail "conffiles: $(cat "$work/control/conffiles")"
  for script in preinst postinst postrm; do
    grep -qxF "dpkg-maintscript-helper rm_conffile /etc/xdg/autostart/$id.desktop 0.1.0 -- \"\$@\"" \
      "$work/control/$script" || fail "$script does not remove the old autostart entry"
  done

  step "an upgrade from 0.1.0, which installed the entry, removes it"
  old="$work/old"
  mkdir -p "$old/DEBIAN" "$old/etc/xdg/autostart"
  printf '[Desktop Entry]\nType=Application\nName=Morrowtone\nExec=morrowtone --hidden\n' \
    >"$old/etc/xdg/autostart/$id.desktop"
  printf 'Package: morrowtone\nVersion: 0.1.0\nArchitecture: %s\nMaintainer: %s\nDescription: %s\n' \
    "$arch" "Tests <tests@example.org>" "weekly alarm clock (the 0.1.0 package's autostart entry alone)" \
    >"$old/DEBIAN/control"
  echo "/etc/xdg/autostart/$id.desktop" >"$old/DEBIAN/conffiles"
  dpkg-deb --root-owner-group --build "$old" "$work/old.deb" >/dev/null
  staged="$work/staged"
  mkdir -p "$staged/var/lib/dpkg/info" "$staged/var/lib/dpkg/updates"
  touch "$staged/var/lib/dpkg/status"
  staged_dpkg() {
    dpkg --root="$staged" --force-script-chrootless --force-depends --log=/dev/null "$@" >>"$work/staged.log" 2>&1 \
      || { cat "$work/staged.log"; fail "dpkg $*"; }
  }
  staged_dpkg -i "$work/old.deb"
  [ -f "$staged/etc/xdg/autostart/$id.desktop" ] || fail "the 0.1.0 package installed no entry"
  staged_dpkg -i "$deb"
  [ "$(dpkg-query --admindir="$staged/var/lib/dpkg" -W -f='${Version}' morrowtone)" = "$version" ] \
    || fail "the upgrade did not install $version"
  [ ! -e "$staged/etc/xdg/autostart/$id.desktop" ] || fail "the upgrade left the system-wide autostart entry"
  [ -z "$(ls -A "$staged/etc/xdg/autostart" 2>/dev/null)" ] \
    || fail "the upgrade left $(ls -A "$staged/etc/xdg/autostart")"
fi
# The entry for packagers who install it still has TryExec.
grep -qx "TryExec=morrowtone" "$build/data/autostart/$id.desktop" || fail "the system-wide entry has no TryExec"
desktop-file-validate "$build/data/autostart/$id.desktop"

step "lintian (fails on errors; warnings and notes are shown)"
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" | tee "$work/lintian.log" \
  || fail "lintian reports errors"
if [ "$hardening" = ON ]; then
  unwanted=' (hardening-[a-z-]+|binary-has-unneeded-section)( |$)'
  # The sanitizers check the C library calls themselves, unfortified.
  [ "$sanitize" = none ] || unwanted=' (hardening-no-(bindnow|pie|relro)|binary-has-unneeded-section)( |$)'
  ! grep -E "$unwanted" "$work/lintian.log" || fail "lintian finds the binaries unhardened or unstripped"
fi

step "one version: the package's, the changelog's, the metainfo's, newer than 0.1.0"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's version"
dpkg --compare-versions "$version" gt 0.1.0 || fail "$version is not newer than 0.1.0"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/morrowtone/changelog.gz | zcat >"$work/changelog"
head -n 1 "$work/changelog" | grep -qxF "morrowtone ($version) unstable; urgency=medium" \
  || fail "the changelog begins with $(head -n 1 "$work/changelog")"
grep -q '^morrowtone (0.1.0) ' "$work/changelog" || fail "the changelog has no entry for 0.1.0"

step "dpkg-deb -x"
root="$work/root"
dpkg-deb -x "$deb" "$root"
newest=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$newest" = "<release version=\"$version\"" ] || fail "the metainfo's newest release: $newest"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
grep -qx "DBusActivatable=true" "$root/usr/share/applications/$id.desktop" || fail "not DBusActivatable"
grep -qx "Actions=stop-alarm;snooze;" "$root/usr/share/applications/$id.desktop" || fail "the actions"
printf '[D-BUS Service]\nName=%s\nExec=/usr/bin/morrowtone\n' "$id" | diff - <(grep -v '^#' "$root/usr/share/dbus-1/services/$id.service") \
  || fail "the D-Bus service file"
man=$(zcat "$root/usr/share/man/man1/morrowtone.1.gz")
[ "$(grep -c '/usr/libexec/morrowtone/morrowtone-wake' <<<"$man")" -ge 4 ] || fail "the man page names another helper"
! grep -q '/usr/local' <<<"$man" || fail "the man page names /usr/local"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" \
  || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
# Only the placeholder id's capital letter may be noted.
if grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v ' cid-contains-uppercase-letter '; then
  fail "appstreamcli validate --pedantic finds the above"
fi
grep -qx "StartupWMClass=morrowtone" "$root/usr/share/applications/$id.desktop" || fail "StartupWMClass"

if [ "$hardening" = ON ]; then
  step "hardening-check on the packaged binaries"
  for bin in usr/bin/morrowtone usr/libexec/morrowtone/morrowtone-wake; do
    # Control-flow marking needs the C library's start files marked too,
    # which Debian 12's are not; the compiler flag is checked below.
    options=(--nocfprotection)
    checks=("Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding")
    # The sanitizers check the C library calls themselves, unfortified.
    if [ "$sanitize" = none ]; then checks+=("Fortify Source functions"); else options+=(--nofortify); fi
    report=$(hardening-check "${options[@]}" "$root/$bin") || fail "hardening-check: $report"
    echo "$report"
    for check in "${checks[@]}"; do
      grep -q "^ $check: yes" <<<"$report" || fail "$bin: $check is not yes"
    done
    # "unknown" when no function needs a probing loop.
    grep -Eq "^ Stack clash protection: (yes|unknown)" <<<"$report" || fail "$bin: stack clash protection"
  done
  step "the build's own compile units: stack clash and control-flow protection"
  flags=(-fstack-clash-protection)
  case "$(dpkg --print-architecture)" in amd64 | i386) flags+=(-fcf-protection) ;; esac
  for bin in "$build/bin/morrowtone" "$build/bin/morrowtone-wake"; do
    producers=$(readelf --debug-dump=info "$bin" 2>/dev/null | grep 'DW_AT_producer' | grep 'GNU C++' || true)
    if [ -z "$producers" ]; then
      echo "$bin has no debugging information: its compile flags are not checked"
      continue
    fi
    for flag in "${flags[@]}"; do
      ! grep -v -e "$flag" <<<"$producers" || fail "$bin: a compile unit without $flag"
    done
  done
fi

step "usr/bin/morrowtone --version"
out=$(env -u DISPLAY "$root/usr/bin/morrowtone" --version)
[ "$out" = "Morrowtone $version" ] || fail "--version printed '$out'"

step "the unpacked program under Xvfb, HOME in a temporary folder"
home="$work/home"
mkdir -p "$home" "$work/run"
autostart="$home/.config/autostart/$id.desktop"
[ ! -e "$home/.config/autostart" ] || fail "a fresh HOME has an autostart folder"
chmod 700 "$work/run"
env -u XDG_CONFIG_HOME -u PULSE_SERVER HOME="$home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
  "$root/usr/bin/morrowtone" &
program_pid=$!
settings="$home/.config/morrowtone/settings.txt"
for _ in $(seq 1 200); do
  [ -s "$settings" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"
  sleep 0.1
done
[ -s "$settings" ] || fail "no $settings"
for _ in $(seq 1 50); do [ -s "$autostart" ] && break; sleep 0.1; done
[ -s "$autostart" ] || fail "the first start wrote no $autostart"
cat "$autostart"
desktop-file-validate "$autostart"
grep -qxF "Exec=$root/usr/bin/morrowtone --hidden" "$autostart" || fail "autostart Exec"
grep -qxF "TryExec=$root/usr/bin/morrowtone" "$autostart" || fail "autostart TryExec"
grep -qx "Icon=$id" "$autostart" || fail "autostart Icon"
[ -f "$home/.config/morrowtone/autostart-offered" ] || fail "the first start left no mark"
[ "$(stat -c %a "$home/.config/morrowtone")" = 700 ] || fail "the settings folder is not private"
[ ! -e "$root/usr/bin/settings.txt" ] || fail "settings written beside the installed executable"
helper_pid=$(pgrep -P "$program_pid" -x morrowtone-wake || true)
[ -n "$helper_pid" ] || fail "the program started no wake helper"
[ "$(readlink "/proc/$helper_pid/exe")" = "$root/usr/libexec/morrowtone/morrowtone-wake" ] \
  || fail "the wake helper came from $(readlink "/proc/$helper_pid/exe")"
kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with $status on SIGTERM"

step "the entry, once removed, is not written again at the next start"
rm "$autostart"
env -u XDG_CONFIG_HOME -u PULSE_SERVER HOME="$home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
  "$root/usr/bin/morrowtone" &
program_pid=$!
# The wake helper is started after the autostart step.
for _ in $(seq 1 200); do
  pgrep -P "$program_pid" -x morrowtone-wake >/dev/null && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"
  sleep 0.1
done
pgrep -P "$program_pid" -x morrowtone-wake >/dev/null || fail "the second start started no wake helper"
[ ! -e "$autostart" ] || fail "the second start wrote the autostart entry again"
kill -TERM "$program_pid"
wait "$program_pid" || fail "the program ended with $? on SIGTERM"
program_pid=
echo "package test passed"
