/*
 * Draws one section's small map: markers for its villages, ports, fish, monsters and the player's
 * ship, with found/total counts. Attach finds the buttons and pushes a separate UI layer for the
 * markers; Init then fills that layer from the shared layout and the player's saved finds, moves
 * labels that collide and writes the counts. Tapping a port's marker leads through a question to
 * OnClickPort, which stores the target in Global and closes the panel. Since the marker layer is a
 * UI of its own, DestoryPanel has to take it down together with the panel.
 */
#include "explore/map/ThumbMapUI.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/player/UserData.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "explore/DetailUI.h"
#include "explore/map/AreaMapUI.h"
#include "explore/map/MapMainUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "story/TaskBag.h"
#include "world/CityInfo.h"
#include "world/MapSaveData.h"
#include "world/sections/LocationUtil.h"

REGISTER_COMPONENT(ThumbMapUI);

namespace {

const std::string kPanel = "Common/Map/Minutemap";

std::string MapLayoutKey(int row, int col) { return std::to_string(row) + "_" + std::to_string(col); }

// An empty id stands for the current section. Null covers both no player data and a section
// without a record, and the lookups built on it then report nothing as found.
const MapSaveData* Saved(const std::string& mapId) {
    const UserData* ud = Grid::userData.get();
    if (!ud) return nullptr;
    const std::string id = mapId.empty() ? MapMainUI::CurrentMapId() : mapId;
    auto it = ud->mapDataDictionary.find(id);
    return it == ud->mapDataDictionary.end() ? nullptr : it->second.get();
}

void Hide(eng::GameObject* marker, const char* part) {
    if (eng::GameObject* g = marker->FindDeep(part)) g->SetActive(false);
}

void Show(eng::GameObject* marker, const char* part, bool on) {
    if (eng::GameObject* g = marker->FindDeep(part)) g->SetActive(on);
}

void Label(eng::GameObject* marker, const std::string& text, const char* part = "nameTxt") {
    eng::GameObject* g = marker->FindDeep(part);
    if (auto* t = g ? g->GetComponent<eng::Text>() : nullptr) t->SetText(text);
}

// The box a marker's label draws, in the marker layer's space: its lines, not its whole rect.
std::optional<eng::Rect> LabelBox(eng::GameObject* marker, eng::GameObject* label) {
    // The box is centred on the label's anchor and sized by its text. A marker at (100, 50) with a
    // 60 by 16 text at offset (0, -20) gives x 70, y 22. A label that is hidden or has no text
    // takes no room and gives nothing.
    auto* t = label->GetComponent<eng::Text>();
    eng::RectTransform* r = label->rectTransform();
    if (!t || !r || !label->activeSelf() || t->text().empty()) return std::nullopt;
    const eng::Vec3 m = marker->transform()->localPosition();
    const float w = t->preferredWidth(), h = t->preferredHeight();
    return eng::Rect{m.x + r->anchoredPosition.x - w / 2, m.y + r->anchoredPosition.y - h / 2, w, h};
}

// The comparisons are strict, so boxes that merely share an edge do not meet: one ending at x 60
// and one starting there may stand side by side.
bool Meets(const eng::Rect& a, const eng::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

template <class T> std::vector<T> Sorted(std::optional<std::vector<T>> v, const char* what, const std::string& mapId) {
    // No value means the layout could not be read, which is logged; an empty list is a valid
    // section without such places and passes silently.
    if (!v) {
        tLog::LogError(std::string("ThumbMapUI: the ") + what + " of section " + mapId + " do not read; none shown", "");
        return {};
    }
    ThumbMapUI::SortByCol(*v);
    return *v;
}

}  // namespace

void ThumbMapUI::Attach() {
    CannonroomUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, true);
    auto button = [this](const char* name) -> eng::Button* {
        eng::GameObject* g = DialogParts::Find(CannonroomUIDecendantsBag, kPanel, name);
        return g ? g->GetComponent<eng::Button>() : nullptr;
    };
    worldBtn = button("worldBtn");
    earthBtn = button("earthBtn");
    // The callbacks hold a Ref and ask it again on each click, so a click that comes after the
    // panel is gone does nothing.
    eng::Ref<ThumbMapUI> self(this);
    if (eng::Button* b = worldBtn.get()) b->onClick.Add([self] {
            if (ThumbMapUI* t = self.get()) t->ShowWorldPanel();
        });
    if (eng::Button* b = earthBtn.get()) b->onClick.Add([self] {
            if (ThumbMapUI* t = self.get()) t->ShowAreaMap();
        });
    // Has to happen before Init, because Marker makes nothing while this layer is missing.
    emptyMap = UIManager::PushUI(MapMainUI::MarkerLayerPath);
}

