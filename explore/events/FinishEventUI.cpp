/*
 * Closes a war: the opening dialogue, the popup and the closing dialogue lead through callbacks to
 * `BattleEnd`, which settles a victory and goes either to the reward's panel or straight to the
 * end. The pause level taken in `Start` is held through both panels and released in
 * `ContinueTime`, where the paths that took it meet. The war stays in the standing until then,
 * because the reward's panel still reads its name.
 */
#include "explore/events/FinishEventUI.h"

#include <utility>

#include "data/TimePause.h"
#include "data/player/DayEndHooks.h"
#include "data/player/UserData.h"
#include "engine/res/Resources.h"
#include "explore/DetailUI.h"
#include "shell/cache/LanguageUtil.h"
#include "engine/ui/Selectable.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"
#include "world/events/BattleEvent.h"
#include "world/events/FinishEvent.h"

namespace {
// The calendar ends a war that ran out of time through this.
const StandInInstall kDayEnd([] {
    // A war out of time passes false, so it brings neither a level nor a reward.
    DayEndHooks::warTimedOut = [](const std::string& closingId) { FinishEventUI::Start(closingId, false); };
});
}  // namespace

namespace {
constexpr size_t kRepaySlots = 3;

void EndWar() {
    if (!Grid::userData) return;
    Grid::userData->rank.portOfBattle.clear();
    Grid::userData->rank.battleEvent.reset();
}
}  // namespace

void FinishEventUI::Start(const std::string& id, bool isFinished) {
    if (start) return start(id, isFinished);
    auto event = std::make_shared<FinishEvent>(id);
    if (!event->GetConf()) {
        // Still over: a war whose close cannot be read must not hold its ports for ever.
        tLog::LogError("FinishEventUI::Start: closing event \"" + id + "\" has no row; the war ends without it", "");
        // No pause has been taken at this point, so the war is ended directly and not through
        // `ContinueTime`, whose `Reduce` would have no matching `Add`.
        EndWar();
        return;
    }
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    std::shared_ptr<FinishEventUI> self = GetInstance();
    self->finishEvent = std::move(event);
    self->isFinished = isFinished;
    // `BattleEnd` opens the reward's panel whenever this list has entries, so one left over would
    // be paid out even after a defeat.
    self->repay.clear();
    self->finishEvent->ShowStartDiag([self] { self->Init(); });
}

void FinishEventUI::Init() {
    if (!PushPanel([] { DestroyInstance(); })) {
        // Without a panel the closing dialogue is skipped, but a victory still gets its level and
        // reward.
        BattleEnd();
        return;
    }
    InitUI();
}

void FinishEventUI::InitUI() {
    const FinishEventConf* row = finishEvent->GetConf();
    std::weak_ptr<FinishEventUI> weak = weak_from_this();
    OneButtonFace(LanguageUtil::get(row->name), LanguageUtil::get(row->beginText), [weak] {
        if (std::shared_ptr<FinishEventUI> self = weak.lock()) self->ShowInfo();
    });
    PictureAndClosing(EventPicture(row->icon), LanguageUtil::get(row->endText));
}

void FinishEventUI::ShowInfo() {
    std::shared_ptr<FinishEventUI> self = shared_from_this();
    Press(nullptr, nullptr, [self] { self->finishEvent->ShowEndDiag([self] { self->BattleEnd(); }); });
}

void FinishEventUI::BattleEnd() {
    if (isFinished && Grid::userData) {
        int32_t& level = Grid::userData->rank.extraBattleLv;
        // The cap is tested first: 29 becomes 30, and 30 stays 30. The level goes up even when the
        // row names no reward.
        if (level < kMaxExtraBattleLv) ++level;
        if (const FinishEventConf* row = finishEvent->GetConf())
            if (std::optional<rows::Dict<int32_t>> reward = row->GetReapy()) repay = std::move(*reward);
    }
    if (!repay.empty()) {
        ShowRepay();
        return;
    }
    ContinueTime();
}

std::shared_ptr<eng::Sprite> FinishEventUI::ShowSprite(const std::string& id) {
    return eng::Resources::LoadSprite("Sprites/icon/materialIcon/" + id);
}

void FinishEventUI::ShowRepay() {
    std::shared_ptr<FinishEventUI> self = shared_from_this();
    // A destroy callback here would let the popup go before the reward is granted.
    eng::GameObject* go = UIManager::PushUI(PanelPath);
    if (!go) {
        AllOver();
        return;
    }
    panel = go;
    bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(go, nullptr, true);
    // This is the same panel resource as the event popup, with its parts switched over to the
    // reward's layout.
    for (const char* part : {"button_1", "button_2", "back_2", "Text_2", "Text_5"}) SetActive(part, false);
    for (const char* part : {"button_3", "back_3", "back_4", "back_5", "back_6", "Text_3", "Text_4"}) SetActive(part, true);
    SetText("btnText3", LanguageUtil::get("Tid_314"));
    std::string warName;
    const std::shared_ptr<BattleEvent> war = Grid::userData ? Grid::userData->rank.battleEvent : nullptr;
    if (const BattleEventConf* row = war ? war->GetConf() : nullptr)
        warName = LanguageUtil::get(row->name);
    else
        tLog::LogError("FinishEventUI::ShowRepay: no war in progress to name; the reward is paid all the same", "");
    SetText("Text_3", LanguageUtil::get("Tid_756") + "  " + warName + "  " + LanguageUtil::get("Tid_757"));
    SetText("Text_1", warName);
    SetText("Text_4", LanguageUtil::get("Tid_401"));
    // Three slots; a longer list is paid in full (check-data keeps the rows to three).
    size_t i = 0;
    for (const auto& [id, count] : repay) {
        // At a fourth entry `i` becomes 4 and the loop stops, while `AllOver` still grants the
        // whole list.
        if (++i > kRepaySlots) break;
        const std::string n = std::to_string(i);
        SetActive("good_" + n, true);
        SetImage("good_" + n, ShowSprite(id));
        SetActive("goodText_" + n, true);
        SetText("goodText_" + n, std::to_string(count));
    }
    if (eng::GameObject* b = DialogParts::Find(bag, PanelPath, "button_3"))
        if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Clear();
    // The popup's own panel let the singleton go; the reward's button keeps it until it is paid.
    DialogParts::OnClick(bag, PanelPath, "button_3", [self] { self->AllOver(); });
}

void FinishEventUI::AllOver() {
    // Popping the panel can destroy the button whose closure holds the popup; this reference keeps
    // the popup and its list until the grants are done.
    std::shared_ptr<FinishEventUI> self = shared_from_this();
    if (eng::GameObject* go = panel.get()) UIManager::PopSpecifiedUI(go);
    if (Grid::userData)
        for (const auto& [id, count] : repay) Grid::userData->ChangeMaterialNum(id, count, false);
    repay.clear();
    ContinueTime();
}

void FinishEventUI::ContinueTime() {
    // The standing is cleared while the pause is still held, so time cannot move on with the
    // finished war still in it.
    EndWar();
    TimePause::Reduce();
}
