/*
 * Passes this badge's names, panel and last number to ShieldBadge, which makes the change.
 */
#include "cards/battle/ui/PlayerShieldUI.h"

#include "cards/battle/ui/ShieldBadge.h"

float PlayerShieldUI::ChangeNum(int num) {
    static const ShieldBadge::Names names{kResource, "playerShield", "ShieldText3", false};
    return ShieldBadge::ChangeNum(names, playerShieldUI, playerShieldUIBag, oldNum, num, [] { DestroyInstance(); });
}
