// The school's panel components: the school, the teaching, the tree and the information.
#include <algorithm>
#include <charconv>

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "governance/SchoolMainUI.h"
#include "governance/school/SchoolText.h"
#include "governance/school/SchoolUI.h"
#include "governance/school/TeachInfoUI.h"
#include "governance/school/TechTree.h"
#include "governance/school/TechTreeUI.h"
#include "governance/school/teach.h"
#include "governance/school/teachUI.h"
#include "port/CommonUI.h"
#include "port/PortSceneManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

// Runs the school's screens. The welcome opens the teaching panel, which shows the science the
// current port teaches and leads on to the tree; a cell clicked in the tree passes its row to the
// information panel. Whether a science is learnt is read from the player's schoolScience through
// teach::hasLearnTech, and teach::LearnScience is where materials are taken for a new one. The
// panels open one another through SchoolMainUI and use SchoolText to turn a table row into texts,
// sprites and a cost.
REGISTER_COMPONENT(SchoolUI);
REGISTER_COMPONENT(teach);
REGISTER_COMPONENT(teachUI);
REGISTER_COMPONENT(TechTree);
REGISTER_COMPONENT(TechTreeUI);
REGISTER_COMPONENT(TeachInfoUI);

using SchoolText::Cell;
using SchoolText::SetSprite;
using SchoolText::SetText;

namespace {
// A missing part is logged and comes back null, and the panel still opens: OnClick, SetText and
// SetSprite pass over null. When "content" itself is missing, each part looked up below it is
// logged as well.
eng::GameObject* Need(eng::GameObject* root, const std::string& name, const std::string& resource) {
    eng::GameObject* g = root ? root->FindDeep(name) : nullptr;
    if (!g) tLog::LogError("UI resource " + resource + " has no part \"" + name + "\"", "");
    return g;
}
void OnClick(eng::GameObject* g, std::function<void()> f) {
    if (!g) return;
    if (auto* b = g->GetComponent<eng::Button>()) b->onClick.Add(std::move(f));
}
std::string ScienceTypeName(const JsonDataManager::Json& row) {
    // Only the one-character types "1" to "4" have a name, taken from index 0 to 3 of skillString:
    // "3" reads skillString[2]. Anything else, such as "12" or an empty cell, gives an empty text.
    const std::string type = Cell(row, "type");
    if (type.size() == 1 && type[0] >= '1' && type[0] <= '4') return LanguageUtil::get(Global::skillString[type[0] - '1']);
    return "";
}
// The port scene's own record wins while it has an id; otherwise the port is looked up by the id
// in PortSceneInitData. The result may be empty, so callers test it before use.
std::optional<PortConf> Port() {
    if (PortSceneManager* p = PortSceneManager::Find(); p && !p->portConf.id.empty()) return p->portConf;
    return PortConf::ById(PortSceneInitData::portTypeId.value_or(""));
}
}  // namespace

// ---- the school ----
void SchoolUI::Start() {
    // Built before the texts below, which take the greeting, the name and the icon from it.
    baseInfo = std::make_unique<BasePortWelcome>(PortBuildId::school);
    eng::GameObject* root = gameObject();
    const std::string& res = SchoolMainUI::SchoolPath;
    npcChatTxt = Need(root, "npc_talk", res);
    npcNameTxt = Need(root, "npc_text", res);
    portNpc = Need(root, "npc", res);
    SeilShipBtn = Need(root, "SeilShipBtn", res);
    SetText(npcChatTxt.get(), baseInfo->str);
    SetText(npcNameTxt.get(), baseInfo->name);
    SetSprite(portNpc.get(), "icon/roleIcon/" + baseInfo->iconId);
    OnClick(SeilShipBtn.get(), [] { SchoolMainUI::InitTeachPanel(); });
    TaskBag::CheckStory("2", PortSceneInitData::portTypeId.value_or(""), "5", nullptr, CountryType::Country_None, true);
}

// ---- the rule ----
bool teach::hasLearnTech(const std::string& id) {
    return Grid::userData && Grid::userData->schoolScience.GetLearnSkillState(id);
}

