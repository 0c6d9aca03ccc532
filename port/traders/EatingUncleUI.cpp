/*
 * Picks a random text id from a JSON table and has the street chat show it, with one button that
 * carries no action of its own.
 */
#include "port/traders/EatingUncleUI.h"

#include <vector>

#include "port/traders/TraderChat.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/util/MathUtil.h"

std::string EatingUncleUI::GetId() {
    auto table = JsonDataManager::getData("EatingUncle");
    if (!table || !table->is_object() || table->empty()) return {};
    std::vector<std::string> texts;
    // Rows that are not objects or lack a string "info" are passed over, and an empty result
    // returns before the draw, so `texts` is not indexed when it has no entry.
    for (auto& [key, row] : table->items())
        if (auto info = row.is_object() ? row.find("info") : row.end(); row.is_object() && info != row.end() && info->is_string())
            texts.push_back(info->get<std::string>());
    if (texts.empty()) return {};
    return texts[static_cast<size_t>(MathUtil::GetIntRandom(0, static_cast<int>(texts.size()), true))];
}

void EatingUncleUI::InitEatingUncleUI() {
    trader::Ask(MartetNpcType::table, GetId(), [] { StreetNpcChatUI::GetInstance()->InitOneBtn("", nullptr); });
}