// Linear on both axes. With a ratio of 10 and a startPos.x of -500, row 3 would lie at x -470.
eng::Vec3 ThumbMapUI::MarkerPosition(int row, int col) const {
    return {ratio * static_cast<float>(row) + startPos.x, ratio * static_cast<float>(col) + startPos.y, 0};
}

eng::GameObject* ThumbMapUI::Marker(const std::string& templ, int row, int col, const std::string& key) {
    eng::GameObject* layer = emptyMap.get();
    if (!layer) return nullptr;
    eng::GameObject* m = eng::Resources::Instantiate(templ, layer->transform());
    if (!m) return nullptr;
    // Named by what it marks, so each can be found (and tapped) by its path.
    if (!key.empty()) m->name = MathUtil::GetPathEndStr(templ) + "_" + key;
    m->transform()->SetLocalPosition(MarkerPosition(row, col));
    return m;
}

// The order matters: SpreadLabels needs the markers placed and labelled, the ship's own included,
// and Counts prints what Villages and Ports have added up. The counters are not reset here, so a
// second call on the same panel would count twice. Without a layout nothing is drawn or written.
void ThumbMapUI::Init(const std::string& id, std::shared_ptr<const Layout> shared, const MapConf& conf) {
    mapId = id;
    layout_ = std::move(shared);
    if (!layout_) return;
    const Layout& layout = *layout_;
    DialogParts::SetText(CannonroomUIDecendantsBag, kPanel, "nameTxt", LanguageUtil::get(conf.randomtypename));
    Villages(layout);
    Ports(layout);
    std::vector<MapFish> fish = Map::GetFishs(layout);
    SortByCol(fish);
    for (const MapFish& f : fish) Marker(fishSource, f.row, f.col);
    std::vector<MapMonster> monsters = Map::GetMonsters(layout, mapId);
    SortByCol(monsters);
    for (const MapMonster& m : monsters) Marker(monsterSource, m.row, m.col);
    Self();
    SpreadLabels();
    Counts();
}

void ThumbMapUI::SpreadLabels() {
    eng::GameObject* layer = emptyMap.get();
    if (!layer) return;
    // Neighbouring markers a few tiles apart would write their names over each other or over the
    // next marker: a name that meets one goes above its own marker instead, when that side is free.
    std::vector<std::pair<eng::GameObject*, eng::Rect>> markers;
    for (auto& ch : layer->children()) {
        eng::GameObject* m = ch.get();
        eng::RectTransform* r = m->rectTransform();
        if (!r || !m->activeSelf()) continue;
        const eng::Vec3 p = m->transform()->localPosition();
        markers.push_back({m, {p.x - r->sizeDelta.x / 2, p.y - r->sizeDelta.y / 2, r->sizeDelta.x, r->sizeDelta.y}});
    }
    // Holds the labels settled so far. Markers are handled in child order, so an earlier name
    // keeps its place and a later one gives way, while the pictures of all active markers count as
    // taken from the start.
    std::vector<eng::Rect> names;
    auto free = [&](eng::GameObject* self, const eng::Rect& box) {
        for (const eng::Rect& n : names)
            if (Meets(n, box)) return false;
        for (const auto& [m, r] : markers)
            if (m != self && Meets(r, box)) return false;
        return true;
    };
    for (const auto& [m, rect] : markers) {
        // The goods and investment labels stay where they are; they are collected first so that a
        // moved name can be kept off them.
        std::vector<eng::Rect> own;
        for (const char* part : {"sgoodsTxt", "unInvest"})
            if (eng::GameObject* g = m->FindDeep(part))
                if (std::optional<eng::Rect> box = LabelBox(m, g)) own.push_back(*box);
        if (eng::GameObject* name = m->FindDeep("nameTxt"))
            if (std::optional<eng::Rect> box = LabelBox(m, name)) {
                if (!free(m, *box)) {
                    // Above, then beside it on the right or the left; below when none is free.
                    eng::RectTransform* r = name->rectTransform();
                    const eng::Vec2 below = r->anchoredPosition;
                    // Half the marker, half the name and a gap of 2: a marker 40 wide with a name
                    // 60 wide shifts the name by 20 + 30 + 2 = 52.
                    const float side = rect.width / 2 + box->width / 2 + 2;
                    for (eng::Vec2 at : {eng::Vec2{below.x, -below.y}, eng::Vec2{below.x + side, 0}, eng::Vec2{below.x - side, 0}}) {
                        r->anchoredPosition = at;
                        std::optional<eng::Rect> moved = LabelBox(m, name);
                        const bool ownSide =
                            std::any_of(own.begin(), own.end(), [&](const eng::Rect& o) { return Meets(o, *moved); });
                        // The box is measured again at the trial position, and the first free one
                        // wins. Otherwise the old position is put back before the next try, so a
                        // name with no free side ends up where it began.
                        if (free(m, *moved) && !ownSide) {
                            box = moved;
                            break;
                        }
                        r->anchoredPosition = below;
                    }
                }
                own.push_back(*box);
            }
        names.insert(names.end(), own.begin(), own.end());
    }
}

