#pragma once
// What the teaching and information panels both show of a science row.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/util/StringUtil.h"

namespace SchoolText {
// A text cell of the row, "" when missing.
std::string Cell(const JsonDataManager::Json& row, const char* col);
// The text id naming the area of map row `mapId` ("cmsg_areaconfigname_" and two digits at least);
// none (an error line) when the row or its number does not read.
std::optional<std::string> AreaTextId(const std::string& mapId);
// The name of the prerequisite, or "chatId_22" for none.
std::string RequirementText(const JsonDataManager::Json& row);
// Fills "icon0"/"icon1" and "moneyTxt0"/"moneyTxt1" below `content`; with `colour`, an amount the
// player lacks is red. None (an error line) when the cost does not read.
std::optional<std::vector<StringUtil::ItemEntry>> ShowCost(eng::GameObject* content, const JsonDataManager::Json& row,
                                                           bool colour);
void SetText(eng::GameObject* g, const std::string& text);
void SetSprite(eng::GameObject* g, const std::string& path);
}  // namespace SchoolText
