/*
 * Draws the sea HUD from the wind, team, honour, map and yearly-task state. InitDetailUI pushes
 * the panel, indexes its parts, keeps the pushed label texts and installs the hooks, then draws
 * everything once. Every Update method asks Open() first and returns when the HUD is not up, so
 * callers need not check. The navigation target is not part of Refresh: code that changes
 * Global::HintPortId must call RefreshNavigation itself.
 */
#include "explore/DetailUI.h"

#include <optional>

#include "data/player/SeaHudHooks.h"
#include "data/player/UserData.h"
#include "data/rows/world/PortConf.h"
#include "engine/ui/Graphic.h"
#include "explore/WindUtil.h"
#include "explore/hud/WindSecretTreasureUI.h"
#include "governance/HeadUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/AnnualTask.h"
#include "world/Map.h"

namespace {

// A missing object and an object without a Text both give an empty string, so InitDetailUI can
// pass its parts in unchecked.
std::string TextOf(eng::GameObject* go) {
    if (!go) return "";
    auto* t = go->GetComponent<eng::Text>();
    return t ? t->text() : "";
}

// The resource may frame a block of parts; the frame shows while the block does.
void ShowFrame(const DecendantsBag& bag, const std::string& frame, bool on) {
    if (eng::GameObject* g = UIHelper::Get(bag, frame)) g->SetActive(on);
}

// Replaces every occurrence. The search resumes behind the inserted text, so a `with` that
// contains `what` is not replaced again. `what` must not be empty, since an empty pattern matches
// at every position and the loop would not end.
void Replace(std::string& s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

}  // namespace

// An instance alone does not count as open: the panel must still be there and its parts must have
// been indexed.
DetailUI* DetailUI::Open() {
    if (!HasInstance()) return nullptr;
    DetailUI* hud = GetInstance().get();
    return hud->detailUI && !hud->DetailUIDecendantsBag.empty() ? hud : nullptr;
}

eng::GameObject* DetailUI::Part(const std::string& name) const {
    return DialogParts::Find(DetailUIDecendantsBag, PanelPath, name);
}

void DetailUI::SetText(const std::string& part, const std::string& text) const {
    DialogParts::SetText(DetailUIDecendantsBag, PanelPath, part, text);
}

void DetailUI::InitDetailUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<DetailUI>::DestroyInstance);
    if (!panel) return;
    DetailUI& hud = *GetInstance();
    hud.detailUI = panel;
    hud.DetailUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // The player state reaches the HUD through these from now on.
    SeaHudHooks::updatePrestige = [] { DetailUI::UpdatePrestigeUI(); };
    // The hooks hold no pointer to the HUD, so they can stay installed after it closes; Open()
    // then returns null and the call does nothing.
    SeaHudHooks::updateWind = [] { DetailUI::UpdateWindUI(); };
    DialogParts::OnClick(hud.DetailUIDecendantsBag, PanelPath, "cancelNavigationBtn", [] { cancelNavigation(); });
    hud.annualTile = hud.Part("annualTitle");
    hud.annualTile1 = hud.Part("annualTitle1");
    hud.annualDesc = hud.Part("annualDesc");
    // Both texts are read before the first Refresh, because UpdateAnnaulTask writes into these
    // same labels. Read afterwards, the template could already have lost its "{timelimit}".
    hud.source = TextOf(hud.annualTile.get());
    hud.annualTitleTid = TextOf(hud.annualTile1.get());
    RefreshNavigation();
    UserData* ud = Grid::userData.get();
    // Looked up only while the HUD is built. A licence gained later brings the button up at the
    // next InitDetailUI, not at the next Refresh.
    const bool windItem = ud && ud->backpack.HasLicence("treasure_8");
    if (eng::GameObject* w = hud.Part("wBtn")) w->SetActive(windItem);
    if (windItem) DialogParts::OnClick(hud.DetailUIDecendantsBag, PanelPath, "wBtn", [] { WindSecretTreasureUI::Init(); });
    Refresh();
}

void DetailUI::Refresh() {
    if (!Open()) return;
    UpdateWindUI();
    UpdateLeavedayUI();
    UpdateMoveUI();
    UpdatePrestigeUI();
    UpdateArea();
    UpdateAnnaulTask();
}

void DetailUI::UpdateWindUI() {
    DetailUI* hud = Open();
    if (!hud) return;
    hud->SetText("windp", WindUtil::windp());
    eng::GameObject* arrow = hud->Part("windd");
    eng::GameObject* calm = hud->Part("winddstop");
    // The speed is compared as text: exactly "0" swaps the arrow for the calm mark, and the
    // direction is then not read at all.
    const bool still = WindUtil::windp() == "0";
    if (arrow) arrow->SetActive(!still);
    if (calm) calm->SetActive(still);
    if (still || !arrow) return;
    // One digit from 0 to 7 picks a step of 45 degrees, turned negative: "0" gives 0, "2" gives
    // -90 and "7" gives -315. Any other text leaves the arrow at its last angle.
    const std::string& d = WindUtil::windd();
    // Set, never added: the frame loop calls this every frame.
    if (d.size() == 1 && d[0] >= '0' && d[0] <= '7') arrow->transform()->SetLocalRotation(-45.0f * (d[0] - '0'));
}

