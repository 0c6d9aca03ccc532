#!/usr/bin/env bash
# The title's music through SDL_mixer in a real window (Xvfb, the dummy audio driver): the track
# plays, and no line says a sound is missing or cannot be played.
# usage: tests/e2e/title-music.sh path/to/tidemark
set -uo pipefail
exe=${1:?usage: title-music.sh TIDEMARK}
cd "$(dirname "$0")/../.."
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package xvfb)"; exit 1; }
data=$(mktemp -d)
out=$(mktemp)
trap 'rm -rf "$data" "$out"' EXIT
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
  xvfb-run -a "$exe" --window 320x568 --script tests/e2e/title-music.xvfb --data "$data" --seed 7 --log-level warning >"$out" 2>&1
rc=$?
fail() {
  cat "$out"
  echo "title-music: $1"
  exit 1
}
[ "$rc" -eq 0 ] || fail "exit $rc"
grep -q "running headless" "$out" && fail "no window was opened"
grep -q "no sound" "$out" && fail "the window has no sound"
grep -qE "cannot be played|is missing; it plays as silence" "$out" && fail "a sound is missing or broken"
echo "title-music: ok"
