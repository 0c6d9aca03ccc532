// The trial's event dispatcher: the event row, the run and the port's area kept for the panels,
// then the kind's trial panel over the event background, or the "not open" box.
#include "cardrun/CardMapUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/attributes/SeaCardAddLittleByHp.h"
#include "cardrun/attributes/SeaCardAddMaxHpUI.h"
#include "cardrun/attributes/SeaCardAddPointUI.h"
#include "cardrun/events/SeaCardGiveCardUI.h"
#include "cardrun/events/SeaCardLevelUpCardUI.h"
#include "cardrun/events/SeaCardLifecardUI.h"
#include "cardrun/events/SeaCardRemoveCardUI.h"
#include "cardrun/events/SeaCardSwithCardUI.h"
#include "cardrun/heals/SeaCardRestoreHpByCoinUI.h"
#include "cardrun/heals/SeaCardRestoreHpOrLevelupUI.h"
#include "cardrun/weapons/SeaCardBeginLifesecretweaponUI.h"
#include "cardrun/weapons/SeaCardGiveSecretweaponUI.h"
#include "cardrun/weapons/SeaCardLifesecretweaponUI.h"
#include "cards/TryTrainbag.h"
#include "data/rows/world/MapConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"

// The row, the run and the port are stored in members before anything is opened. An empty _portId
// keeps the portId and mapconf of an earlier call.
void SeaCardMysticalPersonUI::ShowPanel(SticalPersonEventType eventtype, const std::string& _portId) {
    const int kind = static_cast<int>(eventtype);
    rlCardEventConf = RoguelikecardeventConf::ById("event_" + std::to_string(kind), true);
    // Taken anew on each call, so a run replaced since the last event is not held on to here.
    rogueLikeCardBag = Grid::tryTrainbag ? Grid::tryTrainbag->rogueLikeCardBag : nullptr;
    if (!_portId.empty()) {
        portId = _portId;
        // Cleared before the lookup, so a port without a map row leaves no area instead of the
        // previous port's.
        mapconf.reset();
        auto port = PortConf::ById(_portId);
        // A missing port row and a missing map row both end in the error line below. Neither stops
        // the event from opening.
        if (auto map = port ? MapConf::ById(port->area) : std::nullopt) mapconf.emplace(std::move(*map));
        else tLog::LogError("SeaCardMysticalPersonUI::ShowPanel: no map row for port \"" + _portId + "\"", "");
    }
    if (!rogueLikeCardBag) {
        tLog::LogError("SeaCardMysticalPersonUI::ShowPanel: no trial run to open an event in", "");
        return;
    }
    // The listed kinds return from inside the switch. What follows it is reached by the other
    // numbers, such as 6 or 17.
    switch (kind) {
        case 1: return SwithOneByTwo();
        case 2: return SwithOneBySix();
        case 3: return AddPoint();
        case 4: return HpAddPoint();
        case 5: return giveConstipation();
        case 7: return giveConstipationByHp();
        case 8: return InitRemoveCardByCoins();
        case 9: return RemoveCard();
        case 10: return RestoreHpOrLevelup();
        case 11: return RestoreHpByCoin();
        case 12: return LevelupCard();
        case 13: return addMaxHp();
        case 14:
            // The background goes up before the panel that stands over it; the helpers below keep
            // the same order.
            AddCardBg();
            SeaCardGiveCardUI::GetInstance()->ShowPanel();
            return;
        case 15: return addCardByHp();
        case 16: return BeginGiveConstipationByHp();
        default: break;
    }
    // Without a row the number stands in for the name, so kind 6 would read "<<6>>" before the
    // notice.
    const std::string name = rlCardEventConf ? rlCardEventConf->name : std::to_string(kind);
    ReminderUI::GetInstance()->InitReminderUI("<<" + name + ">>" + kNotOpen, kGiveUpLabel, [] {
        SeaCardMysticalPersonUI& frame = *GetInstance();
        // The port is read when the button is pressed, from the portId stored above. Its event is
        // removed before the map is shown again, so the map is set up from the changed state.
        if (Grid::tryTrainbag) Grid::tryTrainbag->PortRemoveEvent(frame.portId);
        // The map closed itself before the event: this is the way back to it.
        CardMapUI::GetInstance()->InitCardMapUI(false);
    });
}

// This swap and the next one share a singleton; the entry method called decides which of the two
// is shown.
void SeaCardMysticalPersonUI::SwithOneByTwo() {
    AddCardBg();
    SeaCardSwithCardUI::GetInstance()->TwoShowPanel();
}

void SeaCardMysticalPersonUI::SwithOneBySix() {
    AddCardBg();
    SeaCardSwithCardUI::GetInstance()->SixShowPanel();
}

void SeaCardMysticalPersonUI::AddPoint() {
    AddCardBg();
    SeaCardAddPointUI::GetInstance()->ShowAddPointPanel();
}

// The entry method has the same name as in AddPoint, but it belongs to another class, so the two
// are not interchangeable.
void SeaCardMysticalPersonUI::HpAddPoint() {
    AddCardBg();
    SeaCardAddLittleByHp::GetInstance()->ShowAddPointPanel();
}

void SeaCardMysticalPersonUI::giveConstipation() {
    AddCardBg();
    SeaCardGiveSecretweaponUI::GetInstance()->InitGiveSecretweaponUI();
}

// Three relic events call a method named InitGiveSecretweaponUI. The singleton it is called on is
// what tells them apart: this one, giveConstipation and BeginGiveConstipationByHp.
void SeaCardMysticalPersonUI::giveConstipationByHp() {
    AddCardBg();
    SeaCardLifesecretweaponUI::GetInstance()->InitGiveSecretweaponUI();
}

// Removal for coins and plain removal (RemoveCard) live in one singleton and differ in the entry
// method.
void SeaCardMysticalPersonUI::InitRemoveCardByCoins() {
    AddCardBg();
    SeaCardRemoveCardUI::GetInstance()->InitRemoveCardByCoins();
}

void SeaCardMysticalPersonUI::RemoveCard() {
    AddCardBg();
    SeaCardRemoveCardUI::GetInstance()->InitRemoveCard();
}

void SeaCardMysticalPersonUI::RestoreHpOrLevelup() {
    AddCardBg();
    SeaCardRestoreHpOrLevelupUI::GetInstance()->InitRestoreHpOrLevelPanle();
}

void SeaCardMysticalPersonUI::RestoreHpByCoin() {
    AddCardBg();
    SeaCardRestoreHpByCoinUI::GetInstance()->InitRestoreHpByCardPanle();
}

void SeaCardMysticalPersonUI::LevelupCard() {
    AddCardBg();
    SeaCardLevelUpCardUI::GetInstance()->InitLevelUpCardPanel();
}

void SeaCardMysticalPersonUI::addMaxHp() {
    AddCardBg();
    SeaCardAddMaxHpUI::GetInstance()->InitAddMaxHpUI();
}

void SeaCardMysticalPersonUI::addCardByHp() {
    AddCardBg();
    SeaCardLifecardUI::GetInstance()->InitLifecardUI();
}

// Reached by kind 16. It has a panel class of its own, separate from the one kind 7 opens.
void SeaCardMysticalPersonUI::BeginGiveConstipationByHp() {
    AddCardBg();
    SeaCardBeginLifesecretweaponUI::GetInstance()->InitGiveSecretweaponUI();
}
