#!/usr/bin/env bash
# Runs a script of test steps in a real X window (Xvfb), sound through SDL_mixer on the dummy audio
# driver, and prints what the game printed. Exits as the game did; 1 when no window opened.
# usage: tests/e2e/in-window.sh TIDEMARK SCRIPT [FLAG...]
set -uo pipefail
exe=${1:?usage: in-window.sh TIDEMARK SCRIPT [FLAG...]}
script=${2:?usage: in-window.sh TIDEMARK SCRIPT [FLAG...]}
shift 2
cd "$(dirname "$0")/../.."
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package xvfb)"; exit 1; }
data=$(mktemp -d)
out=$(mktemp)
# shellcheck source=tests/e2e/server.sh
. tests/e2e/server.sh
trap 'e2e_server_stop; rm -rf "$data" "$out"' EXIT
e2e_server_start "$(dirname "$exe")/tidemark-server" "$script" "$data" || exit 1
# No sound card in CI; GL drivers keep some memory to the end, which is not ours to report.
# ./test exports SDL's dummy video driver for the headless runs; this one wants the X server.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
  xvfb-run -a "$exe" --window 320x568 --script "$script" --data "$data" --log-level warning "$@" >"$out" 2>&1
rc=$?
e2e_server_stop
cat "$out"
if grep -q "running headless" "$out"; then
  echo "in-window: no window was opened"
  exit 1
fi
exit "$rc"
