/*
 * Keeps the menu panel in step with a saved flag and runs a treasure salvage as a chain of
 * callbacks. RefreshExploreUnfoldUI compares the flag with the open panel and calls Build or
 * Disable. Build binds the buttons, and the search button leads through SearchTreasure, Salvage,
 * ShowTreasureDetail and PopMesAndCheckTask, each started by the end or click of the step before.
 * The steps share treasureID, the copied treasure and iconPanel_, and hand game-time pause levels
 * along, so a step that ends early must give its level back itself.
 */
#include "explore/hud/ExploreUnfoldUI.h"

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/DetailUI.h"
#include "explore/ship/ExplorePlayer.h"
#include "explore/FishingHarvesUI.h"
#include "explore/map/MapMainUI.h"
#include "explore/map/TileMapUtil.h"
#include "explore/observe/ObservePanelUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/EffectAutoDestoryWhenOver.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"
#include "world/sections/LocationUtil.h"

// The length is part of the array's type, so adding a panel name means changing the 9 here and in
// the header together.
const std::array<const char*, 9>& ExploreUnfoldUI::BlockingPanels() {
    static const std::array<const char*, 9> names = {"LeadInformationWindow", "Minutemap", "Worldmap",
                                                     "villageEmpty",          "Areamap",   "FishingUI",
                                                     "man",                   "cat",       "WindSecretTreasureUI"};
    return names;
}

// With changeSave false this only brings the panel in line with the flag, so repeated calls change
// nothing. With true, an unfolded menu has its flag go from true to false and is then closed by
// Disable.
void ExploreUnfoldUI::RefreshExploreUnfoldUI(bool changeSave) {
    if (StreetNpcChatUI::HasInstance() && StreetNpcChatUI::GetInstance()->NpcChat) return;
    UserData* ud = Grid::userData.get();
    if (!ud) return;
    auto menu = GetInstance();
    for (const char* name : BlockingPanels()) {
        // A blocking panel wins over the click: the flag is set to folded if the menu was open,
        // and the return comes before the flip, so the press is dropped.
        if (!UIManager::GetSpecifiedUI(name)) continue;
        if (menu->IsOpen()) {
            ud->exploreUnfoldUIExpand = false;
            menu->Disable();
        }
        return;
    }
    if (changeSave) ud->exploreUnfoldUIExpand = !ud->exploreUnfoldUIExpand;
    if (ud->exploreUnfoldUIExpand && !menu->IsOpen()) menu->Build();
    else if (!ud->exploreUnfoldUIExpand && menu->IsOpen()) menu->Disable();
}

void ExploreUnfoldUI::Disable() {
    eng::GameObject* panel = exploreUnfoldUI.get();
    // The reference is emptied before the pop, so IsOpen already answers false to whatever the
    // closing runs; the local pointer keeps the panel to pop.
    exploreUnfoldUI = nullptr;
    ExploreUnfoldUIDecendantsBag.clear();
    if (panel) UIManager::PopSpecifiedUI(panel);
}

void ExploreUnfoldUI::Build() {
    DetailUI::UpdateMoveUI();
    // The salvage under way outlives the menu, so closing the panel forgets only the panel.
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] {
        // Closing can also come from outside Disable, such as a cleared panel stack, and this
        // callback then empties the same two members. Without it the bag would keep entries of a
        // closed panel.
        if (!HasInstance()) return;
        auto menu = GetInstance();
        menu->exploreUnfoldUI = nullptr;
        menu->ExploreUnfoldUIDecendantsBag.clear();
    });
    if (!panel) return;
    exploreUnfoldUI = panel;
    ExploreUnfoldUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = ExploreUnfoldUIDecendantsBag;
    // Handlers already on the buttons are dropped first, so a click runs just the action bound
    // below.
    for (const char* name : {"Button_6", "Button_4", "Button_5"})
        if (eng::GameObject* b = DialogParts::Find(bag, PanelPath, name))
            if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Clear();
    DialogParts::OnClick(bag, PanelPath, "Button_6", [] { MapMainUI::ShowThumbMap(); });
    DialogParts::OnClick(bag, PanelPath, "Button_4", [] {
        NpcChatControl::ShowNpcChat("Tid_1022", [] {
            ObservePanelUI::InitObservePanelUI();
            DetailUI::UpdateMoveUI();
        });
    });
    DialogParts::OnClick(bag, PanelPath, "Button_5", [] {
        // The ship is anchored before the crew's line starts, so the search that follows the line
        // reads the position where the fleet stopped.
        if (eng::GameObject* ship = Grid::player.get())
            if (auto* p = ship->GetComponent<ExplorePlayer>()) p->Anchor();
        NpcChatControl::ShowNpcChat("Tid_1023", [] {
            // The level of the finished line is given back before the search, because
            // SearchTreasure may open a box of its own.
            TimePause::Reduce();
            GetInstance()->SearchTreasure();
            TileMapUtil::JudgeFishContact();
            DetailUI::UpdateMoveUI();
        });
    });
}

