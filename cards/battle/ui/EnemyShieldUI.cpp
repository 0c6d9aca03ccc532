/*
 * Passes the badge's names, panel and last count to ShieldBadge, which makes the change.
 */
#include "cards/battle/ui/EnemyShieldUI.h"

#include "cards/battle/ui/ShieldBadge.h"

float EnemyShieldUI::ChangeNum(int num) {
    static const ShieldBadge::Names names{kResource, "EnemyShield", "ShieldText2", true};
    return ShieldBadge::ChangeNum(names, enemyShieldUI, enemyShieldUIBag, oldNum, num, [] { DestroyInstance(); });
}
