/*
 * Decides whether the fleet may leave port, and sells it supplies and repairs. Leaving goes from
 * ExitPortBtn through the story hold and CheckSeawayDay to a talk, which ends in a refusal or a
 * choice; ExitPortYesBtn then loads the sea map. SupplyBtn and RepairShipsBtn share one pattern:
 * price the work, refuse if there is none or too little money, ask, then price it again before
 * charging. The methods work on the one fleet in Grid::userData, and check that it exists because
 * a button can outlive a loaded game.
 */
#include "port/wharf/WharfManager.h"

#include "data/TimePause.h"
#include "data/fleet/SupplyPrice.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/story/StoryConf.h"
#include "port/CommonUI.h"
#include "port/TeamInfoUI.h"
#include "port/wharf/SupplyUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "story/Story.h"
#include "story/TaskBag.h"

REGISTER_COMPONENT(WharfManager);

namespace {
// Replaces each occurrence. The search goes on behind the inserted text, so a replacement that
// itself contains the searched text is not replaced again.
void Replace(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// "@" in the confirmations' texts is a line break.
std::string Lines(std::string text) {
    Replace(text, "@", "\n");
    return text;
}

// SupplyUI::Refresh is static and checks for a closed panel itself; TeamInfoUI's is a member, so
// its instance has to be checked here.
void RedrawAfterChange() {
    SupplyUI::Refresh();
    if (TeamInfoUI::HasInstance()) TeamInfoUI::GetInstance()->Refresh();
}

void CloseJudge() {
    if (JudgeUI::HasInstance()) JudgeUI::GetInstance()->DestroyJudgeUI();
}
}  // namespace

void WharfManager::Awake() { baseInfo = std::make_unique<BasePortWelcome>(PortBuildId::wharf); }

// The order matters twice. The first match wins, so a fleet at 80 of 100 hull with 8 days of
// supplies gives "hpNotGood", not "soso". And the three keys for an empty total come first because
// ExitPortBtn refuses on exactly those; a later key still leads to the choice, so moving one ahead
// of them could let an empty fleet sail.
std::string WharfManager::CheckSeawayDay() {
    if (!Grid::userData) return "can";
    const Team& team = Grid::userData->team;
    if (team.totalSailorNum == 0) return "noSailor";
    if (team.totalWater == 0) return "noWater";
    if (team.totalFood == 0) return "noFood";
    if (team.CheckShipMinSailor()) return "noNeedSailor";
    if (team.RoomNoSailor(RoomTypeId::engineroom)) return "engineNoSailor";
    if (team.RoomNoSailor(RoomTypeId::captain)) return "captainNoSailor";
    if (team.totalHP < team.totalMaxHP) return "hpNotGood";
    if (team.getLossDay(0, 0) <= 10) return "soso";
    return "can";
}

// Only the second entry of the type list is compared with the port; a list of one entry holds in
// every port. The conditions are a callback so that they are evaluated last, and only for a step
// that passed the cheaper tests.
bool WharfManager::StoryHolds(const StoryConf& step, const std::string& portId, const std::function<bool()>& conditions) {
    if (step.type.empty() || step.parm != 1) return false;
    if (step.type.size() >= 2 && step.type[1] != portId) return false;
    return conditions();
}

bool WharfManager::StoryHoldsFleet() {
    if (!Grid::userData) return false;
    // The shared pointer keeps the story alive while its raw pointer is in use in the condition
    // check below.
    const std::shared_ptr<Story> story = Grid::userData->task.story;
    if (!story) return false;
    std::optional<StoryConf> conf = story->GetConf();
    if (!conf) return false;
    return StoryHolds(*conf, PortSceneInitData::portTypeId.value_or(""),
                      [&] { return TaskBag::IfTriggerStory(conf->status, nullptr, story.get()); });
}

void WharfManager::ExitPortBtn() {
    if (StoryHoldsFleet()) {
        if (!rows::FindRow(Global::chatFileName, "20001"))
            tLog::LogError("WharfManager: the story hold's talk \"20001\" is missing from \"" + Global::chatFileName +
                               "\"; the fleet stays in port",
                           "");
        else
            NpcChatControl::PlayNpcChat("20001", 420, "", "", [] { TimePause::Reduce(); }, false, 0);
        // Returns whether or not the talk was found: missing text must not release a fleet that
        // the story holds.
        return;
    }
    const std::string key = CheckSeawayDay();
    std::optional<rows::FoundRow> found = rows::FindRow(Global::outPortTalk, key);
    std::vector<std::string> message, icon, name, partText;
    if (found) {
        rows::RowReader r(Global::outPortTalk, *found->row, key);
        r.Array("message", message, true);
        r.Array("icon", icon, true);
        r.Array("name", name, true);
        r.Array("part", partText, true);
    }
    // One test covers both a missing row and a row without messages. Past it message has at least
    // one entry, which the front() calls below rely on.
    if (message.empty()) {
        tLog::LogError("WharfManager: \"" + Global::outPortTalk + "\" has no line for \"" + key +
                           "\"; the fleet stays in port",
                       "");
        return;
    }
    std::vector<int> part;
    // The message list sets the length for the other three. Three messages with the part list
    // {"2"} give the parts 2, 1, 1: a missing or unreadable part becomes 1, and short icon and
    // name lists are filled with empty texts.
    for (size_t i = 0; i < message.size(); ++i)
        part.push_back(i < partText.size() ? rows::ReadInt(partText[i]).value_or(1) : 1);
    icon.resize(message.size());
    name.resize(message.size());
    // The refusals play all their lines and end there. Every other key shows just its first line
    // and then offers the choice.
    if (key == "noSailor" || key == "noWater" || key == "noFood") {
        std::vector<std::string> lines;
        for (const std::string& m : message) lines.push_back(LanguageUtil::get(m));
        NpcChatControl::PlayNpcChat(icon, part, name, lines, 420, "", "", [] { TimePause::Reduce(); }, false, 0);
        return;
    }
    std::string line = LanguageUtil::get(message.front());
    // A line with the day mark gets the same figure that CheckSeawayDay compared with 10, so 7
    // days left reads as 7.
    Replace(line, "{%d}", std::to_string(Grid::userData ? Grid::userData->team.getLossDay(0, 0) : 0));
    NpcChatControl::PlayNpcChat(std::vector<std::string>{icon.front()}, std::vector<int>{part.front()},
                                std::vector<std::string>{name.front()}, std::vector<std::string>{line}, 400, "", "",
                                [] {
                                    // The box's own pause level goes back; the box stays for the choice.
                                    TimePause::Reduce();
                                    if (NpcChatUI::HasInstance()) NpcChatUI::GetInstance()->InitOutPort();
                                },
                                true, 0);
}

void WharfManager::ExitPortYesBtn() {
    if (Grid::userData) Grid::userData->timer.seadays = 0;
    LoadingSceneManager::LoadingScene("Main");
}

void WharfManager::SupplyBtn() {
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    const SupplyPrice::Restock bill = SupplyPrice::RestockOf(user.team);
    // Tested before the money, so that a full fleet is told it needs nothing even when the player
    // is poor. Money equal to the bill is enough: 120 pays for 120, while 119 is refused before
    // any question is asked.
    if (bill.Nothing()) return CommonUI::ReminderUIShow("chatId_146");
    if (user.money < bill.cost) return CommonUI::ReminderUIShow("chatId_134");
    std::string text = LanguageUtil::get("chatId_232");
    Replace(text, "{supplyFoodNeedMoney}", std::to_string(bill.cost));
    Replace(text, "{supplyFoodNum}", std::to_string(bill.food));
    Replace(text, "{supplyWaterNum}", std::to_string(bill.water));
    JudgeUI::GetInstance()->InitJudgeUI(
        [] {
            CloseJudge();
            // The callback captures nothing and fetches the game again, since the user reference
            // from the tap may no longer be valid when the answer comes.
            if (!Grid::userData) return;
            UserData& u = *Grid::userData;
            // Money may have moved since the tap: the bill is drawn again now.
            const SupplyPrice::Restock now = SupplyPrice::RestockOf(u.team);
            if (u.money < now.cost) return CommonUI::ReminderUIShow("chatId_134");
            // The bill is worked out from what the fleet lacks, so it has to be taken before the
            // stores are filled.
            u.ForceChangeMoney(-now.cost);
            // Sets the stores to their maxima rather than adding the amounts shown in the
            // question, so a change made in between cannot overfill them.
            u.team.totalWater = u.team.getMaxWaterNum(-1);
            u.team.totalFood = u.team.getMaxFoodNum(-1);
            RedrawAfterChange();
        },
        Lines(text));
}

void WharfManager::RepairShipsBtn() {
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    const SupplyPrice::Repair bill = SupplyPrice::RepairOf(user.team);
    // Undamaged hulls end here. The greyed repair button still calls this method, and this
    // reminder is its answer.
    if (bill.hull == 0) return CommonUI::ReminderUIShow("chatId_147");
    if (user.money < bill.cost) return CommonUI::ReminderUIShow("chatId_134");
    std::string text = LanguageUtil::get("chatId_233");
    Replace(text, "{addHpNeedMoney}", std::to_string(bill.cost));
    Replace(text, "{addHpNum}", std::to_string(bill.hull));
    JudgeUI::GetInstance()->InitJudgeUI(
        [] {
            CloseJudge();
            if (!Grid::userData) return;
            UserData& u = *Grid::userData;
            // As with the restock, the charge follows the damage at the time of the yes, not the
            // sum in the question, and is computed before Repair changes the hull.
            const SupplyPrice::Repair now = SupplyPrice::RepairOf(u.team);
            if (u.money < now.cost) return CommonUI::ReminderUIShow("chatId_134");
            u.ForceChangeMoney(-now.cost);
            u.team.Repair();
            RedrawAfterChange();
        },
        Lines(text));
}
