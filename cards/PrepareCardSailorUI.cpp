/*
 * Shows the offer of a card duel and launches it, in one of two modes kept in isRrepareSailor: a
 * pub sailor's duel or a side story's task duel. Both entries store the offer in static fields,
 * push the panel and fill it from the npcdeck row that battleID names. The play button picks the
 * launch by mode; either launch needs a deck of ten cards, hands the duel over through
 * CardSceneInitData and PortSceneInitData, then loads the Card scene. Because the state is static,
 * a new offer overwrites the previous one.
 */
#include "cards/PrepareCardSailorUI.h"

#include "cards/CardEditUI.h"
#include "cards/duel/CardSceneUI.h"
#include "cards/offers/DuelRecord.h"
#include "data/player/UserData.h"
#include "data/rows/cards/Npcdeck.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "governance/pub/PubManager.h"
#include "port/PortSenceUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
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

// Not a plain test: a refusal also makes the mate speak, so call it once per attempt. Missing user
// data counts as a short deck.
bool DeckFull() {
    if (Grid::userData && Grid::userData->cardPlayBag.size() >= 10) return true;
    NpcChatControl::ShowNpcChat("cmsg_nocard_1");
    return false;
}

// A side story's closing duel comes here, as a task offer that moves the step on.
const StandInInstall kTaskDuel([] {
    // The story is copied into a shared object, so the panel keeps its own SideStory after the
    // caller's reference is gone.
    StoryHudHooks::taskDuel = [](const std::string& deck, const SideStory& s) {
        PrepareCardSailorUI::InitPrepareCardUI(deck, std::make_shared<SideStory>(s));
    };
});
}  // namespace

// The story is stored before the common entry runs; that entry clears it for a sailor's offer, so
// passing false here is what keeps it.
void PrepareCardSailorUI::InitPrepareCardUI(const std::string& battleID, std::shared_ptr<SideStory> story) {
    sideStory = std::move(story);
    InitPrepareCardUI(Data{{"battleID", battleID}}, false);
}

void PrepareCardSailorUI::InitPrepareCardUI(const Data& d, bool sailor) {
    data = d;
    isRrepareSailor = sailor;
    if (sailor) sideStory = nullptr;
    eng::GameObject* p = UIManager::PushUI(PanelPath, [] { PrepareCardSailor = nullptr; });
    PrepareCardSailor = p;
    // Without a panel there is nothing to bind, so no back button is created either.
    if (!p) return;
    backPanel = PortSenceUI::GetInstance()->InitBackBtn();
    if (eng::GameObject* b = backPanel ? backPanel->FindDeep("backBtn") : nullptr)
        if (auto* btn = b->GetComponent<eng::Button>()) btn->onClick.Add([] { Back(); });
    // The bag must be built before the refresh and the click bindings, which look their widgets up
    // in it.
    PrepareCardSailorBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(p, nullptr, true);
    RefreshPrepareCardSailorUI(data);
    DialogParts::OnClick(PrepareCardSailorBag, PanelPath, "Button_1", [] { CardEditUI::InitMarkCardEditor(); });
    DialogParts::OnClick(PrepareCardSailorBag, PanelPath, "Button_3", [] {
        if (isRrepareSailor) IntoCardBattle();
        else InitTaskCardBattle();
    });
}

