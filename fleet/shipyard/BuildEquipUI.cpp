/*
 * Runs the panel where a port's yard builds equipment. Awake loads the offer into equipArray, the
 * page list that the base class pages through, and updateCell fills the visible cells from it.
 * Selecting a cell sets data and redraws the details, and the common button acts on that same
 * data. The build goes from the question in build, with JudgeBuild as its test, to the payment in
 * DoBuild.
 */
#include "fleet/shipyard/BuildEquipUI.h"

#include "data/fleet/Equip.h"
#include "data/player/UserData.h"
#include "data/rows/fleet/GloabStatus.h"
#include "engine/ui/Graphic.h"
#include "fleet/shipyard/BuildEquip.h"
#include "fleet/shipyard/EquipItemUI.h"
#include "governance/HeadUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(BuildEquipUI);

namespace {
// Without user data or a row for the item, nothing can be looked up and the item counts as
// unlocked.
bool Unlocked(const Equip& e) {
    return !Grid::userData || !e.equipConf || Grid::userData->schoolScience.GetLockState(BuildType::equip, e.equipConf->id);
}
}  // namespace

void BuildEquipUI::Awake() {
    AttributeAssignment();
    buildEquip = gameObject()->AddComponent<BuildEquip>();
    // The offer is read once here; PageView below needs it in place.
    equipArray = PageList2<std::shared_ptr<Equip>>(buildEquip->GetData(), 0, kPageSize);
    eng::Ref<BuildEquipUI> me(this);
    setCommonButton("Tid_409", [me] {
        if (me) me->build();
    });
    PageView();
    setListener();
    InitTidTxt();
}

void BuildEquipUI::AttributeAssignment() {
    FindCommonParts(PanelPath);
    qualityTxt = Detail("qualityTxt");
    hpTxt = Detail("hpTxt");
    contentTxt = Detail("contentTxt");
    nameTxt = Detail("nameTxt");
    icon = Detail("icon");
}

void BuildEquipUI::InitTidTxt() {
    DialogParts::SetText(bag, panelPath, "titleTxt", LanguageUtil::get("Tid_103"));
    ReplaceTidLabels(3);
}

// Here index counts through the whole list and i through the cells of the page. A cell with no
// entry is hidden, which also makes AddLock pass over it.
void BuildEquipUI::updateCell(int index, int i, bool isNull) {
    eng::GameObject* cell = Cell(i);
    if (!cell) return;
    cell->SetActive(!isNull);
    if (isNull) return;
    const std::shared_ptr<Equip>* entry = equipArray.At(index);
    if (!entry || !*entry) return;
    // Filling a cell moves data as well, so data is the last item filled until onCellSelected sets
    // the chosen one.
    data = *entry;
    auto* item = cell->GetComponent<EquipItemUI>();
    // The component is added on first use and kept, so turning pages does not pile up more of them
    // on a cell.
    if (!item) item = cell->AddComponent<EquipItemUI>();
    item->setData(cell, data);
}

void BuildEquipUI::onCellSelected(eng::GameObject* item) {
    auto* cell = item ? item->GetComponent<EquipItemUI>() : nullptr;
    if (!cell || !cell->data) return;
    // data must change before RefreshUI, which draws whatever data holds.
    data = cell->data;
    RefreshUI();
    MoveSelectBox(item);
}

