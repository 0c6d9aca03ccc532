/*
 * Runs a village visit on a record shared with the map's save data. InitVillageUI finds or creates
 * the CityInfo, opens the panel and binds the buttons; each action checks its conditions, asks or
 * speaks, and does its work in a callback. Friendliness links the actions: feasts raise it up to
 * 100, plunder drops it to 0, and exploring and searching need enough of it. Callbacks run later,
 * so they fetch the user data again, and chat lines return their pause level when they end.
 */
#include "explore/landing/VillageUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/TimePause.h"
#include "data/fleet/FleetHooks.h"
#include "data/player/UserData.h"
#include "data/rows/items/DiscovryConf.h"
#include "explore/cards/FindSpriteUI.h"
#include "explore/landing/SeaLanding.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/CityInfo.h"
#include "world/CurrentSection.h"
#include "world/MapSaveData.h"

namespace {

// Every line's callback gives back the level its box took, after its own steps.
Global::CallBack ThenRelease(Global::CallBack steps) {
    // The steps may be empty, and a return inside them leaves only the steps, so the level is
    // given back in those cases too.
    return [steps = std::move(steps)] {
        if (steps) steps();
        TimePause::Reduce();
    };
}

void RefreshIfOpen() {
    if (VillageUI::HasInstance()) VillageUI::GetInstance()->Refresh();
}

}  // namespace

// The least friendliness for exploring, by exact rarity text: "A" needs 50, so 49 is refused and
// 50 passes. Other text needs 0.
int32_t VillageUI::FriendNeed(const std::string& rare) {
    if (rare == "B") return 20;
    if (rare == "A") return 50;
    if (rare == "S") return 80;
    if (rare == "SS") return 100;
    return 0;
}

int32_t VillageUI::FeastGain(float villageFriend) {
    // In float and rounded: 1.3 comes out as 13, where the truncated double product gives 12.
    const float g = villageFriend * 10.0f;
    // NaN and infinity are stopped here because rounding them to an integer has no defined result.
    if (!std::isfinite(g)) return 0;
    // The clamp bounds the value before the conversion to 32 bits; halves round away from zero, so
    // 12.5 becomes 13.
    return static_cast<int32_t>(std::lround(std::clamp(g, -1000.0f, 1000.0f)));
}

bool VillageUI::InitVillageUI(const std::string& villageId) {
    UserData* ud = Grid::userData.get();
    const std::optional<std::string> section = CurrentSection::MapNum();
    if (!ud || !section) {
        tLog::LogError("VillageUI::InitVillageUI: no section to land in", "");
        return false;
    }
    std::shared_ptr<MapSaveData> saved = ud->GetMapSaveData(*section);
    if (!saved) return false;
    // Indexing the map inserts an empty entry for an unknown village, and the reference lets the
    // code below fill that entry in place.
    std::shared_ptr<CityInfo>& slot = saved->cityList[villageId];
    const bool fresh = !slot;
    if (fresh) {
        slot = std::make_shared<CityInfo>();
        slot->villageId = villageId;
        slot->isFind = true;
    }
    if (!slot->GetConf()) {
        // The row is missing: nothing to land on, and no record of a village that is not there.
        if (fresh) saved->cityList.erase(villageId);
        return false;
    }
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<VillageUI>::DestroyInstance);
    if (!panel) return false;
    // The pointer is shared with the save data, so later changes to friendliness and the find
    // flags are changes to the saved record.
    cityInfo = slot;
    villageUI = panel;
    VillageUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    InitVillageUIData();
    Refresh();
    RefreshSearchDebris();
    return true;
}

void VillageUI::InitVillageUIData() {
    const DecendantsBag& bag = VillageUIDecendantsBag;
    // Wraps a method as a click handler that looks for the instance when clicked, so a click after
    // the screen has closed does nothing.
    auto self = [](void (VillageUI::*op)()) {
        return [op] {
            if (HasInstance()) (GetInstance().get()->*op)();
        };
    };
    DialogParts::OnClick(bag, PanelPath, "Button_1", self(&VillageUI::Explore));
    DialogParts::OnClick(bag, PanelPath, "Button_2", self(&VillageUI::Fete));
    DialogParts::OnClick(bag, PanelPath, "Button_3", self(&VillageUI::Prey));
    DialogParts::OnClick(bag, PanelPath, "Button_4", self(&VillageUI::Leave));
    DialogParts::OnClick(bag, PanelPath, "Button_5", self(&VillageUI::SearchDebris));
}

