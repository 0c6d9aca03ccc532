/*
 * Drives a science module panel from a small table of branches: each subclass supplies its
 * branches, and the shared code turns a branch and level into a node number and then into part
 * names. Init builds the bag of parts, wires the buttons and then paints the studied nodes from
 * the player's saved science ids. A tap goes through ShowSkill, which remembers the node in
 * counter and opens the detail window; Refresh later uses counter to mark that same node.
 */
#include "port/ancestor/BattleModuleUI.h"

#include "data/player/UserData.h"
#include "data/rows/research/AncestorSkillConf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "port/ancestor/AncestorMainUI.h"
#include "port/ancestor/AncestorSkillUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/PortUtil.h"

const std::vector<BattleModuleUI::Branch>& RemoteModuleUI::Branches() const {
    // The first nodes and level counts must not overlap: here the branches take nodes 3-6, 7-10
    // and 11-13. The order matters too, since the Show...Skill methods pick branches by index. The
    // vector is static, so the pointers BranchOf hands out stay valid.
    static const std::vector<Branch> b{{"1", 4, 3}, {"2", 4, 7}, {"3", 3, 11}};
    return b;
}

const std::vector<BattleModuleUI::Branch>& DefenseModuleUI::Branches() const {
    // Nodes 3-5 and 7-9; node 6 belongs to no branch.
    static const std::vector<Branch> b{{"6", 3, 3}, {"7", 3, 7}};
    return b;
}

const std::vector<BattleModuleUI::Branch>& MeleeModuleUI::Branches() const {
    static const std::vector<Branch> b{{"4", 3, 3}, {"5", 2, 7}};
    return b;
}

eng::GameObject* BattleModuleUI::Part(const std::string& name) const { return UIHelper::Get(battleModuleBag, name); }

eng::GameObject* BattleModuleUI::Init(const std::string& uiPath) {
    eng::GameObject* root = UIManager::PushUI(uiPath);
    if (!root) return nullptr;
    panel = root;
    // The bag must exist before the next two calls, because Part looks every node up in it.
    battleModuleBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(root, nullptr, true);
    SetButtonScript();
    ShowData();
    return root;
}

const BattleModuleUI::Branch* BattleModuleUI::BranchOf(const std::string& type) const {
    for (const Branch& b : Branches())
        if (b.type == type) return &b;
    return nullptr;
}

void BattleModuleUI::SetButtonScript() {
    // The buttons hold a weak pointer, so a handler does not keep its module alive and a tap after
    // the module is gone does nothing. The module must already be owned by a shared_ptr when Init
    // runs, or this pointer is empty.
    std::weak_ptr<BattleModuleUI> self = weak_from_this();
    for (const Branch& b : Branches())
        for (int lv = 1; lv <= b.levels; ++lv) {
            const std::string k = std::to_string(b.firstNode + lv - 1);
            if (eng::GameObject* btn = Part("Button" + k))
                if (auto* button = btn->GetComponent<eng::Button>()) {
                    const Branch branch = b;
                    button->onClick.Add([self, branch, lv] {
                        if (auto m = self.lock()) m->ShowSkill(branch, lv);
                    });
                }
            // Every studied mark starts hidden. ShowData turns the earned ones on again, so it has
            // to run after this.
            if (eng::GameObject* mark = Part("Image" + k + "_2")) mark->SetActive(false);
        }
}

void BattleModuleUI::ShowData() {
    for (const Branch& b : Branches())
        for (int lv = 1; lv <= b.levels; ++lv)
            if (eng::GameObject* icon = Part("icon" + std::to_string(b.firstNode + lv - 1)))
                if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(GetAncestorSkillIcon(b.type, lv));
    if (!Grid::userData) return;
    // Saved ids of other modules' types find no branch here and are skipped, as are levels outside
    // the branch. In the remote module, type "2" at level 3 gives node 7 + 3 - 1 = 9, so
    // "Image9_2" is shown.
    for (const std::string& id : Grid::userData->rank.ancestorSkill) {
        auto row = AncestorSkillConf::ById(id);
        const Branch* b = row ? BranchOf(row->type) : nullptr;
        if (!b || row->lv < 1 || row->lv > b->levels) continue;
        const std::string k = std::to_string(b->firstNode + row->lv - 1);
        if (eng::GameObject* mark = Part("Image" + k + "_2")) mark->SetActive(true);
        eng::GameObject* plain = Part("Image" + k + "_1");
        if (!plain) continue;
        if (HidesPlainImage()) plain->SetActive(false);
        else if (auto* img = plain->GetComponent<eng::Image>()) img->SetSprite(GetAncestorSkillIcon(id));
    }
}

void BattleModuleUI::ShowSkill(const Branch& branch, int lv) {
    // Set before the window opens, so that Refresh marks the node that was tapped.
    counter = branch.firstNode + lv - 1;
    auto conf = PortUtil::GetAncestorSkillConf(branch.type, lv);
    if (!conf) {
        tLog::Log("BattleModuleUI: no ancestor science of type " + branch.type + " at level " + std::to_string(lv) +
                      "; nothing to show",
                  "", 1);
        return;
    }
    AncestorSkillUI::Init(*conf, shared_from_this());
}

// Relies on counter from the last ShowSkill. Before any tap it is 0, a node no branch covers.
void BattleModuleUI::Refresh(std::shared_ptr<eng::Sprite>) {
    const std::string k = std::to_string(counter);
    if (eng::GameObject* mark = Part("Image" + k + "_2")) mark->SetActive(true);
    if (eng::GameObject* plain = Part("Image" + k + "_1")) plain->SetActive(false);
}

// Scans the whole table for the first row whose type and level match, then loads the icon by that
// row's key. The level is compared as text, so a row whose "lv" is not a string is passed over.
// Without a match the result is null.
std::shared_ptr<eng::Sprite> BattleModuleUI::GetAncestorSkillIcon(const std::string& type, int level) {
    auto table = JsonDataManager::getData(AncestorSkillConf::kTable);
    if (!table || !table->is_object()) return nullptr;
    for (auto& [key, row] : table->items()) {
        auto t = row.find("type");
        auto l = row.find("lv");
        if (t == row.end() || l == row.end() || !t->is_string() || !l->is_string()) continue;
        if (t->get<std::string>() == type && l->get<std::string>() == std::to_string(level)) return GetAncestorSkillIcon(key);
    }
    return nullptr;
}

std::shared_ptr<eng::Sprite> BattleModuleUI::GetAncestorSkillIcon(const std::string& id) {
    return SpritesDataManager::getSprite("icon/tequipIcon/" + id);
}