void DetailUI::UpdateLeavedayUI() {
    DetailUI* hud = Open();
    UserData* ud = Grid::userData.get();
    if (!hud || !ud) return;
    hud->SetText("leaveday", std::to_string(ud->team.getLossDay(ud->team.totalFood, ud->team.totalWater)) +
                                 LanguageUtil::get("chatId_170"));
}

// Reads Grid::timePause as it stands, so a caller changes the pause first and calls this
// afterwards. Despite its name, "ismove" is the part shown while time is paused.
void DetailUI::UpdateMoveUI() {
    DetailUI* hud = Open();
    if (!hud) return;
    const bool paused = Grid::timePause;
    if (eng::GameObject* g = hud->Part("ismove")) g->SetActive(paused);
    if (eng::GameObject* g = hud->Part("ismove_on")) g->SetActive(!paused);
}

void DetailUI::UpdatePrestigeUI() {
    DetailUI* hud = Open();
    UserData* ud = Grid::userData.get();
    if (!hud || !ud) return;
    hud->SetText("Text_6", std::to_string(ud->totalHoor()));
    hud->SetText("Text_7", std::to_string(ud->exploreHonor));
    hud->SetText("Text_8", std::to_string(ud->battleHonor));
}

void DetailUI::UpdateArea() {
    DetailUI* hud = Open();
    if (!hud || !Grid::map) return;
    hud->SetText("Text_2", LanguageUtil::get(Grid::map->mapConf.randomtypename));
}

// The yearly-task block appears only for a task that has been accepted; with no player, no task or
// an unaccepted one, its three labels and the frame are hidden.
void DetailUI::UpdateAnnaulTask() {
    DetailUI* hud = Open();
    if (!hud) return;
    UserData* ud = Grid::userData.get();
    const std::shared_ptr<AnnualTask> t = ud ? ud->task.annualTask : nullptr;
    const bool shown = t && t->accepted;
    for (const eng::Ref<eng::GameObject>& g : {hud->annualTile, hud->annualTile1, hud->annualDesc})
        if (g) g->SetActive(shown);
    ShowFrame(hud->DetailUIDecendantsBag, "annual_frame", shown);
    if (!shown) return;
    // Works on a copy, so the stored template keeps its placeholder for the next frame. With 12
    // left, "{timelimit}" becomes "12" here and can become "11" later.
    std::string limit = hud->annualTitleTid;
    Replace(limit, "{timelimit}", std::to_string(t->timeLeft));
    hud->SetText("annualTitle1", limit);
    // "assesstask_3" is measured against the player's current money, so it can fall back to
    // unfinished when money is spent: with `num` 800, 900 is done and 700 is not. It has no
    // progress count, which is why the suffix below leaves it out.
    const bool done = t->id == "assesstask_3" ? ud->money >= t->num : t->Completed();
    if (done) {
        hud->SetText("annualDesc", LanguageUtil::get("Tid_911"));
        return;
    }
    // Built from the pushed text each time; appending to the label itself would add another colon
    // every frame.
    hud->SetText("annualTitle", hud->source + ":");
    std::string desc = LanguageUtil::get(t->desc);
    if (t->id != "assesstask_3")
        desc += "(" + std::to_string(t->progress) + "/" + HeadUI::GetNumText(t->num) + ")";
    hud->SetText("annualDesc", desc);
}

void DetailUI::RefreshNavigation() {
    DetailUI* hud = Open();
    if (!hud) return;
    // Stays empty both when no target is set and when the target's id has no row, so the label,
    // the cancel button and the frame are hidden alike in both cases. Only the second case logs an
    // error.
    std::optional<std::string> name;
    if (!Global::HintPortId.empty()) {
        name = PortConf::GetName(Global::HintPortId);
        if (!name)
            tLog::LogError("DetailUI::RefreshNavigation: the navigation target \"" + Global::HintPortId +
                               "\" is no row of table \"port\"; no target shown",
                           "");
    }
    if (eng::GameObject* g = hud->Part("portNameTxt")) g->SetActive(name.has_value());
    if (eng::GameObject* g = hud->Part("cancelNavigationBtn")) g->SetActive(name.has_value());
    ShowFrame(hud->DetailUIDecendantsBag, "nav_frame", name.has_value());
    if (name) hud->SetText("portNameTxt", *name);
}

// Changes only the stored target. The HUD goes on showing the old port until RefreshNavigation
// runs, which is why cancelNavigation calls the two in this order.
void DetailUI::ClearHint() {
    Global::HintPortId.clear();
    Global::HintArea.clear();
    Global::MapCol.clear();
    Global::MapRow.clear();
    Global::HintPortPos = {0, 0};
}

void DetailUI::cancelNavigation() {
    ClearHint();
    RefreshNavigation();
}
