/*
 * Shows a port's street with its people, its building plots and the totals of what the port makes
 * and uses. PortBuildPanel is the way in: it stores the port's state and row on the singleton,
 * sets out the figures, pushes the panel, attaches a PortBuildingControl and calls Refresh.
 * Refresh redraws the street from portInfo and runs again after a building change; taps on a plot
 * go through CheckBuild to the building dialogs. With isPortComing false the street is just for
 * viewing, without traders or plot actions. BackBtnFun takes the street down and empties the
 * fields, as the singleton stays.
 */
#include "port/street/PortBuildingUI.h"

#include "cardrun/MysticalPersonOnclick.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/SticalType.h"
#include "data/player/UserData.h"
#include "data/rows/world/PortBuildConf.h"
#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Graphic.h"
#include "port/CommonUI.h"
#include "port/PortSceneManager.h"
#include "port/PortSenceUI.h"
#include "port/buildings/BuildingUI.h"
#include "port/buildings/ChooseBuildingUI.h"
#include "port/buildings/PortBuildType.h"
#include "port/street/GovtOfficialUI.h"
#include "port/street/PortBuildingControl.h"
#include "port/street/StreetTexts.h"
#include "port/traders/DogUI.h"
#include "port/traders/DrummerUI.h"
#include "port/traders/EatingUncleUI.h"
#include "port/traders/FishingUncleUI.h"
#include "port/traders/RoleItemUI.h"
#include "port/traders/ThiefUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/MarketNpcChatUI.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "shell/util/StringUtil.h"
#include "story/Girl.h"
#include "story/GirlUI.h"
#include "story/TaskBag.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"
#include "world/Rank.h"

namespace {

// Prefab names under NpcFolder, which also serve as the keys for finding and closing a figure.
// "role" loads no prefab here; it marks the point at which RoleItemUI is refreshed.
const char* const kNpcNames[] = {"Street", "role",     "Carriage", "Little cai", "Table",
                                 "Thief",  "Drummer",  "Sailboat", "Fishing",    "Mystical"};
// Material ids in the order of the labels "ProductName0" to "ProductName5". InitConsumption loops
// to a fixed six, so a change in length has to be made there too.
const char* const kTotals[] = {"6801", "6802", "6805", "6803", "6804", "6093"};

// People left out when the street is only viewed. "Mystical" is not among them, so that figure
// stands there in both cases but gets its tap just on a visit.
bool TraderOnly(const std::string& n) {
    return n == "Thief" || n == "Carriage" || n == "Drummer" || n == "Little cai" || n == "Table" || n == "Fishing";
}

bool ThiefMonth(int64_t month) { return month == 1 || month == 2 || month == 7 || month == 8; }

// Without player data the month is 0, which is no thief month but does pass the drummer's test for
// a multiple of 3.
int64_t Month() { return Grid::userData ? Grid::userData->timer.month : 0; }

void SetAnimatorSpeed(eng::GameObject* g, float speed) {
    if (!g) return;
    if (auto* a = g->GetComponent<eng::Animator>()) a->speed = speed;
}

Rank* PlayerRank() { return Grid::userData ? &Grid::userData->rank : nullptr; }

void MateSays(const std::string& text) { NpcChatControl::ShowNpcChat(text); }

// RemoveBtn also passes a finished line here, not just text ids.
void CarriageSays(const std::string& textId) {
    MarketNpcChatUI::GetInstance()->InitNpcChatUI(MartetNpcType::carriage, textId);
}

// Tests for the instance first, so that closing does not create a chat.
void CloseStreetChat() {
    if (StreetNpcChatUI::HasInstance()) StreetNpcChatUI::GetInstance()->DestroyNpcChat();
}

}  // namespace

// Can be asked at any time without creating the street; null when none is open, because BackBtnFun
// clears buildPanel.
eng::GameObject* PortBuildingUI::OpenPanel() {
    return HasInstance() ? GetInstance()->buildPanel.get() : nullptr;
}

// An index outside the row reads as "-1", the mark of a plot that cannot be used. A port with
// three entries thus has plots 3 and 4 at rest, and callers can loop to kPlots without checking
// the row's length.
std::string PortBuildingUI::PlotEntry(int index) const {
    if (index < 0 || index >= static_cast<int>(portConf.builds.size())) return "-1";
    return portConf.builds[static_cast<size_t>(index)];
}