void VillageUI::Refresh() {
    UserData* ud = Grid::userData.get();
    if (!ud || !cityInfo || !villageUI) return;
    const DecendantsBag& bag = VillageUIDecendantsBag;
    const VillageConf* conf = cityInfo->GetConf();
    // The default text stays unless the discovery has been made and its name can be found.
    std::string found = LanguageUtil::get("chatId_388");
    if (conf && ud->JudgeFoundDiscovry(conf->discoveryid))
        if (std::optional<std::string> name = DiscovryConf::GetDiscovryName(conf->discoveryid)) found = *name;
    DialogParts::SetText(bag, PanelPath, "Text_4", found);
    DialogParts::SetText(bag, PanelPath, "Text_5", std::to_string(cityInfo->friendly));
    // Drawn at random on each redraw, so the village's line can change after any action.
    DialogParts::SetText(bag, PanelPath, "Text_6", LanguageUtil::getRandomMessage(villageTxt));
}

// Either find closes the search for good in this village, since both flags live in the saved
// record.
void VillageUI::RefreshSearchDebris() {
    if (!cityInfo) return;
    UIHelper::SetButtonEnabled(DialogParts::Find(VillageUIDecendantsBag, PanelPath, "Button_5"),
                               !cityInfo->debrisFind && !cityInfo->gemFind);
}

void VillageUI::Explore() {
    UserData* ud = Grid::userData.get();
    const VillageConf* conf = cityInfo ? cityInfo->GetConf() : nullptr;
    if (!ud || !conf) return;
    std::optional<DiscovryConf> discovery = DiscovryConf::ById(conf->discoveryid);
    if (!discovery) return;  // reported by the lookup; nothing asked, no level taken
    if (ud->JudgeFoundDiscovry(discovery->id)) return NpcChatControl::ShowNpcChat("chatId_3");
    // A refusal for low friendliness leaves the village unchanged; the callback only redraws and
    // returns the level.
    if (cityInfo->friendly < FriendNeed(discovery->rare))
        return NpcChatControl::ShowNpcChat("chatId_1", ThenRelease(RefreshIfOpen));
    // Copied by value because the callback runs after the line ends, when the screen and its
    // record may no longer be at hand.
    const std::string id = discovery->id;
    const std::string village = cityInfo->villageId;
    NpcChatControl::ShowNpcChat(LanguageUtil::get("chatId_2") + LanguageUtil::get(discovery->name),
                                ThenRelease([id, village] {
                                    UserData* u = Grid::userData.get();
                                    if (!u) return;
                                    AudioUtil::PlaySound("discovery");
                                    u->AddDiscovry(id);
                                    // Without a current section the discovery still counts; only
                                    // the mark on the city is left out.
                                    if (std::optional<std::string> section = CurrentSection::MapNum())
                                        u->ExploreCity(*section, village);
                                    FindSpriteUI::GetInstance()->InitFindSpriteUI(id);
                                    RefreshIfOpen();
                                }));
}

// Refusals come before the question, so the player is not asked about a feast that is pointless at
// 100 or lacks the food.
void VillageUI::Fete() {
    UserData* ud = Grid::userData.get();
    if (!ud || !cityInfo) return;
    if (cityInfo->friendly >= 100) return NpcChatControl::ShowNpcChat("chatId_7");
    if (ud->team.totalFood < kFeastFood) return NpcChatControl::ShowNpcChat("chatId_16");
    JudgeUI::GetInstance()->InitJudgeUI([] { if (HasInstance()) GetInstance()->FeteCallBack(); }, "chatId_17", "Tid_22");
}

void VillageUI::FeteCallBack() {
    UserData* ud = Grid::userData.get();
    if (!ud || !cityInfo) return;
    // The question's box closes first, before TwoLines opens the chat.
    JudgeUI::GetInstance()->DestroyJudgeUI();
    ud->team.totalFood -= kFeastFood;
    const float effect = ud->schoolScience.GetVillageFriend();
    const int32_t g = FeastGain(effect);
    tLog::Log("友好度提升" + std::to_string(effect), "", 1);
    // Capped at 100: with an effect of 1.3 the gain is 13, so 60 becomes 73 and 95 becomes 100.
    // The line below names the gain before the cap.
    cityInfo->friendly = std::min<int32_t>(100, cityInfo->friendly + g);
    TwoLines(LanguageUtil::getRandomMessage(natives), LanguageUtil::getRandomMessage(we) + LanguageUtil::get("chatId_401") +
                                                          "(" + LanguageUtil::get("chatId_402") + "+" + std::to_string(g) + ")");
    FleetHooks::RefreshTeamInfo();
    Refresh();
}

