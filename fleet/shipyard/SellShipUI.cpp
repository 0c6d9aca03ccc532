/*
 * Runs the panel that sells ships out of the player's ship bag. Awake copies the bag into pages,
 * and the common button asks before Sell and ConfirmSell carry the sale out on the ship in data.
 * ConfirmSell removes the ship, pays, copies the bag anew and then either redraws the page or
 * closes the panel. A short chat follows the sale and has no effect on it.
 */
#include "fleet/shipyard/SellShipUI.h"

#include "data/fleet/Ship.h"
#include "data/player/UserData.h"
#include "fleet/ShipYardMainUI.h"
#include "governance/HeadUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(SellShipUI);

namespace {
// Returns a copy of the list, so later changes to the ship bag do not show in the pages until they
// are built again.
std::vector<std::shared_ptr<Ship>> Bag() {
    return Grid::userData ? Grid::userData->shipBag : std::vector<std::shared_ptr<Ship>>{};
}
}  // namespace

void SellShipUI::Awake() {
    dataArray = PageList2<std::shared_ptr<Ship>>(Bag(), 0, kPageSize);
    AttributeAssignment();
    HideRequirement();
    InitTidTxt();
    DialogParts::SetText(bag, panelPath, "titleTxt", LanguageUtil::get("Tid_104"));
    eng::Ref<SellShipUI> me(this);
    setCommonButton("Tid_755", [me] {
        // data is looked up at the press, so the question names the ship selected at that time.
        if (!me || !me->data) return;
        std::string ask = LanguageUtil::get("chatId_186");
        StringUtil::ReplaceAll(ask, "{name}", me->data->shipConf.name);
        JudgeUI::GetInstance()->InitJudgeUI([me] {
            if (me) me->Sell();
        }, ask);
    });
    PageView();
    setListener();
    setBgCollider([me] {
        if (me && me->data) ShipYardMainUI::InitShipDiagram(me->data->shipConf);
    });
}

void SellShipUI::AttributeAssignment() {
    FindCommonParts(PanelPath);
    FindShipDetails();
}

// A sale needs no materials, so the requirement is drawn from an empty string.
void SellShipUI::HideRequirement() { initRequirement(""); }

void SellShipUI::RefreshUI() {
    if (!data) return;
    ShowShipDetails(*data);
    SetText(Detail("shiplv_text"), "LV " + std::to_string(data->lv));
    // The price is that of the model; the ship's level does not enter into it.
    SetText(needMoney.get(), std::to_string(data->shipConf.price));
}

void SellShipUI::ShowPageView() {
    if (dataArray.TotalCount == 0) {
        // The bag is empty: this panel and its own back button close, the hub stays.
        if (eng::GameObject* b = backPanel.get()) UIManager::PopSpecifiedUI(b);
        eng::Object::Destroy(backPanel.get());
        UIManager::PopSpecifiedUI(gameObject());
        eng::Object::Destroy(gameObject());
        return;
    }
    PageView();
}

void SellShipUI::Sell() {
    // The question is closed before the sale, so it goes away even when ConfirmSell returns early.
    if (JudgeUI::HasInstance()) JudgeUI::GetInstance()->DestroyJudgeUI();
    ConfirmSell();
}

void SellShipUI::ConfirmSell() {
    if (!data || !Grid::userData) return;
    // The price is held in a local, as the chat at the end still needs it after data has been
    // cleared.
    auto price = ReadPrice();
    if (!price) return;
    UserData& user = *Grid::userData;
    const std::string uuid = data->UUID;
    // The ship leaves first; only a ship that was there is paid for.
    if (!user.GetShipFromShipBag(uuid)) {
        tLog::LogError("SellShipUI: ship " + uuid + " is not in the ship bag; nothing sold", "");
        return;
    }
    user.DeleteShipFromShipBag(uuid);
    // If the ship is still found after the removal, nothing is paid; otherwise the player would
    // have both ship and money.
    if (user.GetShipFromShipBag(uuid)) return;
    user.ChangeMoney(*price, false);
    HeadUI::UpdateMoneyUI();
    // The sold ship must not stay selected, and the pages are a copy that still lists it, so both
    // are renewed before drawing.
    data.reset();
    dataArray = PageList2<std::shared_ptr<Ship>>(Bag(), 0, kPageSize);
    eng::Ref<SellShipUI> me(this);
    // This may destroy the panel when the last ship is sold, so the code after it uses only locals
    // and statics, no members.
    ShowPageView();
    auto talk = JsonDataManager::getDataById(Global::shiliTaskTalk, std::string("sellShip"));
    const auto* row = talk && talk->is_object() ? talk.get() : nullptr;
    auto arr = [&](const char* k) -> const nlohmann::ordered_json* {
        if (!row) return nullptr;
        auto it = row->find(k);
        return it != row->end() && it->is_array() ? &*it : nullptr;
    };
    const auto *mes = arr("mes"), *icons = arr("icon"), *parts = arr("part"), *names = arr("name");
    // The sale is already complete here; a faulty row costs only the chat.
    if (!mes || mes->size() < 2 || !mes->at(0).is_string() || !mes->at(1).is_string() || !icons || !parts || !names) {
        tLog::LogError("table " + Global::shiliTaskTalk + " has no whole row \"sellShip\"; no sale chat", "");
        return;
    }
    std::string second = LanguageUtil::get(mes->at(1).get<std::string>());
    // The second line carries the sum: at a price of 500, "{%m}" becomes "500".
    StringUtil::ReplaceAll(second, "{%m}", std::to_string(*price));
    NpcChatControl::PlayNpcChat(*icons, *parts, *names,
                                std::vector<std::string>{LanguageUtil::get(mes->at(0).get<std::string>()), second}, 420, "",
                                "", nullptr, false, 0);
}
