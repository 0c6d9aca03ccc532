/*
 * Runs the panel where a port's yard builds new ships. Awake fetches the port's offer once and
 * cuts it into pages; from then on the selected ship in data drives RefreshUI, which writes the
 * figures, the price and the lock state. The common button leads to build, which asks the player
 * and hands JudgeBuild over as the test. DoBuild reads the price again, pays and adds the ship,
 * and does not lean on the earlier judgement.
 */
#include "fleet/shipyard/BuilShipUI.h"

#include "data/fleet/FleetHooks.h"
#include "data/fleet/Ship.h"
#include "data/player/UserData.h"
#include "fleet/ShipYardMainUI.h"
#include "fleet/shipyard/BuildShip.h"
#include "fleet/shipyard/ShipItemUI.h"
#include "governance/HeadUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"

REGISTER_COMPONENT(BuilShipUI);

namespace {
// Without user data there is no lock state to ask for, so the model counts as unlocked.
bool Unlocked(const Ship& ship) {
    return !Grid::userData || Grid::userData->schoolScience.GetLockState(BuildType::ship, ship.shipConf.id);
}
}  // namespace

void BuilShipUI::Awake() {
    buildShip = gameObject()->AddComponent<BuildShip>();
    if (auto port = BuildShip::CurrentPort()) conf = *port;
    // The pages must be filled before PageView runs below.
    dataArray = PageList2<std::shared_ptr<Ship>>(buildShip->GetData(conf), 0, kPageSize);
    AttributeAssignment();
    InitTidTxt();
    eng::Ref<BuilShipUI> me(this);
    setCommonButton("Tid_409", [me] {
        if (me) me->build();
    });
    PageView();
    setListener();
    setBgCollider([me] {
        if (me && me->data) ShipYardMainUI::InitShipDiagram(me->data->shipConf);
    });
}

void BuilShipUI::AttributeAssignment() {
    FindCommonParts(PanelPath);
    FindShipDetails();
}

void BuilShipUI::RefreshUI() {
    if (!data) return;
    ShowShipDetails(*data);
    SetText(Detail("shiplv_text"), "LV 1");
    SetText(needMoney.get(), std::to_string(data->shipConf.price));
    initRequirement(data->shipConf.requirement);
    AddLock();
    const bool open = Unlocked(*data);
    SetUsable(commonButton.get(), open);
    if (eng::GameObject* b = commonButton.get()) SetText(b->FindDeep("Tid_009"), LanguageUtil::get(open ? "Tid_409" : "Tid_747"));
}

void BuilShipUI::AddLock() {
    for (int i = 0; i < kPageSize; ++i) {
        eng::GameObject* cell = Cell(i);
        if (!cell || !cell->activeSelf()) continue;
        auto* item = cell->GetComponent<ShipItemUI>();
        // The lock is set both ways, so a mark left from an earlier drawing goes away when the
        // model now shown is open.
        if (eng::GameObject* lock = cell->FindDeep("lock")) lock->SetActive(item && item->data && !Unlocked(*item->data));
    }
}

int BuilShipUI::JudgeBuild() {
    if (!data || !Grid::userData) return 1;
    if (!Unlocked(*data)) return 4;
    auto price = ReadPrice();
    // A price that cannot be read gives -1. A shortage found by CheckCost returns before the bag
    // is counted, so a player short of money with a full bag gets 2, not 3.
    if (!price) return -1;
    if (int cost = CheckCost(Items(data->shipConf.requirement), *price)) return cost;
    if (static_cast<int>(Grid::userData->shipBag.size()) >= Global::shipBagSpace) return 3;
    return 0;
}

void BuilShipUI::build() {
    if (!data || !ReadPrice()) return;
    std::string ask = LanguageUtil::get("chatId_187");
    StringUtil::ReplaceAll(ask, "{name}", data->shipConf.name);
    eng::Ref<BuilShipUI> me(this);
    // The judgement is passed as a function, not as a result, so it sees the state at the time it
    // is called.
    Ask([me] { return me ? me->JudgeBuild() : -1; }, ask, false);
}

void BuilShipUI::DoBuild() {
    if (!data || !Grid::userData) return;
    auto price = ReadPrice();
    if (!price || !Pay(Items(data->shipConf.requirement), *price)) return;
    if (!Grid::userData->AddShipToShipBag(data->shipConf.id, false, true)) {
        // Paid for nothing: the payment goes back.
        Grid::userData->ForceChangeMoney(*price);
        for (const auto& e : Items(data->shipConf.requirement)) Grid::userData->ChangeMaterialNum(e.itemId, e.num, true);
        return;
    }
    // Reached only with the ship in the bag; a refused ship leaves both flags as they were.
    built = true;
    Global::NewShip = true;
    // The payment took materials, so the requirement is drawn again with what is left.
    initRequirement(data->shipConf.requirement);
    HeadUI::UpdateMoneyUI();
    FleetHooks::RefreshTeamInfo();
}

void BuilShipUI::BuildSuccess() { buildShowChat({"chatId_194", "chatId_195", "chatId_196"}); }