// Returns 0 when taught, 1 when the prerequisite is not learnt, and 2 when player data, materials
// or the port are lacking or the payment fails. Materials are tested first, so a player short of
// both gets 2. Nothing is changed until each test has passed.
int teach::LearnScience(const std::vector<StringUtil::ItemEntry>& materialList, const std::string& requirement) {
    if (!Grid::userData) return 2;
    UserData& user = *Grid::userData;
    std::vector<UserData::ItemTable> cost;
    for (const StringUtil::ItemEntry& e : materialList) {
        if (user.GetMaterialNum(e.itemId) < e.num) return 2;
        cost.push_back({{"itemId", e.itemId}, {"num", std::to_string(e.num)}});
    }
    // The text "null" means the science has no prerequisite, and test mode skips this check but
    // not the cost.
    if (requirement != "null" && !Global::isTest && !hasLearnTech(requirement)) return 1;
    std::optional<PortConf> port = Port();
    if (!port) return 2;
    // All or nothing: a cost that cannot be taken whole teaches nothing.
    if (!user.ChangeMaterialByList(cost, false)) return 2;
    // What is learnt is the current port's tskill, the same key by which teachUI::initUI finds the
    // row it shows.
    user.schoolScience.LearnScienceSkill(port->tskill);
    return 0;
}

// ---- the teaching ----
void teachUI::Start() {
    eng::GameObject* root = gameObject();
    const std::string& res = SchoolMainUI::TeachPath;
    content = Need(root, "content", res);
    eng::GameObject* c = content.get();
    skillType = Need(c, "skillType", res);
    skillName = Need(c, "skillName", res);
    skillInfo = Need(c, "skillInfo", res);
    requireSkill = Need(c, "requireSkill", res);
    areaTxt = Need(c, "areaTxt", res);
    scienceIcon = Need(c, "Image", res);
    treeBtn = Need(root, "treeBtn", res);
    learnBtn = Need(root, "learnBtn", res);
    // The rule lives on the same object as the panel, and LearnScience below reaches it through
    // this reference.
    teach_ = root->AddComponent<teach>();
    OnClick(treeBtn.get(), [] { SchoolMainUI::InitTeachTreePanel(); });
    // The handler holds a Ref and tests it on each click, so a click does nothing once the
    // component is gone.
    eng::Ref<teachUI> self(this);
    OnClick(learnBtn.get(), [self] {
        if (teachUI* t = self.get()) t->LearnScience();
    });
    initUI();
}

// Greys or frees the learn button; without the button or its Button component nothing happens.
void teachUI::SetLearnable(bool on) {
    if (eng::GameObject* b = learnBtn.get())
        if (auto* button = b->GetComponent<eng::Button>()) button->interactable = on;
}

void teachUI::initUI() {
    // The panel-wide replacement by text id runs before the single texts are set, so that the
    // values written below are the last ones.
    UIHelper::ReplaceTextByTid(UIHelper::BuildDecendantsBag(gameObject(), nullptr, true));
    // Emptied before the lookup: if the port or its science row is not found, no earlier science
    // stays behind, and LearnScience returns at once because data is empty.
    data.reset();
    materialList.clear();
    std::optional<PortConf> port = Port();
    JsonDataManager::Table row = port ? JsonDataManager::getDataById("science", port->tskill) : nullptr;
    if (!row) {
        tLog::LogError("school: port \"" + (port ? port->id : std::string("?")) + "\" teaches \"" +
                           (port ? port->tskill : std::string("?")) + "\", which table \"science\" lacks; nothing to learn",
                       "");
        SetLearnable(false);
        return;
    }
    data = *row;
    const std::string id = Cell(*row, "id");
    const bool learnt = teach::hasLearnTech(id);
    SetText(content ? content->FindDeep("Tid_006") : nullptr, LanguageUtil::get(learnt ? "Tid_328" : "Tid_506"));
    SetSprite(scienceIcon.get(), "icon/scienceIcon/" + id);
    SetText(skillType.get(), ScienceTypeName(*row));
    SetText(skillName.get(), LanguageUtil::get(Cell(*row, "name")));
    SetText(skillInfo.get(), LanguageUtil::get(Cell(*row, "info")));
    SetText(requireSkill.get(), SchoolText::RequirementText(*row));
    std::optional<std::string> area = SchoolText::AreaTextId(port->area);
    SetText(areaTxt.get(), area ? LanguageUtil::get(*area) : "");
    std::optional<std::vector<StringUtil::ItemEntry>> cost = SchoolText::ShowCost(content.get(), *row, true);
    if (cost) materialList = *cost;
    // Needs a science not yet learnt, an area that resolves and a cost that reads. Too few
    // materials or a missing prerequisite leave the button on; those are answered with a reminder
    // on the click.
    SetLearnable(!learnt && area && cost);
}