bool PortBuildingUI::IsCanManage(const PortConf& conf) {
    for (const std::string& b : conf.builds)
        if (b != "-1") return true;
    return false;
}

std::optional<PortBuildConf> PortBuildingUI::GetConfByTypeAndLevel(const std::string& id) { return PortBuildConf::ById(id); }

// The state and the row are both looked up before anything is cleared or replaced, so a failed
// lookup leaves the screens as they were. After that the order counts: the figures need
// isPortComing, and Refresh needs portInfo, the panel and its bag.
void PortBuildingUI::PortBuildPanel(std::shared_ptr<PortInfo> portInfo, bool isPortComing) {
    if (!portInfo) {
        tLog::LogError("PortBuildingUI::PortBuildPanel: no saved state of the port; the street stays shut", "");
        return;
    }
    auto conf = PortConf::ById(portInfo->portId);
    if (!conf) {
        tLog::LogError("PortBuildingUI::PortBuildPanel: port " + portInfo->portId + " has no row; the street stays shut", "");
        return;
    }
    // The street NPC figures below draw clock-seeded speeds, which restart the fixed series at this
    // seed: every card event of the visit draws from the start of the port's series.
    if (Grid::userData && Grid::userData->rogueLikeCardBag && PortSceneInitData::portTypeId)
        if (const int32_t* seed = Grid::userData->rogueLikeCardBag->randomSeed.get(*PortSceneInitData::portTypeId))
            MathUtil::InitSeedFixation(*seed);
    if (isPortComing) {
        // Has to come before the figures and the panel are pushed, as clearing later would take
        // them down as well.
        UIManager::Clear();
        CommonUI::InitPortInsideUI();  // the little ship comes with it
    }
    PortBuildingUI& ui = *GetInstance();
    ui.portInfo = portInfo;
    // A copy, so cutting its plots below leaves the conf fetched above as it was.
    ui.portConf = *conf;
    // A row with more plots than the street has keeps the first five.
    if (ui.portConf.builds.size() > static_cast<size_t>(kPlots)) {
        tLog::Log("PortBuildingUI: port " + ui.portConf.id + " lists " + std::to_string(ui.portConf.builds.size()) +
                      " plots; the street has five",
                  "", 1);
        ui.portConf.builds.resize(kPlots);
    }
    ui.PortBuildList.clear();
    // Set before AddBagEffect, which reads it to decide who stands on the street and who can be
    // tapped.
    ui.isPortComing = isPortComing;
    // A street opened over an earlier one drops the old holder and the figures under it.
    if (eng::GameObject* old = ui.roleParent.get()) eng::Object::Destroy(old);
    ui.roleParent = eng::GameObject::CreateUI("roleParent", UIManager::root());
    if (eng::GameObject* g = ui.roleParent.get())
        if (auto* rt = dynamic_cast<eng::RectTransform*>(g->transform())) {
            // Anchors from (0, 0) to (1, 1) with a zero sizeDelta stretch the holder over the
            // whole UI root.
            rt->anchorMin = {0, 0};
            rt->anchorMax = {1, 1};
            rt->sizeDelta = {0, 0};
        }
    ui.AddBagEffect();

    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    if (!panel) return;
    ui.buildPanel = panel;
    ui.buildPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    if (eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn())
        DialogParts::OnClick(UIHelper::BuildDecendantsBag(back, nullptr, true), PortSenceUI::BackBtnPath, "backBtn",
                             [] { PortBuildingUI::GetInstance()->BackBtnFun(); });
    // The control gets the same shared state as the street, so what it changes is what Refresh
    // then draws.
    auto* control = panel->AddComponent<PortBuildingControl>();
    control->portInfo = portInfo;
    control->isPortComing = isPortComing;
    ui.portBuilding = control;
    // The handler captures the plot number by value and checks isPortComing when tapped, so on a
    // street that is only viewed a tap does nothing. Plots marked "-1" get no handler.
    for (int i = 0; i < kPlots; ++i) {
        if (ui.PlotEntry(i) == "-1") continue;
        DialogParts::OnClick(ui.buildPanelBag, PanelPath, "Button" + std::to_string(i), [i] {
            auto street = PortBuildingUI::GetInstance();
            if (street->isPortComing) street->CheckBuild(i);
        });
    }
    ui.Refresh();

    // On a street that is only viewed nobody is looked up, and the button below is hidden.
    Girl* girl = isPortComing ? PortUtil::IsAppear(ui.portConf, PortBuildId::square) : nullptr;
    // A girl without her rows (error line said) is kept but not offered.
    if (girl && !girl->GetConf()) girl = nullptr;
    if (isPortComing) TaskBag::CheckStory("2", ui.portConf.id, "10", nullptr, CountryType::Country_None, true);
    DialogParts::SetActive(ui.buildPanelBag, PanelPath, "GirlBtn", girl != nullptr);
    if (girl) {
        const GirlConf* gc = girl->GetConf();
        eng::GameObject* btn = DialogParts::Find(ui.buildPanelBag, PanelPath, "GirlBtn");
        if (gc && btn)
            if (auto* img = btn->GetComponent<eng::Image>())
                if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + gc->icon + "_button")) img->SetSprite(sprite);
        // The id is captured instead of the pointer, because allGirls may have changed by the time
        // of the tap; the tap searches the list again and does nothing if she is no longer in it.
        const std::string girlId = girl->id;
        DialogParts::OnClick(ui.buildPanelBag, PanelPath, "GirlBtn", [girlId] {
            if (!Grid::userData) return;
            for (Girl& g : Grid::userData->allGirls)
                if (g.id == girlId) return GirlUI::InitGirlUI(g);
        });
    }
}

