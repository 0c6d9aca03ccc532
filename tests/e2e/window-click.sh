#!/usr/bin/env bash
# The game in a real X window (Xvfb): clicks through the window's event queue work as taps.
# usage: tests/e2e/window-click.sh path/to/tidemark
set -uo pipefail
exe=${1:?usage: window-click.sh TIDEMARK}
cd "$(dirname "$0")/../.."
out=$(mktemp)
trap 'rm -f "$out"' EXIT
tests/e2e/in-window.sh "$exe" tests/e2e/window-click.xvfb >"$out"
rc=$?
if [ "$rc" -ne 0 ]; then
  cat "$out"
  echo "window-click: exit $rc"
  exit 1
fi
states=$(grep -E '^ +SoundToggle ' "$out" | grep -oE 'Toggle\((on|off)' | sed 's/Toggle(//' | tr '\n' ' ')
if [ "$states" != "on off " ]; then
  cat "$out"
  echo "window-click: the toggle went \"$states\", wanted \"on off \""
  exit 1
fi
echo "window-click: ok"
