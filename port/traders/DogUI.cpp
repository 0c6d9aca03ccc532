/*
 * Runs the dog's chat as a loop of two states held in fristTips: the offer, and the hint after
 * payment. Refresh asks with the message for the current state and sets up title and buttons;
 * paying flips the state and calls Refresh again. The level lv outlasts a single chat.
 */
#include "port/traders/DogUI.h"

#include <algorithm>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/items/MinitoyConf.h"
#include "data/rows/npc/NpcchatConf.h"
#include "port/traders/TraderChat.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/util/MathUtil.h"
#include "world/Map.h"

namespace {
int64_t Money() { return Grid::userData ? Grid::userData->GetMoneyNum() : 0; }
}  // namespace

void DogUI::InitDog() {
    fristTips = false;
    Refresh();
}

void DogUI::Refresh() {
    trader::Ask(MartetNpcType::dog, GetMessage(), [] {
        auto dog = DogUI::GetInstance();
        auto chat = StreetNpcChatUI::GetInstance();
        chat->InitTitlePanel(dog->GetTitle());
        chat->InitTwoBtn([] { trader::CloseChat(); }, "Tid_924", [] { DogUI::GetInstance()->PayMoneyGetInfo(); },
                         dog->GetBtnTxt(), false);
        // A hint costs 500, yet the dog wants to see 10000 first.
        if (Money() <= 9999) chat->SetYesBtnIsInteractableFalse();
    });
}

std::string DogUI::GetMessage() { return fristTips ? SearchData() : "chatId_266"; }

std::string DogUI::GetTitle() const {
    auto row = NpcchatConf::ById(fristTips ? "51" : "50");
    return row ? LanguageUtil::get(RandMsg(row->message)) : std::string();
}

// Uses the same limit as Refresh, which disables the button at 9999 and below; change both
// together.
std::string DogUI::GetBtnTxt() const { return Money() < 10000 ? "chatId_134" : "chatId_387"; }

// Relies on Refresh having disabled the button for a player with too little money.
void DogUI::PayMoneyGetInfo() {
    trader::CloseChat();
    if (Grid::userData) Grid::userData->ChangeMoney(-500, true);
    fristTips = true;
    Refresh();
    // Raised only after Refresh, because SearchData reads lv there: the first payment gives a
    // level 1 hint and leaves 2; after level 4 it returns to 1.
    lv = lv + 1;
    if (lv > 4) lv = 1;
}

std::string DogUI::SearchData() const {
    std::string area = Grid::map ? Grid::map->mapConf.area : std::string();
    auto table = JsonDataManager::getData(MinitoyConf::kTable);
    if (!table || !table->is_object()) return {};
    std::vector<std::string> fresh, any;
    for (auto& [key, row] : table->items()) {
        auto toy = MinitoyConf::ById(key);
        if (!toy || std::find(toy->area.begin(), toy->area.end(), area) == toy->area.end()) continue;
        // Collected whatever the level and even if already obtained, so a paid hint still has text
        // when no fresh item matches.
        any.push_back(toy->info);
        if (toy->type == std::to_string(lv) && !toy->IsGetGoods()) fresh.push_back(toy->info);
    }
    return RandMsg(fresh.empty() ? any : fresh);
}

std::string DogUI::RandMsg(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[static_cast<size_t>(MathUtil::GetIntRandom(0, static_cast<int>(list.size()), true))];
}

void DogUI::ClickDog() {
    fristTips = false;
    TimePause::Reduce();
}