void BuildEquipUI::RefreshUI() {
    if (!data || !data->equipConf) return;
    const EquipConf& c = *data->equipConf;
    const bool open = Unlocked(*data);
    SetUsable(commonButton.get(), open);
    if (eng::GameObject* b = commonButton.get()) SetText(b->FindDeep("Tid_009"), LanguageUtil::get(open ? "Tid_409" : "Tid_747"));
    SetText(hpTxt.get(), LanguageUtil::get(c.e_level));
    SetText(qualityTxt.get(), LanguageUtil::get(c.e_rank));
    SetText(nameTxt.get(), LanguageUtil::get(c.e_name));
    SetSprite(icon.get(), "icon/equipIcon/" + c.id);
    SetText(contentTxt.get(), LanguageUtil::get(c.e_info));
    // All pairs are hidden first, since the item shown before may have filled more of them than
    // this one does.
    for (int k = 0; k < kStatPairs; ++k)
        for (const char* p : {"name", "num"})
            if (eng::GameObject* g = Detail(p + std::to_string(k))) g->SetActive(false);
    // Pairs by the key's place: a zero stat leaves its pair empty rather than moving the next up.
    int k = 0;
    for (const auto& [key, value] : c.e_status) {
        // The place is taken before any check, so skipped stats use one up too. With values 5, 0
        // and 7, pairs 0 and 2 are shown and pair 1 stays hidden.
        const int at = k++;
        // The panel has room for kStatPairs stats; later keys are left out.
        if (at >= kStatPairs) break;
        if (value == 0) continue;
        // The stat's number also picks its label: a key with number 12 is named by the text
        // "chatId_12".
        auto number = GloabStatusNumber(key);
        if (!number) {
            tLog::LogError("table equip, row " + c.id + ", column e_status: \"" + key + "\" is no stat; not shown", "");
            continue;
        }
        eng::GameObject* name = Detail("name" + std::to_string(at));
        eng::GameObject* num = Detail("num" + std::to_string(at));
        if (name) name->SetActive(true);
        if (num) num->SetActive(true);
        SetText(name, LanguageUtil::get("chatId_" + std::to_string(*number)));
        SetText(num, BuildEquip::EquipTxTShow(key, value));
    }
    initRequirement(c.e_invitaion);
    SetText(needMoney.get(), std::to_string(c.e_price));
    AddLock();
}

void BuildEquipUI::AddLock() {
    for (int i = 0; i < kPageSize; ++i) {
        eng::GameObject* cell = Cell(i);
        if (!cell || !cell->activeSelf()) continue;
        // Turns the cell's place on the page into a whole-list index: with 8 to a page, cell 3 of
        // page 1 is 1 * 8 + 3 = 11. Past the end At gives null and the lock is hidden.
        const std::shared_ptr<Equip>* e = equipArray.At(equipArray.PageIndex * equipArray.PageSize + i);
        if (eng::GameObject* lock = cell->FindDeep("lock")) lock->SetActive(e && *e && !Unlocked(**e));
    }
}

// A missing item, missing user data or an unreadable price gives -1. The lock is tested before the
// cost, so a locked item gives 4 even when the player is also short of money.
int BuildEquipUI::JudgeBuild() {
    if (!data || !data->equipConf || !Grid::userData) return -1;
    if (!Unlocked(*data)) return 4;
    auto price = ReadPrice();
    if (!price) return -1;
    return CheckCost(Items(data->equipConf->e_invitaion), *price);
}

void BuildEquipUI::build() {
    // An empty offer selects nothing, so there is nothing to build.
    if (!data || !data->equipConf || !ReadPrice()) return;
    std::string ask = LanguageUtil::get("chatId_187");
    StringUtil::ReplaceAll(ask, "{name}", data->equipConf->e_name);
    eng::Ref<BuildEquipUI> me(this);
    Ask([me] { return me ? me->JudgeBuild() : -1; }, ask, false);
}

void BuildEquipUI::DoBuild() {
    if (!data || !data->equipConf || !Grid::userData) return;
    auto price = ReadPrice();
    const EquipConf& c = *data->equipConf;
    // Pay must succeed before the item is added; if it fails, the bag and the built flag stay
    // untouched.
    if (!price || !Pay(Items(c.e_invitaion), *price)) return;
    Grid::userData->AddEquip(c.id);
    built = true;
    // The materials have just been spent, so the requirement and the money display are brought up
    // to date.
    initRequirement(c.e_invitaion);
    HeadUI::UpdateMoneyUI();
}

void BuildEquipUI::BuildSuccess() { buildShowChat({"chatId_191", "chatId_192", "chatId_193"}); }
