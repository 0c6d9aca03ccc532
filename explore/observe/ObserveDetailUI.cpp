/*
 * Shows the card of one observed fleet and carries the attack from it. InitObserveDetailUI stores
 * the fleet in the single instance, pushes the panel, then InitData fills the texts and wires the
 * buttons. Fight first rules out a missing fleet and the player's own nation, and then hands the
 * decision to JudgeUI, whose confirm handler looks at the fleet again. Cancel pops the panel, and
 * the callback given to PushUI drops the instance.
 */
#include "explore/observe/ObserveDetailUI.h"

#include <utility>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/fleets/PathMoveObject.h"
#include "explore/map/TileMapUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/Rank.h"
#include "world/events/JShip.h"

namespace {
constexpr eng::Color kGreen{0, 1, 0, 1};
constexpr int kChatY = 420;
}  // namespace

// Own nation is tested first, so the contribution does not matter there. Elsewhere -1 gives
// "Tid_982", while 0 and above give "Tid_983".
const char* ObserveDetailUI::RelationId(bool ownNation, int32_t contribution) {
    if (ownNation) return "Tid_984";
    return contribution < 0 ? "Tid_982" : "Tid_983";
}

void ObserveDetailUI::InitObserveDetailUI(eng::Ref<PathMoveObject> ship, bool canFight) {
    std::shared_ptr<ObserveDetailUI> self = GetInstance();
    // Stored before the panel is filled, since InitUI reads the fleet from here.
    self->ship = std::move(ship);
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { DestroyInstance(); });
    if (!panel) return;
    self->observeDetailUI = panel;
    self->ObserveDetailUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    self->InitData(canFight);
}

void ObserveDetailUI::InitData(bool canFight) {
    InitUI();
    const DecendantsBag& bag = ObserveDetailUIDecendantsBag;
    // The handlers hold a weak pointer: the buttons do not keep the card alive, and a click after
    // its end does nothing.
    std::weak_ptr<ObserveDetailUI> weak = weak_from_this();
    if (canFight) {
        DialogParts::OnClick(bag, PanelPath, "button_1", [weak] {
            if (std::shared_ptr<ObserveDetailUI> self = weak.lock()) self->Fight();
        });
    } else if (eng::GameObject* b = DialogParts::Find(bag, PanelPath, "button_1")) {
        UIHelper::SetButtonEnabled(b, false);
    }
    DialogParts::OnClick(bag, PanelPath, "button_2", [weak] {
        if (std::shared_ptr<ObserveDetailUI> self = weak.lock()) self->Cancel();
    });
}

void ObserveDetailUI::InitUI() {
    PathMoveObject* observed = ship.get();
    // Without a fleet or user data the texts stay unfilled, but InitData still wires the buttons,
    // so the card can be closed.
    if (!observed || !observed->fleet || !Grid::userData) return;
    const PathFleet& fleet = *observed->fleet;
    const DecendantsBag& bag = ObserveDetailUIDecendantsBag;
    DialogParts::SetText(bag, PanelPath, "text_title", LanguageUtil::get(fleet.name));
    DialogParts::SetText(bag, PanelPath, "text_rolename", LanguageUtil::get(fleet.captainname));
    if (eng::GameObject* g = DialogParts::Find(bag, PanelPath, "Image_roleIcon"))
        if (auto* image = g->GetComponent<eng::Image>())
            image->SetSprite(SpritesDataManager::getSprite("icon/roleIcon/" + fleet.captain));
    DialogParts::SetText(bag, PanelPath, "text_role", LanguageUtil::get(fleet.info));
    DialogParts::SetText(bag, PanelPath, "Text_2_2", Rank::GetCountryName(fleet.nation));
    DialogParts::SetText(bag, PanelPath, "Text_1_2", fleet.rank + LanguageUtil::get("Tid_752"));
    const UserData& user = *Grid::userData;
    DialogParts::SetText(bag, PanelPath, "Text_1_3",
                         TileMapUtil::GetAssessmentMsg(TileMapUtil::GetEnemyFightNum(fleet), user.team.totalFightNum));
    const bool own = fleet.nation == user.rank.countryType;
    const int32_t contribution = user.rank.GetContribution(fleet.nation);
    const char* relation = RelationId(own, contribution);
    DialogParts::SetText(bag, PanelPath, "Text_2_4", LanguageUtil::get(relation));
    if (eng::Text* t = DialogParts::FindText(bag, PanelPath, "Text_2_3")) {
        t->SetText(std::to_string(contribution));
        // The colour follows the relation, not the sign of the number: a contribution of -5 toward
        // the player's own nation is shown in green.
        t->SetColor(std::string(relation) == "Tid_982" ? Global::InsufficentRed : kGreen);
    }
}

void ObserveDetailUI::Fight() {
    PathMoveObject* observed = ship.get();
    if (!observed || !observed->fleet || !Grid::userData) {
        tLog::Log("ObserveDetailUI: the observed fleet has gone from the sea map; no attack", "", 1);
        Cancel();
        return;
    }
    // The own nation is refused before the question is asked, and the card stays open.
    if (observed->fleet->nation == Grid::userData->rank.countryType) {
        // The chat box takes its own level and gives it back when it closes.
        NpcChatControl::PlayNpcChat("else_2", kChatY, "", "", [] { TimePause::Reduce(); }, false, 0);
        return;
    }
    std::weak_ptr<ObserveDetailUI> weak = weak_from_this();
    JudgeUI::GetInstance()->InitJudgeUI(
        [weak] {
            // The question can outlast the card or the fleet, so both are looked up again on
            // confirming. The shared pointer also keeps the card's object alive through the Cancel
            // calls below.
            std::shared_ptr<ObserveDetailUI> self = weak.lock();
            PathMoveObject* target = self ? self->ship.get() : nullptr;
            if (!target) {
                JudgeUI::GetInstance()->DestroyJudgeUI();
                if (self) self->Cancel();
                return;
            }
            // The arrest is tested before the battle starts: a patrol found here closes the card,
            // shows its dialog and clears the target in place of the fight.
            if (std::optional<std::string> patrol = JShip::IsArrested(false)) {
                self->Cancel();
                JShip::ShowArrseDiag(*patrol);
                target->InTileMapClear();
                return;
            }
            // A fleet whose rows cannot start a battle has said why; the card stays, the question goes.
            if (!target->Fight(false)) JudgeUI::GetInstance()->DestroyJudgeUI();
        },
        "chatId_110", "Tid_22", [weak] {
            if (std::shared_ptr<ObserveDetailUI> self = weak.lock()) self->Cancel();
        },
        "Tid_24", "Tid_63");
}

void ObserveDetailUI::Cancel() {
    // Popping the panel may run the callback that destroys the instance; this local keeps the
    // object alive until the method returns.
    std::shared_ptr<ObserveDetailUI> self = shared_from_this();
    if (eng::GameObject* panel = observeDetailUI.get()) UIManager::PopSpecifiedUI(panel);
}
