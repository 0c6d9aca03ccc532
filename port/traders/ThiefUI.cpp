/*
 * Sells one gem or material through a chat. InitThiefUI works out the price and shows the goods
 * with two buttons; accepting leads to OkFun, which refuses for lack of money or bag room. The
 * purchase itself waits for the closing line to be dismissed, when IsBuyByThief is set, the street
 * redrawn, the price deducted and the item added.
 */
#include "port/traders/ThiefUI.h"

#include "data/player/UserData.h"
#include "data/rows/items/GemConf.h"
#include "data/rows/trade/MaterialConf.h"
#include "port/traders/TraderChat.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/PortInfo.h"

// The gem table is tried first, so a material's rarity matters only for an id that is not a gem.
// An id found in neither table has an empty rarity and costs 100000.
int ThiefUI::Price(const std::string& id) {
    if (auto gem = GemConf::ById(id)) return gem->price;
    auto material = MaterialConf::ById(id);
    const std::string rare = material ? material->rare : std::string();
    return rare == "SS" ? 200000 : rare == "S" ? 150000 : 100000;
}

void ThiefUI::InitThiefUI(const std::string& gem) {
    tLog::Log("----", "", 1);
    const int price = Price(gem);
    std::string text, title;
    std::shared_ptr<eng::Sprite> icon;
    // The same gem-then-material order as in Price keeps the text and icon consistent with the sum
    // quoted. An unknown id serves as its own title.
    if (auto row = GemConf::ById(gem)) {
        text = "chatId_480";
        title = LanguageUtil::get(row->name);
        icon = SpritesDataManager::getSprite("icon/gem/" + row->icon);
    } else {
        auto material = MaterialConf::ById(gem);
        text = "chatId_483";
        title = material ? material->name : gem;
        icon = SpritesDataManager::getSprite("icon/treasure/treasure_0");
    }
    // Price and id are captured by value and handed on to OkFun, so the player is charged exactly
    // what was quoted.
    trader::Ask(MartetNpcType::thief, trader::Replace(text, "{a%}", std::to_string(price)), [price, gem, title, icon] {
        auto chat = StreetNpcChatUI::GetInstance();
        chat->InitTwoBtn(
            [] {
                trader::CloseChat();
                trader::Say(MartetNpcType::thief, "chatId_492");
            },
            "Tid_921", [price, gem] { ThiefUI::GetInstance()->OkFun(price, gem); }, "Tid_922", false);
        chat->InitGoodsPanel(title, icon, LanguageUtil::get("Tid_923"));
    });
}

void ThiefUI::OkFun(int price, const std::string& gemId) {
    trader::CloseChat();
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    // Money equal to the price is enough. A bag of 23 treasures still has room, while one of 24 is
    // refused.
    if (user.GetMoneyNum() < price) return trader::Say(MartetNpcType::thief, "chatId_482");
    if (user.backpack.treasureBag.size() >= 24) return trader::Say(MartetNpcType::thief, "chatId_496");
    trader::Say(MartetNpcType::thief, "chatId_493", [price, gemId] {
        if (!Grid::userData) return;
        if (auto port = trader::Port()) port->IsBuyByThief = true;
        trader::RedrawStreet();
        Grid::userData->ChangeMaterialNum("6093", -price);
        Grid::userData->ChangeMaterialNum(gemId, 1);
    });
}