// Instances carry "(Clone)" after the prefab's name, so "Thief" is searched for as "Thief(Clone)".
// Gives null for a figure that was closed or left out.
eng::GameObject* PortBuildingUI::Npc(const std::string& name) const {
    eng::GameObject* holder = roleParent.get();
    return holder ? holder->FindChild(name + "(Clone)") : nullptr;
}

// Fills Npclists, which ChangeTalk walks, with the figures that can speak. Figures are pushed anew
// on each call, so it belongs to the opening of a street and not to a refresh.
void PortBuildingUI::AddBagEffect() {
    effectName.assign(std::begin(kNpcNames), std::end(kNpcNames));
    Npclists.clear();
    for (const std::string& name : effectName) {
        if (!isPortComing && TraderOnly(name)) continue;
        eng::GameObject* npc = nullptr;
        if (name != "role") {
            npc = UIManager::PushUI(NpcFolder + name);
            if (!npc) continue;
            // Moved under the holder because Npc searches there, and so that destroying the holder
            // removes the figures with it.
            npc->SetParent(roleParent.get(), false);
        }
        // "Street" and "Sailboat" stay out of the round of bubbles. For the others a draw of 95
        // gives a speed of 0.95, so the bubbles do not all move in step; they start hidden until
        // ChangeTalk lights one.
        if (npc && name != "Street" && name != "Sailboat") {
            eng::GameObject* bubble = npc->FindDeep("Street_Dialogue");
            SetAnimatorSpeed(bubble, static_cast<float>(MathUtil::GetIntRandom(80, 120, true)) / 100.0f);
            if (bubble) bubble->SetActive(false);
            Npclists.emplace_back(npc);
        }
        if (!isPortComing) continue;
        if (name == "role") RoleItemUI::GetInstance()->Refresh();
        else if (npc) BindNpcTap(name, npc);
    }
}

// Each action reaches its dialog through a singleton at the time of the tap, so the gem and fish
// values come from the portConf in force then.
void PortBuildingUI::BindNpcTap(const std::string& name, eng::GameObject* npc) {
    Global::CallBack tap;
    if (name == "Carriage") tap = [] { PortBuildingUI::GetInstance()->RemoveBtn(); };
    else if (name == "Little cai") tap = [] { DogUI::GetInstance()->InitDog(); };
    else if (name == "Table") tap = [] { EatingUncleUI::GetInstance()->InitEatingUncleUI(); };
    else if (name == "Thief") tap = [] { ThiefUI::GetInstance()->InitThiefUI(PortBuildingUI::GetInstance()->portConf.gem); };
    else if (name == "Drummer") tap = [] { DrummerUI::GetInstance()->InitDrummer(); };
    else if (name == "Fishing")
        tap = [] { FishingUncleUI::GetInstance()->InitFishingUncleUI(PortBuildingUI::GetInstance()->portConf.sellfish); };
    else if (name == "Mystical") tap = [] { MysticalPersonOnclick::CheckTaskAccept(); };
    // "Street" and "Sailboat" have no action and end here without an error line.
    if (!tap) return;
    // The drummer is tapped on his figure, the others on their "btn".
    eng::GameObject* target = name == "Drummer" ? npc : npc->FindDeep("btn");
    if (!target) {
        tLog::LogError("UI resource Prefabs/UI/" + NpcFolder + name + " has no part \"btn\"", "");
        return;
    }
    // Uses a button already on the part, or adds one. The handler is added to onClick without
    // removing earlier ones, so binding the same figure twice would run its action twice.
    auto* button = target->GetComponent<eng::Button>();
    if (!button) button = target->AddComponent<eng::Button>();
    button->onClick.Add(std::move(tap));
}