void teachUI::LearnScience() {
    teach* t = teach_.get();
    if (!t || !data) return;
    const int result = t->LearnScience(materialList, Cell(*data, "requirement"));
    if (result == 2) return CommonUI::ReminderUIShow("Tid_648");
    if (result == 1) return CommonUI::ReminderUIShow("Tid_803");
    std::string said = LanguageUtil::get("Tid_778");
    // The message holds the marker "d%", which is replaced by the science's name.
    StringUtil::ReplaceAll(said, "d%", LanguageUtil::get(Cell(*data, "name")));
    NpcChatControl::ShowNpcChat(said);
    // Fills the panel again, so the learnt label, the button and the amounts' colours follow the
    // purchase.
    initUI();
}

// ---- the tree ----
bool TechTree::hasLearnTech(const std::string& id) { return teach::hasLearnTech(id); }

// Gives copies of the rows of one type, ordered by id. The position in this list is the number of
// the cell that shows the row, so Fill and onCellSelected both depend on this order. Ids compare
// as text: "10" comes before "9".
std::vector<JsonDataManager::Json> TechTree::getData(const std::string& indexStr) {
    std::vector<JsonDataManager::Json> rows;
    if (JsonDataManager::Table table = JsonDataManager::getData("science"))
        for (const auto& [key, row] : table->items())
            if (Cell(row, "type") == indexStr) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::string(Cell(a, "id")) < std::string(Cell(b, "id"));
    });
    return rows;
}

void TechTreeUI::Start() {
    eng::GameObject* root = gameObject();
    const std::string& res = SchoolMainUI::TreePath;
    panel1 = Need(root, "panel1", res);
    panel2 = Need(root, "panel2", res);
    content = Need(root, "content", res);
    eng::GameObject* c = content.get();
    treeType1 = Need(c, "treetype1", res);
    treeType2 = Need(c, "treetype2", res);
    seaBtn = Need(c, "seaBtn", res);
    backBtn = Need(c, "backBtn", res);
    battleBtn = Need(c, "battleBtn", res);
    techTree = root->AddComponent<TechTree>();
    UIHelper::ReplaceTextByTid(UIHelper::BuildDecendantsBag(root, nullptr, true));
    // The tree opens on the sea tab; this fills both lists and their cells before any click is
    // wired.
    switchSeaSkill();
    AddListener();
}

// Exactly one tab is marked: "img0" is shown on one button and hidden on the other.
void TechTreeUI::Mark(bool sea) {
    if (eng::GameObject* b = seaBtn.get())
        if (eng::GameObject* img = b->FindChild("img0")) img->SetActive(sea);
    if (eng::GameObject* b = battleBtn.get())
        if (eng::GameObject* img = b->FindChild("img0")) img->SetActive(!sea);
}

void TechTreeUI::switchSeaSkill() {
    Mark(true);
    SetText(treeType1.get(), LanguageUtil::get("chatId_340"));
    SetText(treeType2.get(), LanguageUtil::get("chatId_341"));
    // The sea tab holds types 3 and 4, the battle tab types 1 and 2; each type has its own panel.
    list1 = TechTree::getData("3");
    list2 = TechTree::getData("4");
    refresh();
}

void TechTreeUI::switchBattleSkill() {
    Mark(false);
    SetText(treeType1.get(), LanguageUtil::get("chatId_338"));
    SetText(treeType2.get(), LanguageUtil::get("chatId_339"));
    list1 = TechTree::getData("1");
    list2 = TechTree::getData("2");
    refresh();
}

// Adds this list's learnt sciences to LearnSkillNum, then matches cells to rows by the number in
// the cell's name: "item12" shows list[12]. The count runs over the rows, so it does not depend on
// how many cells the panel has.
void TechTreeUI::Fill(eng::GameObject* panel, const std::vector<JsonDataManager::Json>& list) {
    if (!panel) return;
    for (size_t j = 0; j < list.size(); ++j)
        if (TechTree::hasLearnTech(Cell(list[j], "id"))) ++LearnSkillNum;
    // Cells past the list are hidden: a shorter tab must not show the other tab's sciences.
    for (const auto& child : panel->children()) {
        const std::string& name = child->name;
        size_t j = 0;
        // The start is capped at the name's length, so a name under four characters gives an empty
        // range, which does not parse, and the cell is hidden. The same holds for plain "item".
        auto [end, ec] = std::from_chars(name.data() + std::min<size_t>(4, name.size()), name.data() + name.size(), j);
        const bool shown = name.rfind("item", 0) == 0 && ec == std::errc() && j < list.size();
        child->SetActive(shown);
        if (shown) initItemData(list[j], child.get());
    }
}

void TechTreeUI::refresh() {
    // Must be zeroed before the two Fill calls, which both add to it: 3 learnt in the first list
    // and 2 in the second show as 5 before the slash. The number after it is the constant
    // kCounterOver, not the length of the lists.
    LearnSkillNum = 0;
    Fill(panel1.get(), list1);
    Fill(panel2.get(), list2);
    SetText(content ? content->FindDeep("techNumTxt") : nullptr,
            std::to_string(LearnSkillNum) + "/" + std::to_string(kCounterOver));
}

