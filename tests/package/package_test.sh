#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package with lintian, installs it on this machine, converts a generated WAV file
# with the installed quorbel-convert, and removes the package again. Needs root (or sudo); a machine that
# already has a quorbel package installed is left alone.
# Usage: package_test.sh PACKAGE.deb
set -euo pipefail

deb=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if dpkg-query -W -f='${Status}' quorbel 2>/dev/null | grep -q 'install ok installed'; then
  echo "SKIP: a quorbel package is already installed here"
  exit 0
fi

# Every library the programs link is declared.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6network6 libsndfile1 libsox3 libmp3lame0 qt6-qpa-plugins libqt6svg6; do
  grep -q "$library" <<<"$depends" || fail "$library is not among the dependencies"
done

# No lintian error or warning: a tag that must stay is overridden in the package, with its reason.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps brings it)"
lintian_status=0
lintian_log=$(lintian --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
# Run as root, lintian says it would rather not; that line is no finding.
lintian_log=$(grep -v '^running with root privileges' <<<"$lintian_log" || true)
[ -z "$lintian_log" ] || echo "$lintian_log"
[ "$lintian_status" -eq 0 ] || fail "lintian exits $lintian_status"
! grep -q '^[EW]: ' <<<"$lintian_log" || fail "lintian reports errors or warnings"

scratch=$(mktemp -d)
cleanup() {
  "${sudo_cmd[@]}" dpkg --purge quorbel >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "$deb" \
  >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "the package does not install"; }

for path in /usr/bin/quorbel /usr/bin/quorbel-convert /usr/share/applications/com.brellum.Quorbel.desktop \
            /usr/share/metainfo/com.brellum.Quorbel.metainfo.xml /usr/share/icons/hicolor/scalable/apps/quorbel.svg \
            /usr/share/quorbel/translations/quorbel_de.qm /usr/share/quorbel/translations/quorbel_zh_CN.qm; do
  [ -e "$path" ] || fail "$path is not installed"
done
[ -n "$(dpkg -L quorbel | grep '/quorbel/lame_enc.so$')" ] || fail "the encoder module is not installed"

# The documentation a Debian package carries, readable by man and zcat.
man1=/usr/share/man/man1
for path in $man1/quorbel.1.gz $man1/quorbel-convert.1.gz /usr/share/doc/quorbel/changelog.gz \
            /usr/share/doc/quorbel/copyright /usr/share/bash-completion/completions/quorbel-convert; do
  [ -f "$path" ] || fail "$path is not installed"
done
for page in quorbel quorbel-convert; do
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
  text=$(man -l "$man1/$page.1.gz")
  grep -Eq "^ *$page +- " <<<"$text" || fail "man does not read $page.1"
done
grep -q -- '--full-quality' <<<"$(man -l "$man1/quorbel-convert.1.gz")" \
  || fail "the quorbel-convert page does not tell --full-quality"
changes=$(zcat /usr/share/doc/quorbel/changelog.gz)
[[ $changes == "quorbel ($(dpkg-deb -f "$deb" Version)) "* ]] || fail "the changelog does not start with this version"
grep -q '^License: GPL-3+' /usr/share/doc/quorbel/copyright || fail "the copyright does not name GPL-3+"
bash -n /usr/share/bash-completion/completions/quorbel-convert || fail "the bash completion does not parse"
# With bash-completion present, the completion offers the bit rates the converter accepts.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  offered=$(bash -c 'source /usr/share/bash-completion/bash_completion
    source /usr/share/bash-completion/completions/quorbel-convert
    COMP_WORDS=(quorbel-convert --bitrate 3) COMP_CWORD=2 COMP_LINE="quorbel-convert --bitrate 3" COMP_POINT=27
    _quorbel_convert quorbel-convert 3 --bitrate && echo "${COMPREPLY[*]}"')
  [ "$offered" = "32 320" ] || fail "completing '--bitrate 3' offers '$offered', not '32 320'"
fi

sox -n -r 44100 -c 2 -b 16 "$scratch/tone.wav" synth 2 sine 440
HOME=$scratch/home /usr/bin/quorbel-convert -o "$scratch/out" -b 128 "$scratch/tone.wav" \
  || fail "the installed quorbel-convert failed"
[ -f "$scratch/out/tone.mp3" ] || fail "no MP3 was written"
codec=$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name,sample_rate,channels \
  -of csv=p=0 "$scratch/out/tone.mp3")
[ "$codec" = "mp3,44100,2" ] || fail "the MP3 reads as '$codec'"

"${sudo_cmd[@]}" dpkg --purge quorbel >/dev/null
[ ! -e /usr/bin/quorbel-convert ] || fail "removing the package left /usr/bin/quorbel-convert"
echo "PASS: $(basename "$deb") is lintian-clean, installs with its documentation, converts and is removed"