void ExploreUnfoldUI::SearchTreasure() {
    eng::GameObject* ship = Grid::player.get();
    UserData* ud = Grid::userData.get();
    if (!ship || !ud) return;
    const eng::Vec3 p = ship->transform()->position();
    // World position becomes a map location, and the backpack answers with the id of a treasure
    // there; an empty id ends the search quietly.
    const std::string id = ud->backpack.IsSearchTreasure(LocationUtil::FindLocation(p.x, p.y));
    if (id.empty()) return;
    // The talk's row is checked before treasureID is set, so a missing row leaves no salvage half
    // begun.
    if (!JsonDataManager::getDataById("elsetalk", std::string("treasure_2"))) {
        tLog::LogError("ExploreUnfoldUI::SearchTreasure: table \"elsetalk\" has no row \"treasure_2\"; no salvage", "");
        return;
    }
    treasureID = id;
    // The box stays for Salvage, which closes it by its own object.
    NpcChatControl::PlayNpcChat("treasure_2", 420, "", "", [] { GetInstance()->Salvage(); }, true, 0);
}

void ExploreUnfoldUI::Salvage() {
    // The box of "treasure_2" is the one whose last line called this.
    eng::Ref<eng::GameObject> box = NpcChatUI::HasInstance() ? NpcChatUI::GetInstance()->NpcChat : nullptr;
    // The box is held by reference and popped as an object, so a chat opened meanwhile is not
    // closed in its place, and a box already gone is skipped.
    auto closeBox = [box] {
        if (eng::GameObject* b = box.get()) UIManager::PopSpecifiedUI(b);
    };
    UserData* ud = Grid::userData.get();
    SecretTreasure* found = nullptr;
    if (ud)
        for (SecretTreasure& s : ud->backpack.GetAllSecretTreasures())
            if (s.id == treasureID) found = &s;
    // The treasure is looked up again by id because the talk ran in between. On failure the id is
    // cleared, the box's pause level returned and the box closed, which leaves the sea as it was
    // before the search.
    if (!found || !found->GetConf()) {
        tLog::LogError("ExploreUnfoldUI::Salvage: the backpack has no secret treasure \"" + treasureID +
                           "\" with a row; nothing salvaged",
                       "");
        treasureID.clear();
        TimePause::Reduce();
        closeBox();
        DetailUI::UpdateMoveUI();
        return;
    }
    found->debrisNumber = 0;
    found->isAcquire = true;
    // The copy is taken after both changes, so the later steps show the treasure as acquired and
    // do not depend on a pointer into the backpack's list.
    treasure = *found;
    TimePause::Reduce();
    closeBox();
    AudioUtil::PlaySound("card_win");
    eng::GameObject* panel = UIManager::PushUI(IconPanelPath);
    if (!panel) {
        // Acquired all the same: straight to the toast and the story.
        PopMesAndCheckTask();
        DetailUI::UpdateMoveUI();
        return;
    }
    iconPanel_ = panel;
    // The box's level was returned above and the animation takes a new one, so the count ends
    // where it stood: one down, one up. ShowTreasureDetail passes this level on to the card.
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    if (eng::GameObject* icon = DialogParts::Find(bag, IconPanelPath, "icon"))
        if (auto* image = icon->GetComponent<eng::Image>()) image->SetSprite(treasure->GetIcon());
    DialogParts::SetActive(bag, IconPanelPath, "Text2", false);
    auto* effect = panel->AddComponent<EffectAutoDestoryWhenOver>();
    eng::Ref<eng::GameObject> self = panel;
    // The button gets its click only when the effect runs this callback, so earlier presses do not
    // reach ShowTreasureDetail. The panel may be gone by then, hence the reference and the null
    // test.
    effect->InitData(
        "FishingHarvestIcon",
        [self] {
            eng::GameObject* p = self.get();
            if (!p) return;
            DecendantsBag parts = UIHelper::BuildDecendantsBag(p, nullptr, false);
            DialogParts::OnClick(parts, IconPanelPath, "btn", [] { GetInstance()->ShowTreasureDetail(); });
        },
        1, false);
}

void ExploreUnfoldUI::ShowTreasureDetail() {
    eng::GameObject* panel = iconPanel_.get();
    if (!panel || !treasure) return;
    // Emptied before the pop, so a second click stops at the guard above and neither opens a
    // second card nor releases the level twice.
    iconPanel_ = nullptr;
    UIManager::PopSpecifiedUI(panel);
    if (!FishingHarvesUI::GetInstance()->InitTreasure(*treasure, [] { GetInstance()->PopMesAndCheckTask(); })) {
        // No card to close: its level and its callback go now.
        TimePause::Reduce();
        PopMesAndCheckTask();
    }
    DetailUI::UpdateMoveUI();
}

void ExploreUnfoldUI::PopMesAndCheckTask() {
    // The treasure is reset at the end, so a repeated call stops here and the toast and story
    // check run once per salvage.
    if (!treasure) return;
    const std::string id = treasure->id;
    const SecretTreasureConf* conf = treasure->GetConf();
    std::string name = conf ? LanguageUtil::get(conf->name) : id;
    // This one treasure shows its level: at lv 3 the text "LV3" is added to its name.
    if (id == "treasure_5") name += "LV" + std::to_string(treasure->lv);
    PopBox::GetInstance()->PopMessage("10", name, 1);
    TaskBag::CheckStory("9", id, "", nullptr, CountryType::Country_None, true);
    treasure.reset();
    treasureID.clear();
}
