/*
 * Shows what one milestone unlocks: its card with the skill texts, and its relic with name, info
 * and icon. Lock pushes a new window on each call and fills the two halves independently, so a
 * missing row hides and logs its own half while the other still appears. The fields describe the
 * window opened last; earlier windows keep working because their close button holds its own
 * reference.
 */
#include "cards/results/LockUI.h"

#include <memory>

#include "cards/RogueLikeCard.h"
#include "cards/chat/CardRunMode.h"
#include "cards/view/CardView.h"
#include "data/rows/cards/RLcardskillconf.h"
#include "data/rows/cards/RogueLikeCardConf.h"
#include "data/rows/cards/SecretWeaponConf.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

void LockUI::Lock(const RoguelikeunlockConf& conf) {
    eng::GameObject* window = UIManager::PushUI(PanelPath);
    if (!window) {
        tLog::LogError("UI resource " + PanelPath + " is missing; the unlock of " + conf.id + " is not shown", "");
        return;
    }
    cardWindowsUI = window;
    cardWindowsUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(window, nullptr, true);
    // A copy, so the instance does not depend on the caller's milestone list staying alive.
    roguelikeunlockConf = conf;
    const DecendantsBag& bag = cardWindowsUIBag;
    // This very window, whatever was opened above it since.
    eng::Ref<eng::GameObject> self = window;
    // The button asks the reference first, so a window that is already gone is not popped again.
    DialogParts::OnClick(bag, PanelPath, "ButtonYes", [self] {
        if (eng::GameObject* w = self.get()) UIManager::PopSpecifiedUI(w);
    });

    // Without a card row, the card view is hidden rather than left with the resource's own
    // placeholder content.
    if (std::optional<RogueLikeCardConf> row = RogueLikeCardConf::ById(conf.card, false)) {
        if (eng::GameObject* view = DialogParts::Find(bag, PanelPath, "playercard_1")) {
            CardView* face = view->GetComponent<CardView>();
            // The resource may come without a CardView on this object, so one is added on demand.
            if (!face) face = view->AddComponent<CardView>();
            face->RefreshCardView(std::make_shared<RogueLikeCard>(conf.card, false));
        }
        DialogParts::SetText(bag, PanelPath, "Text_6", row->skill ? LanguageUtil::get(row->skill->skill) : "");
        // A card row can lack a skill; both texts are then emptied.
        DialogParts::SetText(bag, PanelPath, "Text_7", row->skill ? LanguageUtil::get(row->skill->skillinfo) : "");
    } else {
        tLog::LogError("unlock " + conf.id + ": no card row " + conf.card + "; its card is not shown", "");
        DialogParts::SetActive(bag, PanelPath, "playercard_1", false);
    }

    if (std::optional<SecretWeaponConf> relic = SecretWeaponConf::ById(conf.secretweapon)) {
        DialogParts::SetText(bag, PanelPath, "Text_4", LanguageUtil::get(relic->name));
        DialogParts::SetText(bag, PanelPath, "Text_5", LanguageUtil::get(relic->info));
        // The icon is optional: if the object, its Image, the atlas or the sprite is absent, the
        // picture stays as the resource has it and the relic's texts still show.
        if (eng::GameObject* g = DialogParts::Find(bag, PanelPath, "Image_1"))
            if (auto* img = g->GetComponent<eng::Image>())
                if (CardIconManager* atlas = cardrunmode::CardAtlas())
                    if (auto sprite = atlas->Get(conf.secretweapon)) img->SetSprite(sprite);
    } else {
        tLog::LogError("unlock " + conf.id + ": no relic row " + conf.secretweapon + "; its relic is not shown", "");
        DialogParts::SetActive(bag, PanelPath, "Image_1", false);
    }
}