void VillageUI::Prey() {
    if (!cityInfo) return;
    // The flag is kept in the saved record, so a village can be plundered once and later tries get
    // only this line.
    if (cityInfo->plunderState) return NpcChatControl::ShowNpcChat("chatId_9", ThenRelease(RefreshIfOpen));
    JudgeUI::GetInstance()->InitJudgeUI([] { if (HasInstance()) GetInstance()->PreyCallBack(); }, "chatId_19", "Tid_22");
}

void VillageUI::PreyCallBack() {
    UserData* ud = Grid::userData.get();
    if (!ud || !cityInfo) return;
    // All friendliness is lost, so searching needs feasts up to 100 again, and exploring needs
    // them up to the discovery's rarity.
    cityInfo->friendly = 0;
    JudgeUI::GetInstance()->DestroyJudgeUI();
    cityInfo->plunderState = true;
    // The result may be negative, so its size is taken: -12 gives 12, which is then the amount of
    // water and of food passed on and the number in the line.
    const int32_t n = std::abs(ud->team.UpdatSailEventSailor(-0.25f));
    ud->team.ChangeWaterAndFood(n, n, false);
    std::string line = LanguageUtil::get("chatId_10");
    // Four characters are replaced, the length of "{%d}", and only at its first place; a text
    // without the mark is shown as it is.
    if (size_t at = line.find("{%d}"); at != std::string::npos) line.replace(at, 4, std::to_string(n));
    TwoLines(LanguageUtil::getRandomMessage(plunderList_natives), line);
    FleetHooks::RefreshTeamInfo();
    Refresh();
}

// The lists run in parallel: entry 0 of each belongs to the villagers' line and entry 1 to the
// mate's, so they must keep the same length. The pause level is returned once, after both lines.
void VillageUI::TwoLines(const std::string& natives, const std::string& mate) {
    NpcChatControl::PlayNpcChat(std::vector<std::string>{"1200", "6001"}, std::vector<int>{1, 2},
                                std::vector<std::string>{"chatId_18", "cmsg_chat_name_6001"},
                                std::vector<std::string>{natives, mate}, 420, "0", "", [] { TimePause::Reduce(); }, false, 0);
}

// SeaLanding returns the landing's level and clears the panels, so nothing is released here.
void VillageUI::Leave() { SeaLanding::BackToSea(); }

void VillageUI::SearchDebris() {
    UserData* ud = Grid::userData.get();
    const VillageConf* conf = cityInfo ? cityInfo->GetConf() : nullptr;
    if (!ud || !conf) return;
    // The text "0" in the row means the village has no such find.
    const bool noPiece = conf->debris == "0";
    const bool noGem = conf->gem == "0";
    if (noPiece && noGem) return NpcChatControl::ShowNpcChat("chatId_479");
    // Refused once the bag holds kTreasureBagMax entries. The order of the tests decides which
    // reason is heard: nothing here, bag full, then friendliness below 100.
    if (ud->backpack.treasureBag.size() > kTreasureBagMax - 1) return NpcChatControl::ShowNpcChat("chatId_495");
    if (cityInfo->friendly < 100) return NpcChatControl::ShowNpcChat("chatId_477");
    if (!noPiece) NpcChatControl::ShowNpcChat("chatId_478", ThenRelease([] { if (HasInstance()) GetInstance()->AcuqireDebris(); }));
    if (!noGem) NpcChatControl::ShowNpcChat("chatId_478", ThenRelease([] { if (HasInstance()) GetInstance()->AcuqireTreasure(); }));
}

void VillageUI::AcuqireDebris() {
    UserData* ud = Grid::userData.get();
    const VillageConf* conf = cityInfo ? cityInfo->GetConf() : nullptr;
    if (!ud || !conf) return;
    ud->backpack.ChangDebris(conf->debris, 1);
    AudioUtil::PlaySound("discovery");
    // Set before RefreshSearchDebris, which reads it to disable the search button.
    cityInfo->debrisFind = true;
    RefreshSearchDebris();
    FindSpriteUI::GetInstance()->InitDebrisShow();
}

// The gem's counterpart of AcuqireDebris: it adds one material, sets gemFind before the button is
// refreshed, and names the gem to the card.
void VillageUI::AcuqireTreasure() {
    UserData* ud = Grid::userData.get();
    const VillageConf* conf = cityInfo ? cityInfo->GetConf() : nullptr;
    if (!ud || !conf) return;
    ud->ChangeMaterialNum(conf->gem, 1, true);
    AudioUtil::PlaySound("discovery");
    cityInfo->gemFind = true;
    RefreshSearchDebris();
    FindSpriteUI::GetInstance()->InitTreasureShow(conf->gem);
}