// Compares both the object's own name and the panel name UIManager gives for it, since an
// instance's name can differ from its prefab's. Entries whose object is gone are dropped at the
// same time.
void PortBuildingUI::RemoveNpc(const std::string& npcName) {
    std::erase_if(Npclists, [&](const eng::Ref<eng::GameObject>& g) {
        return !g || g->name == npcName || UIManager::PanelName(g.get()) == npcName;
    });
}

// The entry leaves the list while the figure still exists and can be matched by name; then the
// figure is popped. For someone already gone both steps find nothing, so repeated calls do no
// harm.
void PortBuildingUI::CloseNpc(const std::string& name) {
    RemoveNpc(name);
    if (eng::GameObject* npc = Npc(name)) UIManager::PopSpecifiedUI(npc);
}

// Takes people away and does not bring them back: a figure closed here returns when the street is
// next opened, if the conditions then allow it.
void PortBuildingUI::RefreshNpc() {
    if (!portInfo) return;
    if (portConf.sellfish == "0" || portInfo->IsSellByUncle) CloseNpc("Fishing");
    // Stands on the street in months 1, 2, 7 and 8, at a port whose gem is not "null", until he
    // has bought here.
    if (portConf.gem == "null" || portInfo->IsBuyByThief || !ThiefMonth(Month())) CloseNpc("Thief");
    // Months 3, 6, 9 and 12 keep the drummer.
    if (Month() % 3 != 0) CloseNpc("Drummer");
    if (!portConf.IsHasNewCardNpc()) {
        CloseNpc("Mystical");
    } else if (isPortComing) {
        // "signA" an event waits, "signB" a battle; neither once done or with no run.
        if (eng::GameObject* npc = Npc("Mystical")) {
            // Starts as a type that matches neither sign, so a missing bag, a finished event or a
            // port without an entry turns both off.
            SticalType type = SticalType::other;
            const auto& bag = Grid::userData ? Grid::userData->rogueLikeCardBag : nullptr;
            if (bag && !bag->IsDone(portConf.id))
                if (const std::string* entry = bag->eventDic.get(portConf.id)) type = RogueLikeCardBag::GetTypeByEvent(*entry);
            if (eng::GameObject* s = npc->FindDeep("signA")) s->SetActive(type == SticalType::randEvent);
            if (eng::GameObject* s = npc->FindDeep("signB")) s->SetActive(type == SticalType::battle);
        }
    }
    if (isPortComing) RoleItemUI::GetInstance()->Refresh();
}

// Pops the building visuals of the last drawing; references whose object is gone are skipped.
void PortBuildingUI::DestoryEffect() {
    for (auto& v : PortBuildList)
        if (eng::GameObject* g = v.get()) UIManager::PopSpecifiedUI(g);
    PortBuildList.clear();
}

// Places the visual's "build" part at the position measured for the plot, so BuildingPos must be
// filled first; with no entry for the index the part stays where the prefab has it. The visual is
// remembered in PortBuildList so that DestoryEffect can pop it.
void PortBuildingUI::InitEffectByIndex(int index, const std::string& visualId) {
    eng::GameObject* visual = UIManager::PushUI(VisualPrefix + visualId);
    if (!visual) return;
    // A draw of 50 gives half speed and one of 150 gives one and a half, so neighbouring plots
    // with this visual do not move in step.
    if (visualId == "1000")
        SetAnimatorSpeed(visual->FindDeep("build"), static_cast<float>(MathUtil::GetIntRandom(50, 150, true)) / 100.0f);
    if (eng::GameObject* build = visual->FindDeep("build"); build && index < static_cast<int>(BuildingPos.size()))
        build->transform()->SetPosition(BuildingPos[static_cast<size_t>(index)]);
    PortBuildList.emplace_back(visual);
}

