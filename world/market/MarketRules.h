#pragma once
// The market's small rules that several panels share: how many units the player can afford, the
// refusals before a quantity is offered, and how numbers are shown.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

class goodsConf;

class MarketRules {
public:
    MarketRules() = delete;

    // Units of `price` that `money` pays for, in 64 bits and capped at the largest int; a price of
    // 0 or less buys nothing (no division).
    static int32_t CanBuyCount(int64_t money, int64_t price);
    // The player's money, 0 without a game.
    static int64_t Money();
    // The first refusal of a purchase, as the mate's chat line: nothing affordable, no stock, no
    // free hold, in that order; none when a purchase can go on.
    static std::optional<std::string> Refusal(int32_t canBuy, int32_t stock, int32_t space);
    // A line of the black market's keeper.
    static void KeeperSays(const std::string& message);
    // "strogeTxt": "/" + the hold without the share food and water may take.
    static std::string HoldText();
    // "goodssTxt" and "goldTxt" of the confirmations.
    static std::string LineText(const class GoodStuct& good);
    static std::string GoldText(int64_t total);
    // Says the refusal when there is one; true when the purchase may go on.
    static bool CheckOrSay(int32_t canBuy, int32_t stock, int32_t space);

    // A price rate as a whole percentage, rounded up in single precision (1.03 shows "103%").
    static std::string CostPerText(float costPer);
    // A share of the most units, truncated: the quantity buttons offer a quarter, a half and all.
    static int32_t Share(int32_t units, double part);
    // "chatId_217" for a quantity button, "chatId_215" for the hint, with "{tureBuy}" filled.
    static std::string ButtonText(int32_t units);
    static std::string HintText(int32_t units);
    // The group's name text of a goods row: "cmsg_goodstype_" + its group number.
    static std::string GroupText(const goodsConf& goods);
    // A group's rate at the port, 1 when the port has none yet.
    static float GroupRate(const class PortInfo& port, const goodsConf& goods);
    // Total of a line, in 64 bits.
    static int64_t Total(int64_t price, int64_t num) { return price * num; }

    // Fills the rows prefix + 1 .. 3 that the layout has; a list longer than the rows it has is
    // cut, with one warning naming the resource.
    static int RowsShown(const DecendantsBag& bag, const std::string& resource, const std::string& prefix, size_t lines);
    // Sets a part's text colour; false when it is missing.
    static bool SetColor(const DecendantsBag& bag, const std::string& resource, const std::string& part, bool red);
    // The NPC picture of a panel from "Sprites/icon/roleIcon/" + id.
    static void SetNpcIcon(const DecendantsBag& bag, const std::string& resource, const std::string& iconId);

    static constexpr int kRows = 3;
};
