/*
 * Reads cells of science and map rows and puts them into a panel's texts and images. Data that
 * does not read gives an empty text or no value, and the two setters pass over a null object or
 * one without the component, so the rest of a panel still fills. ShowCost both draws the cost and
 * returns it, and the teaching panel later pays from that list.
 */
#include "governance/school/SchoolText.h"

#include <charconv>

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

namespace SchoolText {

std::string Cell(const JsonDataManager::Json& row, const char* col) {
    auto it = row.find(col);
    // A cell that is not a JSON string, such as a number, also counts as missing.
    return it != row.end() && it->is_string() ? it->get<std::string>() : "";
}

std::optional<std::string> AreaTextId(const std::string& mapId) {
    JsonDataManager::Table map = JsonDataManager::getDataById("map", mapId);
    const std::string area = map ? Cell(*map, "area") : "";
    int n = -1;
    auto [end, ec] = std::from_chars(area.data(), area.data() + area.size(), n);
    // The whole cell must be a number from zero up: "7" ends in "07" and "12" in "12", while "7a",
    // "-1" and an empty cell are refused.
    if (!map || ec != std::errc() || end != area.data() + area.size() || n < 0) {
        tLog::LogError("school: \"map\" row \"" + mapId + "\" gives no area number", "");
        return std::nullopt;
    }
    return "cmsg_areaconfigname_" + std::string(n <= 9 ? "0" : "") + std::to_string(n);
}

std::string RequirementText(const JsonDataManager::Json& row) {
    const std::string req = Cell(row, "requirement");
    if (req == "null") return LanguageUtil::get("chatId_22");
    JsonDataManager::Table r = JsonDataManager::getDataById("science", req);
    // A prerequisite id without a science row gives an empty text.
    return r ? LanguageUtil::get(Cell(*r, "name")) : "";
}

void SetText(eng::GameObject* g, const std::string& text) {
    if (!g) return;
    if (auto* t = g->GetComponent<eng::Text>()) t->SetText(text);
}

void SetSprite(eng::GameObject* g, const std::string& path) {
    if (!g) return;
    // When no sprite is found the image keeps the one it had.
    if (auto* img = g->GetComponent<eng::Image>())
        if (auto sprite = SpritesDataManager::getSprite(path)) img->SetSprite(sprite);
}

std::optional<std::vector<StringUtil::ItemEntry>> ShowCost(eng::GameObject* content, const JsonDataManager::Json& row,
                                                           bool colour) {
    // Hidden first, so a cost with one entry, or one that does not read, leaves no icon or amount
    // from an earlier fill.
    for (const char* n : {"icon0", "icon1", "moneyTxt0", "moneyTxt1"})
        if (eng::GameObject* g = content ? content->FindDeep(n) : nullptr) g->SetActive(false);
    std::optional<std::vector<StringUtil::ItemEntry>> items = StringUtil::StringToItems(Cell(row, "material"));
    if (!items) return std::nullopt;
    // There are two slots to draw in; the returned list still holds every entry.
    for (size_t i = 0; i < items->size() && i < 2; ++i) {
        const StringUtil::ItemEntry& e = (*items)[i];
        eng::GameObject* icon = content ? content->FindDeep("icon" + std::to_string(i)) : nullptr;
        eng::GameObject* amount = content ? content->FindDeep("moneyTxt" + std::to_string(i)) : nullptr;
        if (icon) icon->SetActive(true);
        if (amount) amount->SetActive(true);
        SetSprite(icon, "icon/materialIcon/" + e.itemId);
        SetText(amount, std::to_string(e.num));
        if (colour && amount)
            if (auto* t = amount->GetComponent<eng::Text>()) {
                // Needing 5, a player with 4 sees red and one with 5 sees white. White is set
                // explicitly because the panel is filled again after a purchase.
                const bool short_ = Grid::userData && Grid::userData->GetMaterialNum(e.itemId) < e.num;
                t->color = short_ ? Global::InsufficentRed : eng::Color::white();
            }
    }
    return items;
}

}  // namespace SchoolText
