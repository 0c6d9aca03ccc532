#!/usr/bin/env bash
# The layer check on a copy of the tree with panel includes planted in model files: it must fail
# and name each file with the header it included.
set -uo pipefail
check=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$src" && find app battle cardrun cards common data engine explore fleet governance port shell story world \
    \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 cp --parents -t "$tmp") || { echo "cannot copy the tree"; exit 1; }

fail=0
# The copy as it is passes: the plants below are what fails it.
if ! "$check" "$tmp" >"$tmp/clean.out"; then
  echo "the unchanged copy already fails:"; cat "$tmp/clean.out"; fail=1
fi

# FILE HEADER: a direct panel include, a header that only reaches a panel through another, and a
# shell file reaching up into a feature's panel.
plant() {
  printf '#include "%s"\n' "$2" >>"$tmp/$1"
}
plant data/player/Backpack.cpp shell/dialogs/PopBox.h
plant world/events/Event.cpp shell/chat/NpcChatUI.h
plant story/TaskBag.h explore/events/HistoryUI.h
plant shell/audio/AudioUtil.cpp cards/RogueLikeCardSceneManager.h

"$check" "$tmp" >"$tmp/planted.out"
rc=$?
if [ "$rc" -ne 1 ]; then
  echo "check-layers exited $rc on the planted copy, wanted 1"; cat "$tmp/planted.out"; fail=1
fi
for pair in "data/player/Backpack.cpp includes shell/dialogs/PopBox.h" \
            "world/events/Event.cpp includes shell/chat/NpcChatUI.h" \
            "story/TaskBag.h includes explore/events/HistoryUI.h" \
            "shell/audio/AudioUtil.cpp includes cards/RogueLikeCardSceneManager.h"; do
  if ! grep -qF "check-layers: $pair, a panel header" "$tmp/planted.out"; then
    echo "not named: $pair"; fail=1
  fi
done
# A file that includes the planted header is caught too: the panel spreads through headers.
if ! grep -qF "includes story/TaskBag.h, a panel header (it includes explore/events/HistoryUI.h)" "$tmp/planted.out"; then
  echo "a file including the planted header was not named"; fail=1
fi
[ "$fail" -eq 0 ] || { echo "--- check-layers said:"; cat "$tmp/planted.out"; }
exit "$fail"
