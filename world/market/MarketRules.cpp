/*
 * Holds the calculations, checks and texts that the market panels share. A purchase runs through
 * CanBuyCount, whose result goes with the stock and the free space into CheckOrSay, which voices
 * what Refusal picks. The functions keep no state of their own; they work from their arguments,
 * the loaded game and the layout parts they are given.
 */
#include "world/market/MarketRules.h"

#include <cmath>
#include <limits>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/trade/goodsConf.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/util/StringUtil.h"
#include "world/GoodStuct.h"
#include "world/PortInfo.h"

int32_t MarketRules::CanBuyCount(int64_t money, int64_t price) {
    if (price <= 0 || money <= 0) return 0;
    // Whole units only: 1000 coins at a price of 300 buy 3, and the remaining 100 are ignored.
    const int64_t n = money / price;
    return n > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(n);
}

int64_t MarketRules::Money() { return Grid::userData ? Grid::userData->money : 0; }

std::optional<std::string> MarketRules::Refusal(int32_t canBuy, int32_t stock, int32_t space) {
    // CanBuyCount gives 0 for a price of 0 or less, so such goods are refused here with the same
    // line as goods the player cannot afford.
    if (canBuy <= 0) return "cmsg_nogoods_3";
    if (stock <= 0) return "cmsg_nogoods_2";
    if (space <= 0) return "cmsg_nogoods_1";
    return std::nullopt;
}

bool MarketRules::CheckOrSay(int32_t canBuy, int32_t stock, int32_t space) {
    auto refusal = Refusal(canBuy, stock, space);
    if (refusal) NpcChatControl::ShowNpcChat(*refusal);
    return !refusal;
}

std::string MarketRules::CostPerText(float costPer) {
    // In float: the double product of a float rate can come out a whole percent higher.
    const float percent = std::ceil(costPer * 100.0f);
    return std::to_string(static_cast<int64_t>(percent)) + "%";
}

// The fraction is dropped: a quarter of 7 units is 1, and a quarter of 3 units is 0.
int32_t MarketRules::Share(int32_t units, double part) { return static_cast<int32_t>(units * part); }

std::string MarketRules::ButtonText(int32_t units) {
    std::string s = LanguageUtil::get("chatId_217");
    StringUtil::ReplaceAll(s, "{tureBuy}", std::to_string(units));
    return s;
}

std::string MarketRules::HintText(int32_t units) {
    std::string s = LanguageUtil::get("chatId_215");
    StringUtil::ReplaceAll(s, "{tureBuy}", std::to_string(units));
    return s;
}

std::string MarketRules::GroupText(const goodsConf& goods) { return LanguageUtil::get("cmsg_goodstype_" + goods.goodtype); }

float MarketRules::GroupRate(const PortInfo& port, const goodsConf& goods) {
    // A lookup by find keeps a missing rate apart from a stored one; the port is const, so nothing
    // may be inserted here.
    auto it = port.goodsGroupPriceRateByTrade.find(PortInfo::GroupKey(goods.goodtype));
    return it == port.goodsGroupPriceRateByTrade.end() ? 1.0f : it->second;
}

// Row names count from 1. With 2 lines, rows 1 and 2 are switched on, row 3 is switched off and
// the result is 2. The result counts a row even when the layout lacks its object, so it is the
// smaller of `lines` and kRows.
int MarketRules::RowsShown(const DecendantsBag& bag, const std::string& resource, const std::string& prefix, size_t lines) {
    int shown = 0;
    for (int i = 1; i <= kRows; ++i) {
        eng::GameObject* row = DialogParts::Find(bag, resource, prefix + std::to_string(i));
        if (row) row->SetActive(static_cast<size_t>(i) <= lines);
        if (static_cast<size_t>(i) <= lines) ++shown;
    }
    // The subtraction in the warning is unsigned and would wrap for a short list; this condition
    // keeps it above zero.
    if (lines > static_cast<size_t>(kRows))
        eng::Log::Warning(resource, " has ", kRows, " rows; ", lines - kRows, " more lines are not shown");
    return shown;
}

bool MarketRules::SetColor(const DecendantsBag& bag, const std::string& resource, const std::string& part, bool red) {
    eng::Text* text = DialogParts::FindText(bag, resource, part);
    if (!text) return false;
    // There are two states only, opaque red or opaque green.
    text->color = red ? eng::Color{1, 0, 0, 1} : eng::Color{0, 1, 0, 1};
    return true;
}

void MarketRules::SetNpcIcon(const DecendantsBag& bag, const std::string& resource, const std::string& iconId) {
    eng::GameObject* npc = DialogParts::Find(bag, resource, "npc");
    if (!npc) return;
    auto* img = npc->GetComponent<eng::Image>();
    if (!img) return;
    // When no sprite is found, the picture already shown stays.
    if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + iconId)) img->SetSprite(sprite);
}

void MarketRules::KeeperSays(const std::string& message) {
    // The lists have one entry each, for the single line spoken.
    NpcChatControl::PlayNpcChat(std::vector<std::string>{"1203"}, std::vector<int>{1}, std::vector<std::string>{"chatId_90"},
                                std::vector<std::string>{message}, 420, "0", "", [] { TimePause::Reduce(); }, false, 0);
}

std::string MarketRules::HoldText() {
    int64_t hold = 0;
    if (Grid::userData) {
        const Team& team = Grid::userData->team;
        // With 500 in total and shares of 100 each for food and water, the text is "/300"; without
        // a game it is "/0".
        hold = team.totalStorageNum - team.getMaxFoodNum(-1) - team.getMaxWaterNum(-1);
    }
    return "/" + std::to_string(hold);
}

std::string MarketRules::LineText(const GoodStuct& good) {
    // The line's name is a text key and has to be looked up before it is shown.
    return LanguageUtil::get(good.name) + " " + std::to_string(good.num) + LanguageUtil::get("Tid_713");
}

std::string MarketRules::GoldText(int64_t total) { return std::to_string(total) + LanguageUtil::get("Tid_115"); }