void ThumbMapUI::Villages(const Layout& layout) {
    for (const MapCity& c : Sorted(Map::GetCities(layout), "villages", mapId)) {
        ++SumVillage;
        eng::GameObject* m = Marker(sourceTown, c.row, c.col, c.villageId);
        if (!m) continue;
        // GetCity returns a record only for a village already found, so null here means not found.
        // The marker template carries both icons, and the one that does not apply is hidden.
        const CityInfo* city = GetCity(c.villageId, mapId);
        if (city) {
            Hide(m, "icon1");
            ++village;
            Label(m, LanguageUtil::get("Tid_52") + (city->isExplore ? LanguageUtil::get("Tid_761") : ""));
        } else {
            Hide(m, "icon");
            Label(m, LanguageUtil::get("Tid_52"));
        }
    }
}

void ThumbMapUI::Ports(const Layout& layout) {
    for (const MapPort& p : Sorted(Map::GetPorts(layout), "ports", mapId)) {
        // Supply ports all have the id "0", so their tile goes into the key instead, as in
        // "supply_3_12"; otherwise their markers would share one name.
        eng::GameObject* m = Marker(source, p.row, p.col, p.portTypeId == "0" ? "supply_" + MapLayoutKey(p.row, p.col) : p.portTypeId);
        if (m) Hide(m, "tasktTip");
        if (p.portTypeId == "0") {
            const bool found = isFindSupply(p.row, p.col, mapId);
            ++sumSupply;
            if (found) ++supply;
            if (!m) continue;
            Hide(m, found ? "icon1" : "icon");
            Label(m, LanguageUtil::get("Tid_34"));
            Hide(m, "stasteFlag");
        } else {
            const bool found = isFindPort(p.portTypeId, mapId);
            // Ports of a type other than main or normal get a marker but enter neither count.
            if (p.PortGroupTypeName_TypeId == PortGroupTypeName_TypeId::main) {
                ++sumMainPort;
                if (found) ++mainPort;
            } else if (p.PortGroupTypeName_TypeId == PortGroupTypeName_TypeId::normal) {
                ++SumPort;
                if (found) ++portCount;
            }
            if (m) PortMarker(m, p);
        }
        if (!m) continue;
        if (eng::GameObject* b = m->FindDeep("battleState")) {
            // Without player data the list is empty and the battle mark is switched off.
            const auto& war = Grid::userData ? Grid::userData->rank.portOfBattle : std::vector<std::string>{};
            b->SetActive(std::find(war.begin(), war.end(), p.portTypeId) != war.end());
        }
    }
}

