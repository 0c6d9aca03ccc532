/*
 * Picks who greets the player in a port building and what is said. The constructor draws a
 * "bwelcome" row, turns it into a portrait, a name and a line, publishes the speaker globally and
 * then, unless noTip is set, speaks the wharf's reminders. The filters set in getRandId decide
 * which rows compete, and every reminder goes out through Say under the portrait and name found
 * earlier.
 */
#include "port/BasePortWelcome.h"

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/fleet/SailorConf.h"
#include "data/rows/npc/NpcchatConf.h"
#include "data/rows/story/StoryConf.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/MapConf.h"
#include "port/PortSceneManager.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"
#include "story/RankTask.h"
#include "story/Story.h"
#include "story/TaskBag.h"
#include "world/Map.h"
#include "world/PortInfo.h"
#include "world/nation/GreeterHooks.h"

namespace {
constexpr const char* kWelcome = "bwelcome";

// A missing column and a cell that isn't a string both read as empty text, so a number stored bare
// in the table never matches a filter.
std::string Cell(const JsonDataManager::Json& row, const char* column) {
    auto it = row.find(column);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The search resumes behind the inserted text, so a replacement that contains the token can't
// loop: "a" to "aa" turns "aba" into "aabaa". The token must not be empty, as an empty one is
// found again at every step.
void Replace(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

namespace {
// The nation standing's runner steps find the government's speaker through this.
const StandInInstall kGreeters([] {
    // Returning by value as ChatSpeaker keeps just the base part, but the whole constructor has
    // run by then, with its global speaker and any reminders.
    GreeterHooks::greeterOf = [](PortBuildId id) -> ChatSpeaker { return BasePortWelcome(id); };
});
}  // namespace

// InitNpcChat has to come first, because the reminders are spoken with the icon and name it finds.
BasePortWelcome::BasePortWelcome(PortBuildId id) : buildId(id), port(PortSceneManager::Find()) {
    InitNpcChat();
    if (!PortSceneInitData::noTip) ShowUpdata();
}

// Both nation filters start at "2" and change just for the buildings named here. At the wharf they
// stay "2", so a row must hold "2" in both columns to be a candidate.
std::string BasePortWelcome::getRandId() {
    if (buildId == PortBuildId::govt || buildId == PortBuildId::fort) {
        const bool same = port && port->portInfo && Grid::userData &&
                          port->portInfo->countryType == Grid::userData->rank.countryType;
        // With no port or no player data the answer is "0", the same as for a foreign port.
        country_same = same ? "1" : "0";
    }
    if (buildId == PortBuildId::Palace && port) country = port->portConf.nation;
    std::string area;
    if (Grid::map) {
        if (std::optional<MapConf> map = MapConf::ById(Grid::map->mapNum)) area = map->area;
    }
    const std::string building = std::to_string(static_cast<int32_t>(buildId));
    std::vector<std::string> candidates;
    if (JsonDataManager::Table table = JsonDataManager::getData(kWelcome); table && table->is_object())
        for (const auto& [key, row] : table->items()) {
            // Building and both nation filters must match exactly as text; the area goes through
            // JudgeContainsStr instead, and is empty when no map is loaded.
            if (!row.is_object() || Cell(row, "building") != building || Cell(row, "country") != country ||
                Cell(row, "country_same") != country_same || !MathUtil::JudgeContainsStr(Cell(row, "area"), area))
                continue;
            candidates.push_back(Cell(row, "id"));
        }
    if (candidates.empty()) return "1";
    // The index counts on RandInt leaving out its upper bound: three candidates need a result from
    // 0 to 2.
    return candidates[static_cast<size_t>(MathUtil::RandInt(0, static_cast<int>(candidates.size())))];
}

void BasePortWelcome::InitNpcChat() {
    const std::string id = getRandId();
    std::optional<rows::FoundRow> row = rows::FindRow(kWelcome, id);
    if (row) {
        const std::string talk = Cell(*row->row, "npctalkid");
        std::optional<NpcchatConf> chat = NpcchatConf::ById(talk);
        // Only the first message of the chat row is used; without one, the welcome line keeps its
        // earlier value.
        if (chat && !chat->message.empty()) str = LanguageUtil::get(dealTalk(chat->message.front(), talk));
        else if (chat) tLog::LogError("BasePortWelcome: \"npcchat\" row " + talk + " has no line", "");
        const std::string npc = Cell(*row->row, "portnpcid");
        if (std::optional<rows::FoundRow> who = rows::FindRow("portnpc", npc)) {
            iconId = Cell(*who->row, "icon");
            name = LanguageUtil::get(Cell(*who->row, "name"));
        }
    }
    // Written even when a lookup failed, so the speaker of the building visited before doesn't
    // linger.
    Global::PortBuildPeople = {iconId, name};
}

std::string BasePortWelcome::dealTalk(const std::string& text, const std::string& talkId) const {
    std::string line = LanguageUtil::get(text);
    std::string fill;
    if (talkId == "1") {
        // A port without special goods has no name to give.
        const std::string goods = port && !port->portConf.sgoods.empty() ? port->portConf.sgoods.front() : "";
        std::optional<std::string> shown = goods.empty() ? std::nullopt : goodsConf::GetGoodName(goods);
        // The goods name is itself a text key. With no special goods, or no name for them,
        // "chatId_22" is looked up in its place.
        fill = LanguageUtil::get(shown.value_or("chatId_22"));
    } else if (talkId == "21") {
        if (std::optional<SailorConf> sailor = SailorConf::ById("6001")) fill = LanguageUtil::get(sailor->name);
    }
    Replace(line, "{%g}", fill);
    return line;
}

void BasePortWelcome::Say(const std::string& text, const std::string& gift) const {
    // The portrait, side, name and text lists run in parallel, so one entry in each gives a single
    // spoken line.
    NpcChatControl::PlayNpcChat(std::vector<std::string>{iconId}, std::vector<int>{1}, std::vector<std::string>{name},
                                std::vector<std::string>{text}, 330, gift, "", [] { TimePause::Reduce(); }, false, 0);
}

void BasePortWelcome::ShowUpdata() {
    if (buildId != PortBuildId::wharf || !Grid::userData) return;
    UserData& user = *Grid::userData;
    // The checks are independent: one visit can bring the title line, the rank task line and the
    // story line, in that order.
    if (user.rank.CanUpdateIdentity()) Say(LanguageUtil::get("chatId_449"), "");
    if (RankTask::GetRankTask() && !user.task.ranktask) Say(LanguageUtil::get("chatId_448"), "");
    ShowStoryReminder();
}

void BasePortWelcome::ShowStoryReminder() {
    // Repeated from ShowUpdata because this method is public and can be called on its own.
    if (buildId != PortBuildId::wharf || !Grid::userData) return;
    if (TaskBag::SideTaskCheck()) return;
    const std::shared_ptr<Story> story = Grid::userData->task.story;
    if (!story) return;
    std::optional<StoryConf> step = story->GetConf();
    if (!step) return;
    const std::string& target = step->portinfo;
    // Both an empty cell and "0" mean that the step names no port.
    if (target.empty() || target == "0") return;
    if (!TaskBag::IfTriggerStory(step->status, nullptr, story.get())) return;
    std::optional<PortConf> conf = PortConf::ById(target);
    if (!conf) return;
    std::optional<MapConf> map = MapConf::ById(conf->area);
    std::string line = LanguageUtil::get("chatId_202");
    // An unknown map only blanks the area; the reminder is still spoken with the port's name.
    Replace(line, "{area}", map ? LanguageUtil::get(map->randomtypename) : "");
    Replace(line, "{portName}", LanguageUtil::get(conf->name));
    Say(line, "0");
}
