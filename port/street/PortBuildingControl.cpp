/*
 * Applies building changes to the port's saved state and keeps the street's speech bubbles in
 * rotation. Each change goes to portInfo first; if the port refuses, the method returns false with
 * nothing said or redrawn. Otherwise the street panel is refreshed and the mate comments, and
 * building, repairing and upgrading also report a level to the story check. Separately, Start sets
 * a repeating timer that calls ChangeTalk.
 */
#include "port/street/PortBuildingControl.h"

#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/util/MathUtil.h"
#include "shell/util/StringUtil.h"
#include "port/street/PortBuildingUI.h"
#include "port/street/StreetTexts.h"
#include "story/TaskBag.h"
#include "world/PortInfo.h"

namespace eng {
REGISTER_COMPONENT(PortBuildingControl);
}

namespace {

void Hook(const std::string& level) { TaskBag::CheckStory("12", level, "", nullptr, CountryType::Country_None, true); }

// Tests for the instance first, so that a change made with no street open does not create one.
void Redraw() {
    if (PortBuildingUI::HasInstance()) PortBuildingUI::GetInstance()->Refresh();
}

std::string Named(const std::string& textId, const std::string& buildingName) {
    std::string line = LanguageUtil::get(textId);
    StringUtil::ReplaceAll(line, "{buildingName}", buildingName);
    return line;
}

}  // namespace

// Makes ChangeTalk known by name, since InvokeRepeating in Start refers to it by a string.
PortBuildingControl::PortBuildingControl() { ENG_METHOD(PortBuildingControl, ChangeTalk); }

void PortBuildingControl::Start() {
    // Whole-number division turns the draw into a small index: 34999 gives 3. ChangeTalk steps on
    // before lighting a bubble, so the first to speak is the one after it.
    index = MathUtil::GetIntRandom(0, 70000, true) / 10000;
    // Timed on the engine clock, which the game-time pause leaves running.
    InvokeRepeating("ChangeTalk", 0.1f, 4.2f);
}

bool PortBuildingControl::AddBuild(int plot, const std::string& id) {
    if (!portInfo || !portInfo->AddBuild(id, plot)) return false;
    Redraw();
    NpcChatControl::ShowNpcChat(Named("Tid_727", PortInfo::GetBuildingName(id)));
    Hook("1");
    return true;
}

bool PortBuildingControl::RepairBuilding(int plot, const std::string& id) {
    if (!portInfo || !portInfo->AddBuild(id, plot)) return false;
    Redraw();
    NpcChatControl::ShowNpcChat("Tid_732");
    Hook("1");
    return true;
}

bool PortBuildingControl::LevelUp(int plot, const std::string& line) {
    if (!portInfo) return false;
    auto it = portInfo->buildList.find(PortInfo::SlotKey(plot));
    if (it == portInfo->buildList.end()) return false;
    // Taken before the upgrade, which may change what the slot holds, so the line names the
    // building the player had.
    const std::string before = PortInfo::GetBuildingName(it->second);
    if (!portInfo->LevelUpBuild(plot)) return false;
    NpcChatControl::ShowNpcChat(Named(line, before));
    Redraw();
    // Looked up again after the upgrade, so the story check gets the level reached; a building
    // without a row reports 0.
    const PortBuildConf* now = portInfo->buildList[PortInfo::SlotKey(plot)].GetConf();
    Hook(std::to_string(now ? now->lv : 0));
    return true;
}

bool PortBuildingControl::LevelUpBuild(int plot) { return LevelUp(plot, "Tid_730"); }

bool PortBuildingControl::LevelUpAncBuild(int plot, const std::string& id) {
    return LevelUp(plot, id == "1091" || id == "1092" ? "Tid_1089" : "Tid_733");
}

bool PortBuildingControl::RemoveBuilding(int plot) {
    if (!portInfo) return false;
    auto it = portInfo->buildList.find(PortInfo::SlotKey(plot));
    if (it == portInfo->buildList.end()) return false;
    // Said before the removal, because the name is read through an iterator into the entry about
    // to be removed.
    NpcChatControl::ShowNpcChat(Named("Tid_728", PortInfo::GetBuildingName(it->second)));
    portInfo->RemoveBuilding(plot);
    Redraw();
    return true;
}

void PortBuildingControl::ChangeTalk() {
    if (!PortBuildingUI::HasInstance()) return;
    auto& list = PortBuildingUI::GetInstance()->Npclists;
    if (list.empty()) return;
    int alive = 0;
    for (auto& npc : list)
        if (eng::GameObject* g = npc.get()) {
            if (eng::GameObject* bubble = g->FindDeep("Street_Dialogue")) bubble->SetActive(false);
            ++alive;
        }
    if (alive == 0) return;
    const int n = static_cast<int>(list.size());
    // The list shrinks when people leave the street, so the kept index may lie past its end; the
    // search then restarts from 0.
    int at = index < n ? index : 0;
    // Steps over people who are gone and wraps at the end: with four entries and index 3, slot 0
    // is tried first. The fixed number of tries bounds the search.
    for (int tries = 0; tries < 10; ++tries) {
        at = (at + 1) % n;
        index = at;
        if (eng::GameObject* g = list[static_cast<size_t>(at)].get()) {
            if (eng::GameObject* bubble = g->FindDeep("Street_Dialogue")) bubble->SetActive(true);
            return;
        }
    }
}
