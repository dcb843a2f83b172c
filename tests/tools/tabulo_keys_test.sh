#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end sessions through tabulo-keys: each case is an input line and a fragment that its
# JSON line must contain.
set -euo pipefail
keys=$1
failures=0

check() {
  local input=$1 expected=$2 output
  output=$(printf '%s\n' "$input" | "$keys" 2>/dev/null)
  if [[ "$output" != *"$expected"* ]]; then
    echo "FAIL: $input"
    echo "  expected to contain: $expected"
    echo "  got: $output"
    failures=$((failures + 1))
  fi
}

check '1 2 + 3 Enter' '"readout":"15."'
check '6 * 7 =' '"readout":"42."'
check '6 X a' '"readout":"6."'
check '5 + CLICK:Value3D 3 =' '"readout":"8."'
check '5 Ctrl+U Ctrl+A 5 + CLICK:Command3D1 =' '"readout":"10."'
check '5 Ctrl+U Ctrl+A 5 + DROP:Memory1:Readout =' '"readout":"5."'
check '5 Ctrl+U Ctrl+A 5 + DROP:Memory1:Readout =' '"memories":["5.","0.","0.","0.","0.","0."]'
check 'CLIP=keep 1 2 Ctrl+C' '"readout":"0.","memories":["0.","0.","0.","0.","0.","0."],"clipboard":"keep"'
check '1 2 3 COPY' '"clipboard":"123"'
check 'CLICK:Hexa F F COPY' '"clipboard":"FF","caption":"Tabulo[H]","mode":"HEX"'
check 'Ctrl+B' '"outer":{"width":6970,"height":3760},"menu_visible":false'
check 'Ctrl+B Ctrl+L' '"outer":{"width":2480,"height":3760}'
check 'Ctrl+B Ctrl+L Ctrl+B' '"outer":{"width":2480,"height":4070},"menu_visible":true'
check 'Ctrl+B Ctrl+S' '"outer":{"width":2500,"height":745}'
check 'h CLIP=FF PASTE' '"readout":"FF."'
check 'CLIP=12345678901234567 PASTE' '"readout":"12345678901234567."'
check 'CLIP=1\s2 PASTE' '"messages":[{"title":"Tabulo[D]","icon":32,"text":"数字異常です。"}]'
check 'CLIP=12\n PASTE' '"text":"数字異常です。"'
check 'h CLIP=FFFFFFFF. PASTE' '{"title":"Tabulo[H]","icon":32,"text":"桁数オーバーです。"}'
check 'DBLCOPY' '"clipboard":"0","caption":"Tabulo[D]","mode":"DEC","messages":[{"title":"Tabulo[D]","icon":64,"text":"クリックでクリップボードへのコピーです。"}]'
check '5 / 0 =' '"messages":[{"title":"Tabulo[D]","icon":48,"text":"ゼロで割れません。"}]'
check 'CLICK:Comment3D 7 +' '"readout":"0."'
check 'CLICK:Comment3D 7 + CLICK:Comment3D 7' '"readout":"7."'
check 'CLICK:Number(12) CLICK:Hexa CLICK:Number(12)' '"readout":"C."'
check '5 DROP:Readout:Memory1' '"memories":["5.","0.","0.","0.","0.","0."]'
check '5 Ctrl+G DROP:Readout:Memory1' '"memories":["0.","0.","0.","0.","0.","0."]'
check '5 Ctrl+G DROP:Memory2:Readout' '"readout":"0."'
check 'Ctrl+A 4 Ctrl+X Ctrl+A CLICK:Command3D10' '"readout":"4."'
check '5 0 CLICK:Percent' '"readout":"0.5"'
check '7 CLICK:HalfMenu DROP:Readout:Memory1 CLICK:GeneralSaizeMenu DROP:Readout:Memory2' '"memories":["0.","7.","0.","0.","0.","0."]'
check '1 2 DROP:Readout:Value3D' '"error":"unknown token: DROP:Readout:Value3D"'
check '1 2 CLICK:Memory1' '"error":"unknown token: CLICK:Memory1"'
check '1 2 ??? 3' '"error":"unknown token: ???"'

# Several sessions, one line each, each from a fresh start.
lines=$(printf '1 +\n2\n\n' | "$keys" | wc -l)
[ "$lines" -eq 3 ] || { echo "FAIL: expected 3 lines, got $lines"; failures=$((failures + 1)); }
second=$(printf '1 +\n2\n' | "$keys" | sed -n 2p)
[[ "$second" == *'"readout":"2."'* ]] || { echo "FAIL: sessions share state: $second"; failures=$((failures + 1)); }
err=$(printf 'nope\n' | "$keys" 2>&1 >/dev/null)
[[ "$err" == *"nope"* ]] || { echo "FAIL: no error on stderr naming the token"; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all sessions as expected"
