/*
 * Lists the fleets around the ship in a fixed number of slots and opens the detail card of the one
 * tapped. InitData hides the slots, then runs four passes, one per kind of fleet. A pass stores
 * its area query in raycastHit2DArray and lets Common turn the hits into slots. The passes share
 * the slot index i, so their order is the priority when slots run out. The opener and Close both
 * give back one pause level, the opener just when the panel fails to open.
 */
#include "explore/observe/ObservePanelUI.h"

#include <utility>

#include "data/TimePause.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Selectable.h"
#include "explore/fleets/Merchant.h"
#include "explore/fleets/PathMoveObject.h"
#include "explore/fleets/Royalship.h"
#include "explore/fleets/Treasurement.h"
#include "explore/fleets/Warship.h"
#include "explore/map/TileMapUtil.h"
#include "explore/observe/ObserveDetailUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/Rank.h"

const char* ObservePanelUI::LayerOf(ShipType kind) {
    switch (kind) {
        case ShipType::Merchant: return "merchant";
        case ShipType::Warship: return "warFleet";
        case ShipType::Poose: return "poose";
        case ShipType::Treasure: return "treasure";
        // Pirates have no layer here and fall through to the empty name; InitData runs no pass for
        // them.
        case ShipType::Pirate: break;
    }
    return "";
}

void ObservePanelUI::InitObservePanelUI() {
    std::shared_ptr<ObservePanelUI> self = GetInstance();
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { DestroyInstance(); });
    if (!panel) {
        // InitData has not run at this point, so no close button exists that could give the level
        // back later.
        TimePause::Reduce();
        return;
    }
    self->observePanelUI = panel;
    self->ObservePanelUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    self->InitData();
}

void ObservePanelUI::InitData() {
    const DecendantsBag& bag = ObservePanelUIDecendantsBag;
    // Reset once for the whole list, not per kind, so that each pass goes on where the one before
    // it stopped.
    i = 0;
    for (int n = 1; n <= kSlots; ++n) DialogParts::SetActive(bag, PanelPath, "Item_" + std::to_string(n), false);
    std::weak_ptr<ObservePanelUI> weak = weak_from_this();
    DialogParts::OnClick(bag, PanelPath, "button_1", [weak] {
        if (std::shared_ptr<ObservePanelUI> self = weak.lock()) self->Close();
    });
    InitMerchant();
    InitWarship();
    InitRoyalship();
    InitTreasureship();
    i = 0;
}

namespace {
// The hits are kept as references, not raw pointers, and Common checks each for null before use.
std::vector<eng::Ref<eng::Collider2D>> Query(ShipType kind) {
    std::vector<eng::Ref<eng::Collider2D>> hits;
    for (eng::Collider2D* c : TileMapUtil::JudgeMerchantContact(ObservePanelUI::LayerOf(kind))) hits.emplace_back(c);
    return hits;
}
}  // namespace

void ObservePanelUI::InitMerchant() {
    raycastHit2DArray = Query(ShipType::Merchant);
    Common(ShipType::Merchant);
}

void ObservePanelUI::InitWarship() {
    raycastHit2DArray = Query(ShipType::Warship);
    Common(ShipType::Warship);
}

void ObservePanelUI::InitRoyalship() {
    raycastHit2DArray = Query(ShipType::Poose);
    Common(ShipType::Poose);
}

void ObservePanelUI::InitTreasureship() {
    raycastHit2DArray = Query(ShipType::Treasure);
    Common(ShipType::Treasure);
}

void ObservePanelUI::SetShip(ShipType kind, eng::GameObject* object) {
    // Cleared first, so a hit without a matching component cannot show the fleet of the hit before
    // it.
    ship = nullptr;
    if (!object) return;
    switch (kind) {
        case ShipType::Merchant: ship = object->GetComponent<Merchant>(); break;
        case ShipType::Warship: ship = object->GetComponent<Warship>(); break;
        case ShipType::Poose: ship = object->GetComponent<Royalship>(); break;
        case ShipType::Treasure: ship = object->GetComponent<Treasurement>(); break;
        case ShipType::Pirate: break;
    }
}

void ObservePanelUI::Common(ShipType kind) {
    const DecendantsBag& bag = ObservePanelUIDecendantsBag;
    for (const eng::Ref<eng::Collider2D>& hit : raycastHit2DArray) {
        // With two merchants and three warships, the merchants take slots 1 and 2 and two warships
        // take 3 and 4; the third warship and the later kinds are left out.
        if (i >= kSlots) break;
        eng::Collider2D* c = hit.get();
        SetShip(kind, c ? c->gameObject() : nullptr);
        PathMoveObject* found = ship.get();
        // A hit without a fleet leaves its slot hidden, as InitData set it. If that is the second
        // hit, Item_2 stays off and the next fleet goes to Item_3.
        if (found && found->fleet) {
            // Read once per fleet, so the mark in the name and the card's attack button agree.
            const bool attackable = found->CanAttack();
            const std::string n = std::to_string(i + 1);
            const std::string item = "Item_" + n;
            DialogParts::SetActive(bag, PanelPath, item, true);
            DialogParts::SetText(bag, PanelPath, "Text_" + n + "_1", Rank::GetCountryName(found->fleet->nation));
            std::string name = LanguageUtil::get(found->fleet->name);
            if (attackable) name += " (" + LanguageUtil::get("chatId_392") + ")";
            DialogParts::SetText(bag, PanelPath, "Text_" + n + "_2", name);
            if (eng::GameObject* g = DialogParts::Find(bag, PanelPath, item))
                if (auto* button = g->GetComponent<eng::Button>()) button->onClick.Clear();
            // The handler keeps its own reference, because the member ship moves on with the next
            // hit.
            eng::Ref<PathMoveObject> observed = found;
            DialogParts::OnClick(bag, PanelPath, item, [observed, attackable] {
                tLog::Log("----------", "", 1);
                // The view may have left the screen since the list was made.
                if (!observed) {
                    tLog::Log("ObservePanelUI: the observed fleet has gone from the sea map", "", 1);
                    return;
                }
                ObserveDetailUI::InitObserveDetailUI(observed, attackable);
            });
        }
        ++i;
    }
}

void ObservePanelUI::Close() {
    // Holds the object past the pop, whose callback may destroy the instance while this method
    // still runs.
    std::shared_ptr<ObservePanelUI> self = shared_from_this();
    TimePause::Reduce();
    i = 0;
    if (eng::GameObject* panel = observePanelUI.get()) UIManager::PopSpecifiedUI(panel);
}
