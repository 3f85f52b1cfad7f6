#!/usr/bin/env bash
# Every option a program's --help lists is described in its manual page.
set -euo pipefail
program=$1
page=$2
options=$("$program" --help | grep -oE -- '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
[[ -n "$options" ]] || { echo "FAIL: $program --help lists no options"; exit 1; }
text=$(sed 's/\\-/-/g' "$page")
status=0
for option in $options; do
  grep -qF -- "$option" <<<"$text" || { echo "FAIL: $page does not describe $option"; status=1; }
done
exit $status