// A port without a table row keeps its bare marker: both icons as the template has them, no label
// and no click. Ports has already hidden its task mark.
void ThumbMapUI::PortMarker(eng::GameObject* m, const MapPort& p) {
    const std::string& id = p.portTypeId;
    std::optional<PortConf> conf = PortConf::ById(id);
    if (!conf) return;
    if (isFindPort(id, mapId)) {
        std::optional<goodsConf> goods = conf->GetSGoods();
        Show(m, "sgoodsTxt", true);
        Label(m, LanguageUtil::get("Tid_72") + (goods ? LanguageUtil::get(goods->good) : std::string()), "sgoodsTxt");
        Hide(m, "icon1");
    } else {
        Hide(m, "icon");
    }
    // The card run's marks: the run's state carries no port events yet, so no port has one.
    const UserData* ud = Grid::userData.get();
    CountryType nation = CountryType::Country_None;
    const MapSaveData* saved = Saved(mapId);
    const PortInfo* info = nullptr;
    // The owner comes from the saved record if there is one, then from the table row. If that does
    // not read as a number either, the nation stays Country_None.
    if (saved)
        if (auto it = saved->portList.find(id); it != saved->portList.end()) info = it->second.get();
    // Unsaved: the owner a fresh record of the port would have.
    if (info) nation = info->countryType;
    else if (std::optional<int32_t> n = rows::ReadInt(conf->nation)) nation = static_cast<CountryType>(*n);
    // Shown on ports of the player's own country. Without an investment it is active but has an
    // empty text, so LabelBox reserves no room for it.
    if (eng::GameObject* g = m->FindDeep("unInvest")) {
        const bool invested = ud && std::find(ud->portsInvested.begin(), ud->portsInvested.end(), id) != ud->portsInvested.end();
        if (auto* t = g->GetComponent<eng::Text>()) t->SetText(invested ? LanguageUtil::get("Tid_97") : "");
        g->SetActive(ud && nation == ud->rank.countryType);
    }
    // Flags are child objects named by the nation's number, so a nation with value 3 switches on
    // the part "3".
    if (eng::GameObject* flag = m->FindDeep(std::to_string(static_cast<int32_t>(nation)))) flag->SetActive(true);
    Show(m, "tasktTip", TaskBag::CheckSideStory(id) != nullptr);
    Label(m, LanguageUtil::get(conf->name) + " " + LanguageUtil::get(conf->classInfo));
    if (auto* b = m->GetComponent<eng::Button>()) {
        eng::Ref<ThumbMapUI> self(this);
        // Capturing id copies the string. That is needed because id refers into the port list,
        // which is gone once Ports returns, long before a click.
        b->onClick.Add([self, id] {
            if (ThumbMapUI* t = self.get()) t->AskNavigation(id);
        });
    }
}

// The ship is marked only when the shown section is the one the player is in. In port the position
// comes from the stored scene data, at sea from the ship object; FindLocation turns either into a
// tile. At sea without a ship there is no marker.
void ThumbMapUI::Self() {
    if (mapId != MapMainUI::CurrentMapId()) return;
    eng::Vec3 at{ExploreSceneInitData::player_x, ExploreSceneInitData::player_y, 0};
    if (!MapMainUI::InPort()) {
        eng::GameObject* ship = Grid::player.get();
        if (!ship) return;
        at = ship->transform()->position();
    }
    const X_Y tile = LocationUtil::FindLocation(at.x, at.y);
    Marker(SelfPath, tile.x, tile.y);
}

// Writes found before total, so 3 found of 12 reads "3/12".
void ThumbMapUI::Counts() {
    const DecendantsBag& bag = CannonroomUIDecendantsBag;
    auto of = [](int a, int b) { return std::to_string(a) + "/" + std::to_string(b); };
    DialogParts::SetText(bag, kPanel, "mainPortTxt", of(mainPort, sumMainPort));
    DialogParts::SetText(bag, kPanel, "normalPortTxt", of(portCount, SumPort));
    DialogParts::SetText(bag, kPanel, "bujiPortTxt", of(supply, sumSupply));
    DialogParts::SetText(bag, kPanel, "townTxt", of(village, SumVillage));
}

void ThumbMapUI::DestoryPanel() {
    if (eng::GameObject* b = backPanel.get()) UIManager::PopSpecifiedUI(b);
    if (eng::GameObject* l = emptyMap.get()) UIManager::PopSpecifiedUI(l);
    // The object is fetched and the members are cleared before the panel itself is popped, since
    // that may end this component. After the pop only a static call follows, and nothing may be
    // added there that touches members. MapMainUI's references are dropped first, so it does not
    // keep pointing at a closed panel.
    eng::GameObject* self = gameObject();
    backPanel = nullptr;
    emptyMap = nullptr;
    if (MapMainUI::HasInstance()) {
        MapMainUI::GetInstance()->thumbMap = nullptr;
        MapMainUI::GetInstance()->backBtn = nullptr;
    }
    UIManager::PopSpecifiedUI(self);
    MapMainUI::PanelPause(false);
}