// Decides for each plot what it looks like and whether it can be tapped. The clear just forgets
// the old visuals, so DestoryEffect must have popped them before, as Refresh does.
void PortBuildingUI::RefreshBuildEffect() {
    PortBuildList.clear();
    // Runs from the last plot to the first, so plot 0 is pushed last.
    for (int i = kPlots - 1; i >= 0; --i) {
        const std::string n = std::to_string(i);
        DialogParts::SetActive(buildPanelBag, PanelPath, "icon" + n, false);
        eng::GameObject* button = DialogParts::Find(buildPanelBag, PanelPath, "Button" + n);
        const std::string entry = PlotEntry(i);
        const std::string emptyVisual = i == 2 ? "icon2" : "icon1";
        // Neither mark allows building, so the button is switched off; CheckBuild has no case for
        // these entries and relies on that.
        if (entry == "-1" || entry == "-0") {
            UIHelper::SetButtonEnabled(button, false);
            InitEffectByIndex(i, emptyVisual);
            continue;
        }
        auto built = portInfo->buildList.find(PortInfo::SlotKey(i));
        if (built != portInfo->buildList.end()) {
            const PortBuildConf* conf = built->second.GetConf();
            if (!conf) {
                // A building the table no longer has: the save keeps it, the plot rests.
                tLog::LogError("PortBuildingUI: port " + portConf.id + " plot " + n + " holds building \"" +
                                   built->second.id + "\", which table PortBuild lacks",
                               "");
                UIHelper::SetButtonEnabled(button, false);
                InitEffectByIndex(i, emptyVisual);
                continue;
            }
            std::string look = conf->icon;
            // This icon has a second look, and the choice is drawn again at each refresh.
            if (look == "1051") look = MathUtil::GetIntRandom(0, 2, true) == 0 ? "1051" : "1052";
            UIHelper::SetButtonEnabled(button, true);
            InitEffectByIndex(i, look);
            continue;
        }
        UIHelper::SetButtonEnabled(button, true);
        // Nothing stands here yet: "0" leaves the choice of building to the player, while another
        // entry is the id of the one building the plot is meant for.
        InitEffectByIndex(i, entry == "0" ? "1000" : "1110");
    }
}

// Redraws the whole street from portInfo, and returns at once when no panel is open. Old visuals
// are popped before new ones are made, and people are updated before the plots.
void PortBuildingUI::Refresh() {
    if (!buildPanel || buildPanelBag.empty() || !portInfo) return;
    // Measured once per opening, as BackBtnFun empties the list. A missing marker still adds a
    // zero position, so that index i keeps belonging to plot i.
    if (BuildingPos.empty()) {
        tLog::Log("Init Building Pos List!", "", 3);
        for (int i = 0; i < kPlots; ++i) {
            eng::GameObject* marker = DialogParts::Find(buildPanelBag, PanelPath, "icon" + std::to_string(i));
            BuildingPos.push_back(marker ? marker->transform()->position() : eng::Vec3{});
        }
    }
    DestoryEffect();
    RefreshNpc();
    RefreshBuildEffect();
    DialogParts::SetText(buildPanelBag, PanelPath, "StreetName", LanguageUtil::get(portConf.name));
    // The product overlay is popped and pushed again after the building visuals, so no row of a
    // removed building lingers and the overlay follows them on the UI stack.
    if (eng::GameObject* old = BuildProduct.get()) UIManager::PopSpecifiedUI(old);
    eng::GameObject* product = UIManager::PushUI(ProductPath);
    BuildProduct = product;
    BuildProductBag = product ? UIHelper::BuildDecendantsBagAndReplaceTextByTid(product, nullptr, true) : DecendantsBag{};
    for (int i = kPlots - 1; i >= 0; --i) InitProduct(i);
    InitConsumption();
}

