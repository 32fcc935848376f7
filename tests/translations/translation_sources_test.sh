#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation sources are complete for the code as it stands: lupdate, run over the code into copies of
# them, finds no text that is new, unfinished or no longer used, and every placeholder survives translation.
# The desktop entry and the metainfo's summary speak each of their languages too.
# Usage: translation_sources_test.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail

lupdate=$1
source_dir=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

desktop=$source_dir/app/com.brellum.Quorbel.desktop
metainfo=$source_dir/app/com.brellum.Quorbel.metainfo.xml.in
for ts in "$@"; do
  language=$(basename "$ts" .ts)
  language=${language#quorbel_}
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$desktop" || fail "the desktop entry has no $key[$language]"
  done
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no summary in $language"

  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none \
    "$source_dir/core" "$source_dir/widgets" "$source_dir/gui" "$source_dir/app" -ts "$copy" >/dev/null
  cmp -s "$ts" "$copy" || { diff "$ts" "$copy" | head -20; fail "$(basename "$ts") is not up to date with the code (build the target update_translations)"; }
  python3 - "$copy" <<'PYTHON' || fail "$(basename "$ts") has unfinished or broken entries"
import re, sys
import xml.etree.ElementTree as ET
bad = []
for context in ET.parse(sys.argv[1]).getroot():
    for message in context.iter('message'):
        source = message.findtext('source') or ''
        translation = message.find('translation')
        text = translation.text or ''
        where = f"{context.findtext('name')}: {source!r}"
        if translation.get('type') or not text:
            bad.append(f"{where} is {translation.get('type') or 'empty'}")
        elif sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
            bad.append(f"{where} loses or adds a placeholder: {text!r}")
        elif (source[:1].isspace(), source[-1:].isspace()) != (text[:1].isspace(), text[-1:].isspace()):
            bad.append(f"{where} changes its outer blanks: {text!r}")
for line in bad:
    print(line)
sys.exit(1 if bad else 0)
PYTHON
done
echo "PASS: $# translation sources are complete"
