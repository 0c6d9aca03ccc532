// Runner steps for the dialogue queues, so scripts can queue chats by id and priority and check the
// game-time pause they hold.
#include <charconv>
#include <optional>
#include <string>

#include "data/TimePause.h"
#include "engine/testing/Harness.h"
#include "shell/chat/CardNpcChatData.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/chat/StreetNpcChatData.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"

namespace {
using eng::testing::ScriptRunner;

bool ReadInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// CHATID TYPE [Y]
bool ReadChat(const ScriptRunner::Context& c, int& type, int& y, std::string& e) {
    if (c.args.size() < 2 || c.args.size() > 3) return e = "needs CHATID TYPE [Y]", false;
    if (!ReadInt(c.args[1], type)) return e = "TYPE must be a whole number", false;
    y = 420;
    if (c.args.size() == 3 && !ReadInt(c.args[2], y)) return e = "Y must be a whole number", false;
    return true;
}

const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "npc-chat", "npc-chat CHATID TYPE [Y]   (queues an NPC chat whose callback releases one pause level)",
        [](ScriptRunner::Context& c, std::string& e) {
            int type = 0, y = 0;
            if (!ReadChat(c, type, y, e)) return false;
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
            auto arg = [&](size_t i) { return i < c.args.size() ? std::optional<std::string>(c.args[i]) : std::nullopt; };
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
        if (CardNpcChatData::InitNpcChatData(c.args[0], y, "0", "", [] { TimePause::Reduce(); }, false, type, ""))
            Grid::role->PlayCardNpcChat();
        c.harness.Step(1);
        return true;
    });
    ScriptRunner::RegisterCommand(
        "npc-options", "npc-options CHATID fishing|recruit|goods|outport|battle   (a chat that ends in that choice)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.size() != 2) return e = "needs CHATID and a choice", false;
            const std::string kind = c.args[1];
            Global::CallBack show;
            if (kind == "fishing") show = [] { NpcChatUI::GetInstance()->InitStartFishing([] { TimePause::Reduce(); }); };
            else if (kind == "recruit") show = [] { NpcChatUI::GetInstance()->InitRecruitSailor(nullptr); };
            else if (kind == "goods") show = [] { NpcChatUI::GetInstance()->InitMFleetGoods(nullptr); };
            else if (kind == "outport") show = [] { NpcChatUI::GetInstance()->InitOutPort(); };
            else if (kind == "battle") show = [] { NpcChatUI::GetInstance()->InitBattleTalk(); };
            else return e = "unknown choice " + kind, false;
            NpcChatControl::PlayNpcChat(c.args[0], 420, "0", "", show, true, 0);
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand("expect-pause", "expect-pause N   (the game-time pause count)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      int n = 0;
                                      if (c.args.size() != 1 || !ReadInt(c.args[0], n)) return e = "needs N", false;
                                      if (TimePause::GetCount() != n)
                                          return e = "pause count is " + std::to_string(TimePause::GetCount()), false;
                                      return true;
                                  });
    return true;
}();
}  // namespace
