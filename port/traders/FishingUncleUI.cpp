/*
 * Offers to buy a batch of one fish and books the sale in stages. InitFishingUncleUI fixes the
 * quantity and quotes the price, then BuyFish adds the buttons once the question is shown.
 * Accepting checks the stock, and the goods change hands only when the closing line is dismissed.
 * The port's IsSellByUncle flag then records the sale and the street is redrawn.
 */
#include "port/traders/FishingUncleUI.h"

#include "data/player/UserData.h"
#include "data/rows/items/FishConf.h"
#include "port/traders/TraderChat.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/PortInfo.h"

void FishingUncleUI::InitFishingUncleUI(const std::string& fishid) {
    tLog::Log(fishid, "", 1);
    auto fish = FishConf::ById(fishid);
    auto port = trader::Port();
    if (!fish || !port) {
        tLog::LogError("FishingUncleUI: fish " + fishid + " has no row, or no port; the uncle stays silent", "");
        return;
    }
    const int num = port->SetAndGetUncleFishNum(*fish);
    // The product is formed in 64 bits: a price of 120 for 50 fish is quoted as 6000.
    const std::string price = std::to_string(static_cast<int64_t>(fish->price) * num);
    const std::string goods = "x" + std::to_string(num) + "  " + LanguageUtil::get(fish->name);
    trader::Ask(MartetNpcType::fishing, trader::Replace("chatId_489", "{a%}", price), [fishid, num, goods] {
        StreetNpcChatUI::GetInstance()->InitGoodsPanel(goods, SpritesDataManager::getSprite("icon/fish/" + fishid),
                                                       LanguageUtil::get("Tid_1099"));
        FishingUncleUI::GetInstance()->BuyFish(fishid, num);
    });
}

// Works out the price again from the same row and quantity, so the sum paid matches the one
// quoted. An unknown fish adds no buttons.
void FishingUncleUI::BuyFish(const std::string& fishid, int num) {
    auto fish = FishConf::ById(fishid);
    if (!fish) return;
    const int64_t price = static_cast<int64_t>(fish->price) * num;
    StreetNpcChatUI::GetInstance()->InitTwoBtn(
        [] {
            trader::CloseChat();
            trader::Say(MartetNpcType::fishing, "chatId_488");
        },
        "Tid_921",
        [fishid, num, price] {
            trader::CloseChat();
            // Holding exactly `num` is enough; one fewer gets the refusal line and changes
            // nothing.
            if (!Grid::userData || Grid::userData->GetFishNum(fishid) < num)
                return trader::Say(MartetNpcType::fishing, "chatId_486");
            trader::Say(MartetNpcType::fishing, "chatId_487", [fishid, num, price] {
                if (!Grid::userData) return;
                Grid::userData->ChangeFishNum(fishid, -num, true);
                Grid::userData->ChangeMaterialNum("6093", static_cast<int32_t>(price));
                // Set before the redraw, so that the street is rebuilt with the sale already
                // recorded.
                if (auto port = trader::Port()) port->IsSellByUncle = true;
                trader::RedrawStreet();
            });
        },
        "Tid_922", false);
}