void TechTreeUI::initItemData(const JsonDataManager::Json& data, eng::GameObject* item) {
    if (!item) return;
    const std::string id = Cell(data, "id");
    SetSprite(item, "icon/scienceIcon/" + id);
    const bool learnt = TechTree::hasLearnTech(id);
    // "mask" covers a science not yet learnt and "Image" shows on a learnt one, so one of the two
    // is active at a time.
    if (eng::GameObject* mask = item->FindChild("mask")) mask->SetActive(!learnt);
    if (eng::GameObject* img = item->FindChild("Image")) img->SetActive(learnt);
}

// Turns a cell's name back into its row: "item3" opens list[3]. The characters after the first
// four must all be digits of the index, so "item3x" opens nothing.
void TechTreeUI::onCellSelected(const std::string& item, const std::vector<JsonDataManager::Json>& list) {
    size_t index = 0;
    if (item.size() <= 4) return;
    auto [end, ec] = std::from_chars(item.data() + 4, item.data() + item.size(), index);
    // A cell past its tab's list stands for nothing.
    if (ec != std::errc() || end != item.data() + item.size() || index >= list.size()) return;
    SchoolMainUI::InitTeachInfoPanel(list[index]);
}

void TechTreeUI::AddListener() {
    eng::Ref<TechTreeUI> self(this);
    for (int which : {1, 2}) {
        eng::GameObject* panel = (which == 1 ? panel1 : panel2).get();
        if (!panel) continue;
        for (const auto& child : panel->children()) {
            const std::string name = child->name;
            // The handler keeps the panel's number and the cell's name, not the row. Switching
            // tabs replaces list1 and list2, and the click then reads whichever list is current,
            // so wiring once in Start is enough.
            OnClick(child.get(), [self, which, name] {
                if (TechTreeUI* t = self.get()) t->onCellSelected(name, which == 1 ? t->list1 : t->list2);
            });
        }
    }
    OnClick(seaBtn.get(), [self] {
        if (TechTreeUI* t = self.get()) t->switchSeaSkill();
    });
    OnClick(battleBtn.get(), [self] {
        if (TechTreeUI* t = self.get()) t->switchBattleSkill();
    });
    OnClick(backBtn.get(), [] { SchoolMainUI::BackTeachTree(); });
}

// ---- the information ----
void TeachInfoUI::setData(const JsonDataManager::Json& da) {
    data = da;
    eng::GameObject* root = gameObject();
    const std::string& res = SchoolMainUI::InfoPath;
    content = Need(root, "content", res);
    eng::GameObject* c = content.get();
    skillType = Need(c, "skillType", res);
    skillName = Need(c, "skillName", res);
    skillInfo = Need(c, "skillInfo", res);
    requireSkill = Need(c, "requireSkill", res);
    areaTxt = Need(c, "areaTxt", res);
    scienceIcon = Need(c, "Image", res);
    backBtn = Need(root, "Button", res);
    const std::string id = Cell(da, "id");
    SetSprite(scienceIcon.get(), "icon/scienceIcon/" + id);
    const bool learnt = TechTree::hasLearnTech(id);
    // Unlike in the teaching panel, this field tells whether the science is learnt, not its type.
    SetText(skillType.get(), LanguageUtil::get(learnt ? "Tid_328" : "Tid_329"));
    if (!learnt && skillType && skillName)
        if (auto* t = skillType->GetComponent<eng::Text>())
            if (auto* n = skillName->GetComponent<eng::Text>()) t->color = n->color;
    SetText(skillName.get(), LanguageUtil::get(Cell(da, "name")));
    SetText(skillInfo.get(), LanguageUtil::get(Cell(da, "info")));
    SetText(requireSkill.get(), SchoolText::RequirementText(da));
    // The area comes from the port named in the science's row, not from the port the player is in;
    // if the port or its map row is not found the text is empty.
    std::optional<PortConf> port = PortConf::ById(Cell(da, "port"));
    JsonDataManager::Table map = port ? JsonDataManager::getDataById("map", port->area) : nullptr;
    SetText(areaTxt.get(), map ? LanguageUtil::get(Cell(*map, "randomtypename")) : "");
    // Amounts are shown without the red for a shortage, and the returned cost is not needed
    // because nothing is bought here.
    SchoolText::ShowCost(c, da, false);
    OnClick(backBtn.get(), [] {
        if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
    });
}
