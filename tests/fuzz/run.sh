#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each a fixed number of times from
# a fixed seed: fuzz_cells from tests/fuzz/corpus/cells, fuzz_table from the shipped tables (each
# input is a table name on one line, then the table's text), fuzz_save from tests/fuzz/corpus/save
# and the save corpus tests/data/corpus (each input is a type byte, then the text).
# A crash is written to tests/fuzz/crashes/<target>/, where data_tests replays it from then on.
#   tests/fuzz/run.sh [RUNS]      (default 20000 runs each)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-20000}
build=build/fuzz
# Line tables are enough for a crash's stack and keep this second build of the game small.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DTIDEMARK_SANITIZE=ON -DTIDEMARK_FUZZ=ON -DTIDEMARK_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_cells fuzz_table fuzz_save
# New inputs go to a scratch folder (the first corpus folder), not into the repository's seeds.
seeds=$(mktemp -d) cells=$(mktemp -d) grown=$(mktemp -d) saves=$(mktemp -d) saved=$(mktemp -d)
trap 'rm -rf "$seeds" "$cells" "$grown" "$saves" "$saved"' EXIT
# Table seeds: the table's name on the first line, then the shipped file.
for f in assets/JsonData/*.json; do
  name=$(basename "$f" .json)
  { printf '%s\n' "$name"; cat "$f"; } >"$seeds/$name"
done
# Save seeds: the corpus file's first word names its type (as test_savejson_fuzz_replay.cpp reads it).
for f in tests/data/corpus/*.json; do
  [ -e "$f" ] || continue
  case $(basename "$f") in
    userdata*) t=0 ;; trytrainbag*) t=1 ;; minisave*) t=2 ;; *) t=3 ;;
  esac
  { printf '%s' "$t"; cat "$f"; } >"$saves/$(basename "$f")"
done
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$build/fuzz_cells" -runs="$runs" -seed=1 -max_len=512 -artifact_prefix=tests/fuzz/crashes/cells/ "$cells" tests/fuzz/corpus/cells
"$build/fuzz_table" -runs="$runs" -seed=1 -max_len=65536 -artifact_prefix=tests/fuzz/crashes/table/ "$grown" "$seeds"
mkdir -p tests/fuzz/crashes/save
"$build/fuzz_save" -runs="$runs" -seed=1 -max_len=262144 -artifact_prefix=tests/fuzz/crashes/save/ "$saved" "$saves" tests/fuzz/corpus/save