void PrepareCardSailorUI::RefreshPrepareCardSailorUI(const Data& d) {
    const DecendantsBag& bag = PrepareCardSailorBag;
    std::optional<Npcdeck> deck = Npcdeck::ById(Field(d, "battleID"));
    if (!deck) tLog::LogError("PrepareCardSailorUI: no \"npcdeck\" row \"" + Field(d, "battleID") + "\"", "");
    std::string icon = deck ? deck->icon : "";
    std::string name = deck ? deck->name : "";
    // An icon of "8888" or a name of "8000" in the row means the offer's own value is used. A task
    // offer carries only battleID, so there both would become empty.
    if (icon == "8888") icon = Field(d, "iconId");
    if (name == "8000") name = Field(d, "name");
    DialogParts::SetText(bag, PanelPath, "npc_talk", deck ? LanguageUtil::get(deck->talk) : "");
    if (eng::GameObject* npc = DialogParts::Find(bag, PanelPath, "npc"))
        if (auto* img = npc->GetComponent<eng::Image>())
            if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + icon)) img->SetSprite(sprite);
    DialogParts::SetText(bag, PanelPath, "npc_text", LanguageUtil::get(name));
    const int32_t wins = Grid::userData ? Grid::userData->cardWinTimes : 0;
    const int32_t losses = Grid::userData ? Grid::userData->cardLoseTimes : 0;
    DialogParts::SetText(bag, PanelPath, "cardBattleNum", std::to_string(DuelRecord::Played(wins, losses)));
    DialogParts::SetText(bag, PanelPath, "winPer", DuelRecord::WinPer(wins, losses));
    eng::GameObject* gift = DialogParts::Find(bag, PanelPath, "GiftCard");
    // Hidden first, so that each early return below leaves no gift on show; it comes back only
    // once its card row has been read.
    if (gift) gift->SetActive(false);
    if (isRrepareSailor) return;
    DialogParts::SetActive(bag, PanelPath, "title_text_3", false);
    if (!deck || !gift) return;
    const rows::Dict<std::string> gifts = deck->GetGift();
    auto c = gifts.find("card");
    if (c == gifts.end()) return;
    std::optional<Card> card = Card::ById(c->second);
    if (!card) {
        tLog::LogError("PrepareCardSailorUI: no \"card\" row for the gift card \"" + c->second + "\"", "");
        return;
    }
    gift->SetActive(true);
    CardSceneUI::PaintFace(gift, *card, PrepareCardSailor.get());
    if (eng::GameObject* cost = gift->FindDeep("edit_text"))
        if (auto* t = cost->GetComponent<eng::Text>()) t->SetText(std::to_string(card->cost));
}

void PrepareCardSailorUI::Back() {
    // Only a task offer has a pending story and battle type to drop; a sailor's offer leaves both
    // as they are.
    if (!isRrepareSailor) {
        PortSceneInitData::sideStory = nullptr;
        CardSceneInitData::cardBattleType = CardBattleType::NULL_;
    }
    DestoryMarketCardUI();
}

void PrepareCardSailorUI::DestoryMarketCardUI() {
    // Its own two panels, whatever has been opened around them.
    if (eng::GameObject* b = backPanel.get()) UIManager::PopSpecifiedUI(b);
    if (eng::GameObject* p = PrepareCardSailor.get()) UIManager::PopSpecifiedUI(p);
    backPanel = nullptr;
    PrepareCardSailor = nullptr;
}

void PrepareCardSailorUI::IntoCardBattle() {
    if (!DeckFull()) return;
    // These duels carry no stake, and the wager panel writes the same static, so a stake chosen
    // there must be cleared.
    CardSceneInitData::money = 0;
    PortSceneInitData::portLocationType = PortBuildId::pub;
    // When the battle cannot be set up the panel stays open and no scene is loaded.
    if (!CardSceneInitData::InitBattle(Field(data, "battleID"), CardBattleType::recruitSailor, Field(data, "name"))) return;
    PortSceneInitData::sailorChoose = PubManager::sailorChoose;
    LoadingSceneManager::LoadingScene("Card");
}

void PrepareCardSailorUI::InitTaskCardBattle() {
    if (!DeckFull()) return;
    CardSceneInitData::money = 0;
    PortSceneInitData::portLocationType = PortBuildId::main;
    if (!CardSceneInitData::InitBattle(Field(data, "battleID"), CardBattleType::sideTask, "")) return;
    // Handed over only after InitBattle succeeds, so a failed start does not put this story into
    // the port's data.
    PortSceneInitData::sideStory = sideStory;
    LoadingSceneManager::LoadingScene("Card");
}
