/*
 * Tests money before materials, so a player short of both gets 2, as does a missing player.
 */
#include "fleet/BuildAncestorEquip.h"

#include "data/player/UserData.h"
#include "shell/core/Grid.h"

int BuildAncestorEquip::Build(const SaveMap<int32_t>& requirement, int64_t money) const {
    if (!Grid::userData || Grid::userData->GetMoneyNum() < money) return 2;
    if (!Grid::userData->CheckMericalEnough(requirement)) return 1;
    return 0;
}
