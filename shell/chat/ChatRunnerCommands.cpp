// Runner steps for the dialogue queues, so scripts can queue chats by id and priority and check the
// game-time pause they hold.
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Npcfleet.h"
#include "engine/testing/Harness.h"
#include "shell/chat/CardNpcChatData.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/chat/StreetNpcChatControl.h"
#include "shell/chat/StreetNpcChatData.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/scene/BattleSceneInitData.h"
#include "story/RankTask.h"

namespace {
using eng::testing::ScriptRunner;

// True only if the whole text is one integer. On "12x" out already holds 12 although the result is
// false, so callers must not use out after a failure.
bool ReadInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// CHATID TYPE [Y]
bool ReadChat(const ScriptRunner::Context& c, int& type, int& y, std::string& e) {
    // The assignment fills e and the comma then yields false, so the message and the failure leave
    // in one statement. The commands below use the same form.
    if (c.args.size() < 2 || c.args.size() > 3) return e = "needs CHATID TYPE [Y]", false;
    if (!ReadInt(c.args[1], type)) return e = "TYPE must be a whole number", false;
    // 420 stands when Y is left out; a third argument overwrites it.
    y = 420;
    if (c.args.size() == 3 && !ReadInt(c.args[2], y)) return e = "Y must be a whole number", false;
    return true;
}

// Lines split on "|", said by the captain (slot 1) and the mate (slot 2) by turns.
struct Lines {
    // Parallel lists: entry i of each describes line i, so they have to grow together, as flush
    // makes them do.
    std::vector<std::string> icon, name, message;
    std::vector<int> part;
};
bool SplitLines(const ScriptRunner::Context& c, Lines& l, std::string& e) {
    std::string line;
    // Closes the line gathered so far and refuses an empty one. "| a" and "a | | b" therefore fail
    // at a bar with "an empty line", while "a |" gets past its bar and fails at the final flush
    // with "needs TEXT".
    auto flush = [&] {
        if (line.empty()) return false;
        // The speaker follows from the number of lines already stored: 0 gives the captain in slot
        // 1, 1 the mate in slot 2, 2 the captain again. It is read before the push below changes
        // that count.
        const bool captain = l.message.size() % 2 == 0;
        l.icon.push_back(captain ? "6004" : "6001");
        l.name.push_back(captain ? "cmsg_chat_name_6004" : "cmsg_chat_name_6001");
        l.part.push_back(captain ? 1 : 2);
        l.message.push_back(line);
        line.clear();
        return true;
    };
    for (const std::string& w : c.args) {
        if (w == "|") {
            if (!flush()) return e = "an empty line", false;
        } else {
            // The text arrives split into words and is put back together with single spaces: Ahoy
            // there | Aye becomes the two lines "Ahoy there" and "Aye".
            line += (line.empty() ? "" : " ") + w;
        }
    }
    if (!flush()) return e = "needs TEXT", false;
    return true;
}

// The lambda is called on the spot, so initialising this constant is what registers the commands.
// Its value is always true and carries no information.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "npc-chat", "npc-chat CHATID TYPE [Y]   (queues an NPC chat whose callback releases one pause level)",
        [](ScriptRunner::Context& c, std::string& e) {
            int type = 0, y = 0;
            if (!ReadChat(c, type, y, e)) return false;
            // The callback gives back one pause level when it runs, so a script can follow the
            // chat with expect-pause to see whether the count came out right.
            NpcChatControl::PlayNpcChat(c.args[0], y, "0", "", [] { TimePause::Reduce(); }, false, type);
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand(
        "street-chat", "street-chat CHATID TYPE [A [B [C]]]   (a street chat, its placeholders filled)",
        [](ScriptRunner::Context& c, std::string& e) {
            int type = 0;
            if (c.args.size() < 2 || c.args.size() > 5 || !ReadInt(c.args[1], type))
                return e = "needs CHATID TYPE [A [B [C]]]", false;
            // Indexes past the end give nullopt rather than an empty text, so a placeholder
            // argument that was left out stays distinct from one given as "".
            auto arg = [&](size_t i) { return i < c.args.size() ? std::optional<std::string>(c.args[i]) : std::nullopt; };
            // The order matters: the record has to be in the list before back() can reach it, and
            // its placeholders have to be filled before PlayStreetNpcChat is asked to show it.
            // When the data is refused, both steps are skipped and back() is not touched.
            if (StreetNpcChatData::InitNpcChatData(c.args[0], 420, "0", "", nullptr, false, type, false)) {
                Grid::role->streetNpcChatList.back().ReplaceParams(arg(2), arg(3), arg(4));
                Grid::role->PlayStreetNpcChat();
            }
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand("card-chat", "card-chat CHATID TYPE", [](ScriptRunner::Context& c, std::string& e) {
        int type = 0, y = 0;
        if (!ReadChat(c, type, y, e)) return false;
        // CardNpcChatData only prepares the record; playing is a separate call, made only if the
        // record was accepted.
        if (CardNpcChatData::InitNpcChatData(c.args[0], y, "0", "", [] { TimePause::Reduce(); }, false, type, ""))
            Grid::role->PlayCardNpcChat();
        c.harness.Step(1);
        return true;
    });
    ScriptRunner::RegisterCommand(
        "npc-options",
        "npc-options CHATID fishing|recruit|goods|outport|battle|ranktask|share|share-used   (a chat that ends in that "
        "choice; ranktask offers \"ranktask_1\", share-used is the scavenge already taken this year)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.size() != 2) return e = "needs CHATID and a choice", false;
            const std::string kind = c.args[1];
            // Holds the step that puts up the chosen buttons. It is handed over as the chat's
            // callback instead of being called here, so the choice follows the conversation.
            Global::CallBack show;
            if (kind == "fishing") show = [] { NpcChatUI::GetInstance()->InitStartFishing([] { TimePause::Reduce(); }); };
            else if (kind == "recruit") show = [] { NpcChatUI::GetInstance()->InitRecruitSailor(nullptr); };
            else if (kind == "goods") show = [] { NpcChatUI::GetInstance()->InitMFleetGoods(nullptr); };
            else if (kind == "outport") show = [] { NpcChatUI::GetInstance()->InitOutPort(); };
            else if (kind == "battle") show = [] { NpcChatUI::GetInstance()->InitBattleTalk(); };
            else if (kind == "ranktask") show = [] { NpcChatUI::GetInstance()->InitRankTaskBegin(); };
            else if (kind == "share" || kind == "share-used") show = [] { NpcChatUI::GetInstance()->InitSailingShare(); };
            else return e = "unknown choice " + kind, false;
            // InitRankTaskBegin takes no task argument, so the task is placed on the box
            // beforehand, ahead of the chat whose callback calls it.
            if (kind == "ranktask") NpcChatUI::GetInstance()->ranktask = std::make_shared<RankTask>("ranktask_1");
            // The two share kinds open the same panel and differ only in this flag: "share" clears
            // it, "share-used" sets it. A player record is made if none exists yet, since the flag
            // lives there.
            if (kind == "share" || kind == "share-used") {
                if (!Grid::userData) Grid::userData = std::make_shared<UserData>();
                Grid::userData->shareOneYear = kind == "share-used";
            }
            // stopDestory is true because the callback puts its buttons on this same box, which
            // therefore has to outlast the last line.
            NpcChatControl::PlayNpcChat(c.args[0], 420, "0", "", show, true, 0);
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand(
        "npc-say", "npc-say TEXT [| TEXT ...]   (lines of the captain and the mate by turns; its level given back once read)",
        [](ScriptRunner::Context& c, std::string& e) {
            Lines l;
            if (!SplitLines(c, l, e)) return false;
            // Goes through the overload for ready lists, so no table row is needed, and the
            // callback gives back one pause level as in npc-chat.
            NpcChatControl::PlayNpcChat(l.icon, l.part, l.name, l.message, 420, "0", "", [] { TimePause::Reduce(); },
                                        false, 0);
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand(
        "street-say", "street-say TEXT [| TEXT ...]   (the same lines in the street box)",
        [](ScriptRunner::Context& c, std::string& e) {
            Lines l;
            if (!SplitLines(c, l, e)) return false;
            // No callback is passed here, so unlike npc-say this command makes no Reduce call of
            // its own.
            StreetNpcChatControl::PlayNpcChat(l.icon, l.part, l.name, l.message, 420, "0", "", nullptr, false, 0);
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand(
        "battle-loot", "battle-loot merchant|treasure RANK [NATION]   (the talk after beating such a fleet)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.size() < 2 || c.args.size() > 3) return e = "needs merchant|treasure RANK [NATION]", false;
            // A stand-alone fleet with just the fields the loot lookup compares. NATION counts for
            // merchants only, because FleetLootRow replaces it with Country_None for treasure
            // fleets.
            auto fleet = std::make_shared<Npcfleet>();
            fleet->rank = c.args[1];
            int nation = 0;
            if (c.args.size() == 3 && !ReadInt(c.args[2], nation)) return e = "NATION must be a whole number", false;
            fleet->nation = static_cast<CountryType>(nation);
            if (c.args[0] == "merchant") BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::merchantFleet;
            else if (c.args[0] == "treasure") BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::treasurement;
            else return e = "unknown fleet kind " + c.args[0], false;
            BattleSceneInitData::npcFleet = fleet;
            // NormalBattleChat takes no fleet argument and reads npcFleet and enemyShipType
            // instead, so both are set above. Merchant loot also depends on a random draw, so the
            // same arguments can give an offer on one run and none on the next.
            if (!NpcChatControl::NormalBattleChat(nullptr)) return e = "the fleet left nothing to say", false;
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand(
        "street-options", "street-options CHATID goods|three|share [TEXT [TITLE]]   (a street chat that ends in that panel)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.size() < 2 || c.args.size() > 4) return e = "needs CHATID, a panel and for goods TEXT [TITLE]", false;
            const std::string kind = c.args[1];
            const std::string text = c.args.size() > 2 ? c.args[2] : "";
            const std::string title = c.args.size() > 3 ? c.args[3] : "";
            Global::CallBack show;
            // Text and title are captured by copy because the panel opens from the chat's
            // callback, when this handler's locals may be gone.
            if (kind == "goods")
                show = [text, title] { StreetNpcChatUI::GetInstance()->InitGoodsPanel(text, nullptr, title); };
            else if (kind == "three") show = [] { StreetNpcChatUI::GetInstance()->ShowThreeBtn(nullptr, nullptr, nullptr); };
            else if (kind == "share") show = [] { StreetNpcChatUI::GetInstance()->ShowShare(); };
            else return e = "unknown panel " + kind, false;
            StreetNpcChatControl::PlayNpcChat(c.args[0], 420, "0", "", show, true, 0, false);
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand("expect-pause", "expect-pause N   (the game-time pause count)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      int n = 0;
                                      if (c.args.size() != 1 || !ReadInt(c.args[0], n)) return e = "needs N", false;
                                      // The count must match exactly, and a mismatch reports the
                                      // real one: expecting 1 while nothing is paused fails with
                                      // "pause count is 0".
                                      if (TimePause::GetCount() != n)
                                          return e = "pause count is " + std::to_string(TimePause::GetCount()), false;
                                      return true;
                                  });
    return true;
}();
}  // namespace
