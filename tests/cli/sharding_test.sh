#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the GNU parallel recipe of docs/large-batches.md on this machine with two shares, and shows that
# every WAV file gives exactly one MP3 file in its share's folder, though a name occurs in both shares.
# Usage: sharding_test.sh QUORBEL_CONVERT
set -euo pipefail

converter=$(realpath "$1")
page=$(realpath "$(dirname "$0")/../../docs/large-batches.md")

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in sox ffprobe parallel; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps brings it)"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A home of its own for quorbel-convert's settings and for GNU parallel, which reads its options and
# keeps its files under ~/.parallel; --will-cite stands in for the citation notice's answer.
mkdir -p "$scratch/home"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
unset XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME PARALLEL PARALLEL_HOME
PATH=$(dirname "$converter"):$PATH
cd "$scratch"

# Seven files, so two shares of four and three lines. In any locale a/tone.wav sorts second and z/tone.wav
# last, so each share has a tone.wav and one output folder for both would get "tone (2).mp3".
mkdir -p wav/a wav/z bin
for name in a/bell a/tone b 'c d' e f z/tone; do
  sox -n -r 44100 -c 1 -b 16 "wav/$name.wav" synth 0.3 sine 440
done

# The recipe, with /shared standing for this folder and nodes.txt naming only this machine. The
# convert-share script is taken from the page as it stands.
awk '/`\/shared\/bin\/convert-share`:$/ { found = 1; next }
     found && /^    / { print substr($0, 5); took = 1; next }
     took { exit }' "$page" >bin/convert-share
grep -q '^exec quorbel-convert ' bin/convert-share || fail "no convert-share script found in $page"
chmod +x bin/convert-share
echo : >nodes.txt

find "$scratch/wav" -name '*.wav' | sort >"$scratch/all.txt"
mkdir -p "$scratch/shares" && split -l 4 -d -a 4 "$scratch/all.txt" "$scratch/shares/share-"
status=0
parallel --will-cite --sshloginfile nodes.txt -j 1 --joblog shares.log \
    "$scratch/bin/convert-share" {} "$scratch/mp3/{/}" ::: "$scratch"/shares/share-* >parallel.log 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat parallel.log; fail "parallel exited with $status"; }

[ "$(ls shares)" = $'share-0000\nshare-0001' ] || fail "the list was not cut into two shares: $(ls shares)"
[ "$(cut -f1 shares.log | tail -n +2 | sort)" = $'1\n2' ] || { cat shares.log; fail "shares.log has not two jobs"; }
awk -F'\t' 'NR > 1 && ($7 != 0 || $8 != 0) { bad = 1 } END { exit bad }' shares.log \
  || { cat shares.log; fail "a share did not end with exit status 0"; }
[ "$(sed 's,.*/,,' shares/share-0000 | sort | comm -12 - <(sed 's,.*/,,' shares/share-0001 | sort))" = tone.wav ] \
  || fail "the shares do not both hold tone.wav, so nothing here could collide"

# Each listed WAV file has its MP3 file in its share's folder, and no other MP3 file was written.
expected=0
for share in shares/share-*; do
  while IFS= read -r wav; do
    name=${wav##*/}
    mp3=mp3/${share##*/}/${name%.wav}.mp3
    [ -s "$mp3" ] || fail "$wav has no MP3 file $mp3"
    codec=$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name -of csv=p=0 "$mp3")
    [ "$codec" = mp3 ] || fail "$mp3 holds ${codec:-no audio}, not MP3"
    expected=$((expected + 1))
  done <"$share"
done
[ "$expected" -eq 7 ] || fail "the shares list $expected files, not 7"
written=$(find mp3 -type f | sort)
[ "$(wc -l <<<"$written")" -eq "$expected" ] || fail "$expected WAV files gave these files: $written"
echo "PASS: 7 WAV files in two shares gave 7 MP3 files"
