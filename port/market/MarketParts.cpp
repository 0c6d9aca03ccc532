/*
 * Builds the table of child names and kinds that the market panels look up, keyed by resource
 * path. Small helpers return the groups that several panels share, and Join strings them together
 * with a panel's own parts. The names repeat the string literals used in the panels' code, so a
 * part renamed there has to be renamed here as well.
 */
#include "port/market/MarketParts.h"

namespace {
using K = DialogParts::Part::Kind;
using Parts = std::vector<DialogParts::Part>;

// The speaker's picture, name and line, shared by the hall, both goods lists and the bargaining
// panel.
Parts Npc() { return {{"npc", K::Object}, {"npc_text", K::Text}, {"npc_talk", K::Text}}; }

// The three rows of a list, their four texts joined to the row number by `sep`.
Parts Rows(const std::string& sep) {
    // Three rows of one button and four texts make 15 parts.
    Parts p;
    for (int i = 1; i <= 3; ++i) {
        // With "_" the first row's name text is "nameTxt_1", with an empty `sep` it is "nameTxt1".
        // The button keeps its underscore either way, as "Bg_goods_1".
        const std::string n = sep + std::to_string(i);
        p.push_back({"Bg_goods_" + std::to_string(i), K::Button});
        for (const char* t : {"nameTxt", "costPerTxt", "pieceTxt", "numTxt"}) p.push_back({t + n, K::Text});
    }
    return p;
}

// Keeps the order of the lists and does not remove duplicates, so a name given in two groups would
// be listed twice.
Parts Join(std::initializer_list<Parts> lists) {
    Parts all;
    for (const Parts& l : lists) all.insert(all.end(), l.begin(), l.end());
    return all;
}

// Shared by "marketbuy" and "BlackMarket". A part added here is demanded of both; one that belongs
// to a single panel goes into that panel's own list.
Parts Quantity() {
    return {{"Btn_1", K::Button}, {"Btn_2", K::Button}, {"Btn_3", K::Button}, {"oneTxt", K::Text},
            {"twoTxt", K::Text},  {"threeTxt", K::Text}, {"tishiTxt", K::Text}, {"nameTxt", K::Text},
            {"typeTxt", K::Text}, {"pieceTxt", K::Text}, {"numTxt", K::Text},   {"exit_button", K::Button}};
}

}  // namespace

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& MarketParts::RequiredParts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<std::pair<std::string, Parts>> parts = {
        {"Port/Market/marketUI",
         Join({Npc(), {{"buyBtn", K::Button}, {"sellBtn", K::Button}, {"changeBtn", K::Button}}})},
        {"Port/Market/marketwindownewbuy",
         Join({Npc(), Rows(""),
               {{"exit_button", K::Button}, {"sellBtn", K::Button}, {"goodssTxt", K::Text}, {"strogeTxt", K::Text}}})},
        {"Port/Market/marketbuy",
         Join({Quantity(), {{"moneyTxt", K::Text}, {"costPerTxt", K::Text}, {"otherNumTxt", K::Text}}})},
        {"Port/Market/marketBuyWindow",
         {{"button_sale", K::Button}, {"button_no", K::Button}, {"button_yes", K::Button}, {"goodssTxt", K::Text},
          {"goldTxt", K::Text}}},
        {"Port/Market/marketwindownewsell",
         Join({Npc(), Rows("_"),
               {{"exit_button", K::Button}, {"box_title", K::Text}, {"goodssTxt", K::Text}, {"strogeTxt", K::Text}}})},
        {"Port/Market/marketsale",
         {{"exit_button", K::Button}, {"Btn_2", K::Button}, {"nameTxt", K::Text}, {"typeTxt", K::Text},
          {"moneyTxt", K::Text}, {"costPerTxt", K::Text}, {"pieceTxt", K::Text}, {"numTxt", K::Text},
          {"otherNumTxt", K::Text}, {"chaValue", K::Text}, {"twoTxt", K::Text}, {"tishiTxt", K::Text}}},
        {"Port/Market/marketSeilWindow",
         {{"button_no", K::Button}, {"button_yes", K::Button}, {"goodssTxt", K::Text}, {"goldTxt", K::Text}}},
        {"Port/Market/BlackMarket", Join({Quantity(), {{"storeTxt", K::Text}, {"honorTxt", K::Text}}})},
        {"Port/Market/marketDiscount",
         Join({Npc(), {{"goodssTxt", K::Text}, {"goldTxt", K::Text}, {"Button_1", K::Button}, {"Button_3", K::Button},
                       {"cardBattleNum", K::Text}, {"winPer", K::Text}}})},
    };
    return parts;
}