// Shows what a building uses and makes, for buildings on a "0" plot whose row exists. The block of
// any other plot is hidden, including plots meant for one fixed building.
void PortBuildingUI::InitProduct(int index) {
    if (!BuildProduct) return;
    const std::string n = std::to_string(index);
    auto built = portInfo->buildList.find(PortInfo::SlotKey(index));
    const bool shown = built != portInfo->buildList.end() && PlotEntry(index) == "0" && built->second.GetConf();
    DialogParts::SetActive(BuildProductBag, ProductPath, "BuildProduct" + n, shown);
    if (!shown) return;
    // Part names join plot and row: plot 2, row 1 is "ButtonIMG_2_1". If one of the three parts is
    // missing the row is skipped whole, so no half-filled row appears.
    auto row = [&](int r, const std::string& item, const std::string& figure) {
        const std::string k = n + "_" + std::to_string(r);
        eng::GameObject* img = UIHelper::Get(BuildProductBag, "ButtonIMG_" + k);
        eng::GameObject* name = UIHelper::Get(BuildProductBag, "Buttonname_" + k);
        eng::GameObject* num = UIHelper::Get(BuildProductBag, "Buttonnum_" + k);
        if (!img || !name || !num) {
            tLog::LogError("UI resource Prefabs/UI/" + ProductPath + " has no row " + k, "");
            return;
        }
        if (auto* i = img->GetComponent<eng::Image>())
            if (auto sprite = StreetTexts::MaterialIcon(item)) i->SetSprite(sprite);
        if (auto* t = name->GetComponent<eng::Text>()) t->SetText(StreetTexts::ItemName(item));
        if (auto* t = num->GetComponent<eng::Text>()) t->SetText(figure);
        for (eng::GameObject* g : {img, name, num}) g->SetActive(true);
    };
    int r = 1;
    for (const auto& [item, amount] : PortInfo::GetConsumption(built->second.id))
        row(r++, item, "-" + BuildingUI::NumberToString(static_cast<float>(amount)));
    // Products start at row 0, so a second product lands on the first consumption row.
    r = 0;
    for (const auto& [item, amount] : PortInfo::GetProduct(built->second.id))
        row(r++, item, "+" + BuildingUI::NumberToString(static_cast<float>(amount)));
}

// Writes the stock held and the port's net change for the materials in kTotals. An item missing
// from either map counts as 0.
void PortBuildingUI::InitConsumption() {
    const SaveMap<int32_t> made = portInfo->GetAllProduct(), used = portInfo->GetAllConsumption();
    for (int k = 0; k < 6; ++k) {
        const std::string item = kTotals[k], n = std::to_string(k);
        DialogParts::SetText(buildPanelBag, PanelPath, "ProductName" + n, StreetTexts::ItemName(item) + ":");
        const int32_t held = Grid::userData ? Grid::userData->GetMaterialNum(item) : 0;
        DialogParts::SetText(buildPanelBag, PanelPath, "ProductNum" + n, BuildingUI::NumberToString(static_cast<float>(held)));
        auto m = made.find(item);
        auto u = used.find(item);
        // Widened to 64 bits before subtracting, so two 32-bit totals cannot overflow. With 5 made
        // and 8 used the net is -3.
        const int64_t net = (m == made.end() ? 0 : m->second) - static_cast<int64_t>(u == used.end() ? 0 : u->second);
        eng::Text* t = DialogParts::FindText(buildPanelBag, PanelPath, "ProductNum" + n + "_1");
        if (!t) continue;
        // The empty text also wipes a figure left by an earlier refresh.
        if (net == 0) {
            t->SetText("");
        } else if (net < 0) {
            // A negative number brings its own minus sign, while the plus below is put on by hand.
            t->SetText(BuildingUI::NumberToString(static_cast<float>(net)));
            t->color = Global::InsufficentRed;
        } else {
            t->SetText("+" + BuildingUI::NumberToString(static_cast<float>(net)));
            t->color = eng::Color(0, 1, 0, 1);
        }
    }
}

// Chooses the dialog for a tapped plot, once the port is known to be developed. A standing
// building comes before the row's entry, which then just settles the kind of upgrade. On an empty
// plot "0" opens the choice of buildings, while an entry such as "1091" goes straight to building
// that one.
void PortBuildingUI::CheckBuild(int index) {
    Rank* rank = PlayerRank();
    if (!rank || !portInfo) return;
    if (!rank->IsDeveleped(portConf.id)) return MateSays("Tid_762");
    const std::string entry = PlotEntry(index);
    auto built = portInfo->buildList.find(PortInfo::SlotKey(index));
    if (built != portInfo->buildList.end()) {
        BuildingUI::InitLevelUpBuildingUI(index, entry == "0" ? PortBuildType::PUB_LEVELUP : PortBuildType::ANC_LEVELUP,
                                          built->second);
        return;
    }
    if (entry == "0") {
        tLog::Log("CheckBuild:-----", "", 1);
        ChooseBuildingUI::InitChooseBiuldingPanel(index);
        return;
    }
    BuildingUI::InitLevelUpBuildingUI(index, PortBuildType::ANC_BUILD, PortBuild(entry));
}

