#include "cards/PrepareCardSailorUI.h"

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "governance/pub/PubManager.h"
#include "port/PortSenceUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "story/SideStory.h"
#include "story/StoryHudHooks.h"

namespace {
std::string Field(const PrepareCardSailorUI::Data& d, const char* key) {
    auto it = d.find(key);
    return it == d.end() ? "" : it->second;
}
// A side story's closing duel comes here.
const StandInInstall kTaskDuel([] {
    StoryHudHooks::taskDuel = [](const std::string& deck, const SideStory& s) {
        PrepareCardSailorUI::InitPrepareCardUI({{"battleID", deck}, {"sideStory", s.id}}, false);
    };
});
}  // namespace

void PrepareCardSailorUI::InitPrepareCardUI(const Data& d, bool isRrepareSailor) {
    if (!isRrepareSailor) return StartTaskDuel(d);
    NotBuiltYet("PrepareCardSailorUI: the deck view");
    data = d;
    eng::GameObject* p = UIManager::PushUI(PanelPath);
    panel = p;
    if (!p) return;
    const DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(p, nullptr, true);
    DialogParts::SetText(bag, PanelPath, "npc_text", LanguageUtil::get(Field(d, "name")));
    if (eng::GameObject* npc = DialogParts::Find(bag, PanelPath, "npc"))
        if (auto* img = npc->GetComponent<eng::Image>())
            if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + Field(d, "iconId"))) img->SetSprite(sprite);
    DialogParts::OnClick(bag, PanelPath, "startBtn", [] { Start(); });
    backPanel = PortSenceUI::GetInstance()->InitBackBtn();
    if (eng::GameObject* b = backPanel ? backPanel->FindDeep("backBtn") : nullptr)
        if (auto* btn = b->GetComponent<eng::Button>()) btn->onClick.Add([] { Back(); });
}

void PrepareCardSailorUI::Back() {
    // Its own two panels, whatever has been opened around them.
    if (eng::GameObject* b = backPanel.get()) UIManager::PopSpecifiedUI(b);
    if (eng::GameObject* p = panel.get()) UIManager::PopSpecifiedUI(p);
}

void PrepareCardSailorUI::Start() {
    if (!Grid::userData) return;
    if (Grid::userData->cardPlayBag.size() < 10) {
        NpcChatControl::ShowNpcChat("cmsg_nocard_1");
        return;
    }
    CardSceneInitData::money = 0;
    PortSceneInitData::portLocationType = PortBuildId::pub;
    if (!CardSceneInitData::InitBattle(Field(data, "battleID"), CardBattleType::recruitSailor, Field(data, "name"))) return;
    PortSceneInitData::sailorChoose = PubManager::sailorChoose;
    LoadingSceneManager::LoadingScene("Card");
}

void PrepareCardSailorUI::StartTaskDuel(const Data& d) {
    if (!Grid::userData) return;
    if (Grid::userData->cardPlayBag.size() < 10) {
        NpcChatControl::ShowNpcChat("cmsg_nocard_1");
        return;
    }
    data = d;
    CardSceneInitData::money = 0;
    if (!CardSceneInitData::InitBattle(Field(d, "battleID"), CardBattleType::sideTask, "")) return;
    PortSceneInitData::portLocationType = PortBuildId::main;
    PortSceneInitData::sideStory = std::make_shared<SideStory>(Field(d, "sideStory"));
    LoadingSceneManager::LoadingScene("Card");
}
