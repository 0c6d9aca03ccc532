#!/usr/bin/env bash
# Draws the README's pictures (docs/title.png, docs/port.png, docs/sea.png) from the built game, with
# no display: docs/shots.script against its own tidemark-server, as ./test runs the e2e scripts.
#   docs/shots.sh [BUILD_DIR]   (default build/asan)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/asan}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
# shellcheck source=tests/e2e/server.sh
. tests/e2e/server.sh
data=$(mktemp -d)
trap 'e2e_server_stop; rm -rf "$data"' EXIT
e2e_server_start "$build/tidemark-server" docs/shots.script "$data"
"$build/tidemark" --headless --script docs/shots.script --data "$data" --seed 7 --log-level warning
