/*
 * Runs the pub's wager panel, where the player picks a stake and starts a duel for it. The choice
 * lives in PubManager::cardWagerChoose, an index into wagerList; the plus and minus buttons move
 * it and call Refresh, which copies the stake's money into CardSceneInitData and redraws.
 * InitPrepareCardUI must attach PubManager and build the bag before InitData and Refresh, since
 * those read them.
 */
#include "cards/PrepareCardUI.h"

#include <algorithm>

#include "cards/CardEditUI.h"
#include "cards/duel/CardRoleUI.h"
#include "cards/offers/DuelRecord.h"
#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "governance/PubMainUI.h"
#include "governance/pub/PubManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"

namespace {
// Five rows give 2, two rows give 1 and an empty list gives -1, which keeps AddBtn from moving off
// 0. The size is cast before the subtraction because an unsigned 0 - 1 would wrap round.
int LastStep() { return std::min<int>(2, static_cast<int>(PubManager::wagerList.size()) - 1); }
}  // namespace

void PrepareCardUI::InitPrepareCardUI() {
    eng::GameObject* p = UIManager::PushUI(PanelPath, [] { prepareCardUI = nullptr; });
    prepareCardUI = p;
    if (!p) return;
    // InitData takes the opponent's name and icon from this component, so it has to be on the
    // panel by then.
    p->AddComponent<PubManager>();
    PrepareCardUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(p, nullptr, true);
    InitData();
    Refresh();
}

void PrepareCardUI::InitData() {
    const DecendantsBag& bag = PrepareCardUIDecendantsBag;
    for (int step = 0; step < 3; ++step) {
        // A step without a row in the table gets an empty label instead of reading past the list.
        const bool has = step < static_cast<int>(PubManager::wagerList.size());
        DialogParts::SetText(bag, PanelPath, "Text_" + std::to_string(step + 1),
                             has ? std::to_string(PubManager::wagerList[step].money) : "");
    }
    PubManager* m = prepareCardUI ? prepareCardUI->GetComponent<PubManager>() : nullptr;
    if (m && m->baseInfo) {
        DialogParts::SetText(bag, PanelPath, "npc_text", m->baseInfo->name);
        if (eng::GameObject* npc = DialogParts::Find(bag, PanelPath, "npc"))
            if (auto* img = npc->GetComponent<eng::Image>())
                if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + m->baseInfo->iconId)) img->SetSprite(sprite);
    }
    const int32_t wins = Grid::userData ? Grid::userData->cardWinTimes : 0;
    const int32_t losses = Grid::userData ? Grid::userData->cardLoseTimes : 0;
    DialogParts::SetText(bag, PanelPath, "Text_5", std::to_string(DuelRecord::Played(wins, losses)));
    DialogParts::SetText(bag, PanelPath, "Text_7", DuelRecord::WinPer(wins, losses));
    DialogParts::OnClick(bag, PanelPath, "Button_3", [] { PlayCardBtn(); });
    DialogParts::OnClick(bag, PanelPath, "Button_2", [] { CardRoleUI::InitCareExplainUI(); });
    DialogParts::OnClick(bag, PanelPath, "Button_1", [] { CardEditUI::EditCardBtn(); });
    DialogParts::OnClick(bag, PanelPath, "cut_button", [] { ReduceBtn(); });
    DialogParts::OnClick(bag, PanelPath, "add_button", [] { AddBtn(); });
}

float PrepareCardUI::SliderValue(int step) { return static_cast<float>(step + 1) * 100.0f / 3.0f; }

// More than a redraw: it sets the money the duel is played for, so it must follow any change of
// cardWagerChoose. An index outside the list gives a stake of 0.
void PrepareCardUI::Refresh() {
    const DecendantsBag& bag = PrepareCardUIDecendantsBag;
    const int at = PubManager::cardWagerChoose;
    const bool has = at >= 0 && at < static_cast<int>(PubManager::wagerList.size());
    CardSceneInitData::money = has ? PubManager::wagerList[at].money : 0;
    DialogParts::SetText(bag, PanelPath, "box_content_1", std::to_string(CardSceneInitData::money));
    // The value is set without raising the slider's change event, as the buttons drive the choice
    // and the slider only mirrors it.
    if (eng::GameObject* s = DialogParts::Find(bag, PanelPath, "slider"))
        if (auto* slider = s->GetComponent<eng::Slider>()) slider->SetValueWithoutNotify(SliderValue(at));
    DialogParts::SetText(bag, PanelPath, "npc_talk", LanguageUtil::get(PubManager::GetBossTalk()));
}

void PrepareCardUI::AddBtn() {
    // Three stakes (fewer when the table has fewer rows); the last one stays the last.
    if (PubManager::cardWagerChoose < LastStep()) ++PubManager::cardWagerChoose;
    Refresh();
}

void PrepareCardUI::ReduceBtn() {
    if (PubManager::cardWagerChoose > 0) --PubManager::cardWagerChoose;
    Refresh();
}

void PrepareCardUI::PlayCardBtn() {
    // A stake whose cards cannot be prepared leaves the player on this panel, with the return port
    // untouched.
    if (!PubManager::InitPubCards()) return;
    PortSceneInitData::portLocationType = PortBuildId::pub;
    LoadingSceneManager::LoadingScene("Card");
}

void PrepareCardUI::PrepareCardBtn() {
    // Clearing has to come first, or it would close the newly opened panel as well.
    UIManager::Clear();
    PubMainUI::InitPrepareCard();
}
