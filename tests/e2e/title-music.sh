#!/usr/bin/env bash
# The title's music through SDL_mixer in a real window (Xvfb, the dummy audio driver): one of the
# general tracks plays, and no line says a sound is missing or cannot be played.
# usage: tests/e2e/title-music.sh path/to/tidemark
set -uo pipefail
exe=${1:?usage: title-music.sh TIDEMARK}
cd "$(dirname "$0")/../.."
out=$(mktemp)
trap 'rm -f "$out"' EXIT
tests/e2e/in-window.sh "$exe" tests/e2e/title-music.xvfb --seed 7 >"$out"
rc=$?
fail() {
  cat "$out"
  echo "title-music: $1"
  exit 1
}
[ "$rc" -eq 0 ] || fail "exit $rc"
grep -q "no sound" "$out" && fail "the window has no sound"
grep -qE "cannot be played|is missing; it plays as silence" "$out" && fail "a sound is missing or broken"
grep -qE '^  LoginSceneManager .*AudioSource\(sound/m_(asia|europe|south|north|africa), loop, playing\)' "$out" ||
  fail "the title plays none of the general tracks"
echo "title-music: ok"
