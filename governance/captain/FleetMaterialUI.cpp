/*
 * The panel shows one of three lists in a fixed set of cells: common materials, rare materials or
 * fish. InitData sorts the player's materials into two maps, wires the tab buttons and opens the
 * first tab; each press then goes through Refresh, which asks Showing for the list to draw. The
 * material maps are copies made at opening, whereas the fish are read through a pointer into the
 * player's own bag, so that data has to outlive the panel's use of it.
 */
#include "governance/captain/FleetMaterialUI.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/items/FishConf.h"
#include "data/rows/trade/MaterialConf.h"
#include "engine/ui/Graphic.h"
#include "explore/cards/CardParts.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const std::string& P() { return FleetMaterialUI::PanelPath; }

bool Listed(const std::vector<std::string>& ranks, const std::string& rank) {
    return std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
}
}  // namespace

void FleetMaterialUI::InitFleetMaterialUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<FleetMaterialUI>::DestroyInstance);
    if (!panel) return;
    FleetMaterialUI& ui = *GetInstance();
    ui.fleetMaterialUI = panel;
    ui.FleetMaterialUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ui.InitData();
}

void FleetMaterialUI::InitData() {
    commonMaterials.clear();
    rareMaterials.clear();
    seaFish = Grid::userData ? &Grid::userData->fishBag : nullptr;
    allMaterials = Grid::userData ? &Grid::userData->materialBag : nullptr;
    if (allMaterials) {
        for (const auto& [id, count] : *allMaterials) {
            // A material without a row is logged and left out here, so the later lookup in Refresh
            // works on ids that had one.
            if (!rows::TableHas(MaterialConf::kTable, id)) {
                tLog::LogError("FleetMaterialUI: material \"" + id + "\" has no row in table \"material\"; not listed", "");
                continue;
            }
            auto row = MaterialConf::ById(id);
            // Only types 1 and 3 are kept, and a rarity found in neither list drops the material
            // without a log line.
            if (!row || (row->type != "1" && row->type != "3")) continue;
            if (Listed(commonType, row->rare)) commonMaterials[id] = count;
            else if (Listed(rareType, row->rare)) rareMaterials[id] = count;
        }
    }
    const DecendantsBag& bag = FleetMaterialUIDecendantsBag;
    DialogParts::OnClick(bag, P(), "Btn(1)", [] { FleetMaterialUI::GetInstance()->Refresh("Tid_662", 1); });
    DialogParts::OnClick(bag, P(), "Btn(2)", [] { FleetMaterialUI::GetInstance()->Refresh("Tid_663", 2); });
    DialogParts::OnClick(bag, P(), "Btn(3)", [] { FleetMaterialUI::GetInstance()->Refresh("Tid_664", 3); });
    Refresh("Tid_662", 1);
}

// Null means there is nothing to draw, either because no valid tab was chosen yet or because there
// was no player data for the fish.
const SaveMap<int32_t>* FleetMaterialUI::Showing() const {
    switch (showingKind) {
        case 1: return &commonMaterials;
        case 2: return &rareMaterials;
        case 3: return seaFish;
        default: return nullptr;
    }
}

void FleetMaterialUI::Refresh(const std::string& info, int kind) {
    const DecendantsBag& bag = FleetMaterialUIDecendantsBag;
    DialogParts::SetText(bag, P(), "Text", LanguageUtil::get(info));
    // Every cell is hidden first, so a shorter list leaves no pictures from the previous tab.
    for (int j = 1; j <= kCells; ++j) DialogParts::SetActive(bag, P(), "Image" + std::to_string(j), false);
    // A kind outside 1 to 3 keeps the current tab, and its list is drawn again under the new
    // heading.
    if (kind >= 1 && kind <= 3) showingKind = kind;
    const SaveMap<int32_t>* list = Showing();
    if (!list) return;
    const bool fish = showingKind == 3;
    int j = 0;
    for (const auto& [id, count] : *list) {
        // Empty stacks take no cell, and j grows only once an entry is certain to be shown. Counts
        // of 4, 0 and 7 thus fill cells 1 and 2 without a gap; entries beyond kCells are not
        // drawn.
        if (count == 0) continue;
        if (j == kCells) break;
        std::string name;
        if (fish) {
            auto row = rows::TableHas(FishConf::kTable, id) ? FishConf::ById(id) : std::nullopt;
            if (!row) {
                tLog::LogError("FleetMaterialUI: fish \"" + id + "\" has no row in table \"fish\"; not shown", "");
                continue;
            }
            name = row->name;
        } else {
            auto row = MaterialConf::ById(id);
            // A missing material row falls back to the id as the name, while a fish without one is
            // skipped.
            name = row ? row->name : id;
        }
        const std::string n = std::to_string(++j);
        cards::SetImage(bag, P(), "Image" + n,
                        fish ? cards::Picture<FishIconManager>(fleetMaterialUI.get(), "fish", id)
                             : SpritesDataManager::getSprite("icon/materialIcon/" + id));
        DialogParts::SetText(bag, P(), "Text" + n, name);
        DialogParts::SetText(bag, P(), "Text" + n + "_1", std::to_string(count));
        DialogParts::SetActive(bag, P(), "Image" + n, true);
    }
}