// The carriage's answer depends on the order of the tests. A port already developed gets the offer
// to give it up, whatever the count; after that come a port with no usable plots, the fixed
// ceiling on ports, and the skill limit. The offer to develop is made just when the count lies
// below that limit.
void PortBuildingUI::RemoveBtn() {
    Rank* rank = PlayerRank();
    if (!rank || !Grid::userData) return;
    const int32_t n = rank->GetDevelopedPortCount();
    auto no = [] { CloseStreetChat(); };
    if (rank->IsDeveleped(portConf.id)) {
        GovtOfficialUI::InitGovtOfficialUI([] { PortBuildingUI::GetInstance()->RemoveDevelopedPort(); }, "Tid_1060", no,
                                           "Tid_1061", "Tid_924");
    } else if (!IsCanManage(portConf)) {
        CarriageSays("chatId_484");
    } else if (n > 5) {
        CarriageSays("Tid_710");
    } else if (n < Grid::userData->characterSkill.GetMaxBuildNum()) {
        GovtOfficialUI::InitGovtOfficialUI([] { PortBuildingUI::GetInstance()->FeteCallBack(); }, "Tid_1059", no,
                                           "Tid_702", "Tid_924");
    } else {
        // Looks for the skill that covers one port more than now: with 2 developed it asks for 3.
        // If none is found the name is left blank in the line.
        auto skill = Grid::userData->characterSkill.GetSkillByManagerNum(n + 1);
        std::string line = LanguageUtil::get("Tid_735");
        StringUtil::ReplaceAll(line, "d%", skill ? LanguageUtil::get(skill->name) : std::string());
        CarriageSays(line);
    }
}

// Runs when the player accepts the offer to develop. The chat closes first, since the buttons
// leave that to the callback and the carriage speaks again below. Nobility is tested before
// investment, so a player lacking both hears "Tid_799".
void PortBuildingUI::FeteCallBack() {
    CloseStreetChat();
    Rank* rank = PlayerRank();
    if (!rank) return;
    if (!rank->IsGreaterNobility(NobilityRank::Baron)) return CarriageSays("Tid_799");
    if (!Rank::CheckPortInvested(portConf.id)) return CarriageSays("Tid_800");
    PortSceneManager* port = PortSceneManager::Find();
    // The scene manager's state of the port comes first; the street's own is the fallback when
    // there is no manager or it holds none.
    std::shared_ptr<PortInfo> here = port && port->portInfo ? port->portInfo : portInfo;
    here->AddDevelopedPort();
    Refresh();
    CarriageSays("chatId_447");
}

void PortBuildingUI::RemoveDevelopedPort() {
    CloseStreetChat();
    if (!portInfo) return;
    portInfo->RemoveDevelopedPort();
    // Redrawn after the state has changed, so the plots show what the port holds now.
    Refresh();
    CarriageSays("Tid_729");
}

// Leaves the street in one of two ways. A visit clears the whole UI and has PortSceneManager set
// the port up again; a viewing pops its own panels one by one, so what lies beneath stays.
void PortBuildingUI::BackBtnFun() {
    DestoryEffect();
    if (isPortComing) {
        isPortComing = false;
        UIManager::Clear();
        if (PortSceneManager* port = PortSceneManager::Find()) port->Init();
    } else {
        if (eng::GameObject* p = BuildProduct.get()) UIManager::PopSpecifiedUI(p);
        if (eng::GameObject* back = PortSenceUI::HasInstance() ? PortSenceUI::GetInstance()->BackBtn.get() : nullptr)
            UIManager::PopSpecifiedUI(back);
        if (eng::GameObject* p = buildPanel.get()) UIManager::PopSpecifiedUI(p);
        // Has to run before the holder is destroyed below, because Npc finds the figures among its
        // children. Names without a figure are skipped.
        for (const std::string& name : effectName)
            if (eng::GameObject* npc = Npc(name)) UIManager::PopSpecifiedUI(npc);
    }
    if (eng::GameObject* holder = roleParent.get()) eng::Object::Destroy(holder);
    // The singleton stays, so its references are emptied by hand. Refresh takes the empty panel
    // and bag as a closed street, and an empty BuildingPos makes the next opening measure its
    // markers afresh.
    buildPanel = nullptr;
    buildPanelBag.clear();
    BuildProduct = nullptr;
    BuildProductBag.clear();
    Npclists.clear();
    BuildingPos.clear();
}
