#!/usr/bin/env bash
# The game in a real X window (Xvfb): clicks through the window's event queue work as taps.
# usage: tests/e2e/window-click.sh path/to/tidemark
set -uo pipefail
exe=${1:?usage: window-click.sh TIDEMARK}
cd "$(dirname "$0")/../.."
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package xvfb)"; exit 1; }
data=$(mktemp -d)
out=$(mktemp)
trap 'rm -rf "$data" "$out"' EXIT
# No sound card in CI; GL drivers keep some memory to the end, which is not ours to report.
# ./test exports SDL's dummy video driver for the headless runs; this one wants the X server.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
  xvfb-run -a "$exe" --window 320x568 --script tests/e2e/window-click.xvfb --data "$data" --log-level warning >"$out" 2>&1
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
if grep -q "running headless" "$out"; then
  cat "$out"
  echo "window-click: no window was opened"
  exit 1
fi
echo "window-click: ok"
