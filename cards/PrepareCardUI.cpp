#include "cards/PrepareCardUI.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "governance/pub/PubManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"

void PrepareCardUI::InitPrepareCardUI() {
    NotBuiltYet("PrepareCardUI: the duel rules and the deck editor");
    eng::GameObject* p = UIManager::PushUI(PanelPath);
    panel = p;
    if (!p) return;
    PubManager* m = p->AddComponent<PubManager>();
    bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(p, nullptr, true);
    if (m->baseInfo) {
        DialogParts::SetText(bag, PanelPath, "npc_text", m->baseInfo->name);
        if (eng::GameObject* npc = DialogParts::Find(bag, PanelPath, "npc"))
            if (auto* img = npc->GetComponent<eng::Image>())
                if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + m->baseInfo->iconId)) img->SetSprite(sprite);
    }
    if (const UserData* user = Grid::userData.get()) {
        const int64_t played = int64_t{user->cardWinTimes} + user->cardLoseTimes;
        DialogParts::SetText(bag, PanelPath, "cardBattleNum", std::to_string(played));
        DialogParts::SetText(bag, PanelPath, "winPer",
                             std::to_string(played == 0 ? 0 : user->cardWinTimes * 100 / played) + "%");
    }
    DialogParts::OnClick(bag, PanelPath, "addBtn", [] { ChangeStake(1); });
    DialogParts::OnClick(bag, PanelPath, "cutBtn", [] { ChangeStake(-1); });
    DialogParts::OnClick(bag, PanelPath, "playBtn", [] { PlayCardBtn(); });
    Refresh();
}

void PrepareCardUI::ChangeStake(int step) {
    const int last = std::min<int>(2, static_cast<int>(PubManager::wagerList.size()) - 1);
    PubManager::cardWagerChoose = std::clamp(PubManager::cardWagerChoose + step, 0, std::max(0, last));
    Refresh();
}

void PrepareCardUI::Refresh() {
    const int at = PubManager::cardWagerChoose;
    const bool has = at >= 0 && at < static_cast<int>(PubManager::wagerList.size());
    CardSceneInitData::money = has ? PubManager::wagerList[at].money : 0;
    DialogParts::SetText(bag, PanelPath, "moneyTxt", std::to_string(CardSceneInitData::money));
    DialogParts::SetText(bag, PanelPath, "npc_talk", LanguageUtil::get(PubManager::GetBossTalk()));
}

void PrepareCardUI::PlayCardBtn() {
    PortSceneInitData::portLocationType = PortBuildId::pub;
    if (!PubManager::InitPubCards()) return;
    LoadingSceneManager::LoadingScene("Card");
}
