/*
 * Carries out one purchase in a fixed order: find the port, compare the total with the player's
 * money, let the port trade, then play the sound and the chat line. A step that fails returns
 * false before the later ones run.
 */
#include "world/market/MarketConfirm.h"

#include "data/player/UserData.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "world/PortInfo.h"
#include "world/market/MarketHooks.h"

REGISTER_COMPONENT(MarketConfirm);

bool MarketConfirm::BuyGoods(const GoodStuct& goodInBag, int64_t price) {
    PortInfo* port = MarketHooks::Info("MarketConfirm::BuyGoods");
    if (!port || !Grid::userData) return false;
    tLog::Log(std::string("MarketConfirm::BuyGoods: isSpel ") + (goodInBag.isSpel ? "true" : "false"), "", 1);
    // Pay before the goods change hands.
    if (price > Grid::userData->money) {
        tLog::Log("MarketConfirm::BuyGoods: " + std::to_string(price) + " is more than the player's money", "", 1);
        return false;
    }
    // The port can still refuse here, and its answer decides the result.
    const bool bought = goodInBag.isSpel ? port->BuyGoods(goodInBag, price) : port->BuyBGoods(goodInBag, price);
    if (!bought) return false;
    AudioUtil::PlaySound("buy");
    ScreenSay::ShowNpcChat("chatId_210");
    return true;
}