void ThumbMapUI::ShowWorldPanel() {
    DestoryPanel();
    MapMainUI::ShowWorldPanel();
}

void ThumbMapUI::ShowAreaMap() {
    const std::string shown = mapId;
    std::optional<std::string> world = MapMainUI::WorldOfSection(shown);
    // The world is worked out while the panel is still open. If the section has none, or its id
    // does not read as a number, the panel simply stays.
    std::optional<int32_t> index = world ? rows::ReadInt(*world) : std::nullopt;
    if (!index) return;
    DestoryPanel();
    MapMainUI::ShowAreaMap(*index);
}

// A missing section, a missing record and an empty record all give false. The same holds for
// isFindSupply, which looks a port up by row and col because supply ports have no id of their own.
bool ThumbMapUI::isFindPort(const std::string& portId, const std::string& mapId) {
    const MapSaveData* s = Saved(mapId);
    if (!s) return false;
    auto it = s->portList.find(portId);
    return it != s->portList.end() && it->second && it->second->isFind;
}

bool ThumbMapUI::isFindSupply(int row, int col, const std::string& mapId) {
    const MapSaveData* s = Saved(mapId);
    if (!s) return false;
    auto it = s->VillagePortList.find(std::to_string(row) + "_" + std::to_string(col));
    return it != s->VillagePortList.end() && it->second && it->second->isFind;
}

const CityInfo* ThumbMapUI::GetCity(const std::string& id, const std::string& mapId) {
    const MapSaveData* s = Saved(mapId);
    if (!s) return nullptr;
    auto it = s->cityList.find(id);
    return it != s->cityList.end() && it->second && it->second->isFind ? it->second.get() : nullptr;
}

bool ThumbMapUI::isFindCity(const std::string& id, const std::string& mapId) { return GetCity(id, mapId) != nullptr; }

// Does nothing while in port, where a tap on a marker sets no target. The first "info" in the
// question is replaced by the port's name, or by what its id yields when the port has no name; a
// text without that word is asked unchanged.
void ThumbMapUI::AskNavigation(const std::string& portId) {
    if (MapMainUI::InPort() || !layout_) return;
    std::string ask = LanguageUtil::get("Tid_1071");
    const std::string name = LanguageUtil::get(PortConf::GetName(portId).value_or(portId));
    if (size_t at = ask.find("info"); at != std::string::npos) ask.replace(at, 4, name);
    eng::Ref<ThumbMapUI> self(this);
    // The question keeps its own share of the layout, so it stays alive for the answer even if the
    // panel lets go of it.
    std::shared_ptr<const Layout> shared = layout_;
    JudgeUI::GetInstance()->InitJudgeUI(
        [self, portId, shared] {
            if (ThumbMapUI* t = self.get()) t->OnClickPort(portId, *shared);
        },
        ask);
}

// Closes the question first, then checks the port's row, its section and its layout entry before
// writing anything. If one fails, the earlier target stays whole and the map stays open. The
// section's part must hold two numbers, as both are read below.
void ThumbMapUI::OnClickPort(const std::string& portId, const Layout& layout) {
    JudgeUI::GetInstance()->DestroyJudgeUI();
    std::optional<PortConf> conf = PortConf::ById(portId);
    std::optional<MapConf> section = conf ? MapConf::ById(conf->area) : std::nullopt;
    std::optional<MapPort> entry = Map::GetPortInfo(layout, portId);
    if (!section || section->part.size() != 2 || !entry) {
        tLog::LogError("ThumbMapUI::OnClickPort: port \"" + portId + "\" has no section with a grid place or no layout entry; no target", "");
        return;
    }
    Global::HintArea = conf->area;
    Global::MapCol = section->part[0];
    Global::MapRow = section->part[1];
    Global::HintPortId = portId;
    // Layout positions are hundredths of a scene unit, so 350 becomes 3.5.
    Global::HintPortPos = {static_cast<float>(entry->portPosX) / 100.0f, static_cast<float>(entry->portPosY) / 100.0f};
    DestoryPanel();
    // Comes after the Global fields are set, so the refresh sees the new target.
    DetailUI::RefreshNavigation();
}
