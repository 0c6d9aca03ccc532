/*
 * Decides what the street NPC says and offers when tapped. CheckTaskAccept sells a run when there
 * is none and otherwise checks that the previous area is finished before it hands over to
 * ShowMySticalPerson. That plays the talk of the current port and leads to an event panel or the
 * battle scene, or, at a finished port, to a hint where to go next. The run is the bag in
 * Grid::userData; a port is open while it has an entry in eventDic and is not in
 * RemoveEventPortList. The area checks share ForOpenPortsOfArea, whose callback returns false to
 * stop the walk.
 */
#include "cardrun/MysticalPersonOnclick.h"

#include <charconv>
#include <vector>

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/start/GamestartUI.h"
#include "cards/CardEventChatUI.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/SticalType.h"
#include "data/player/UserData.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "data/rows/world/MapConf.h"
#include "data/rows/world/PortConf.h"
#include "engine/core/Log.h"
#include "engine/time/Random.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/CardEventChatControl.h"
#include "shell/chat/StreetNpcChatControl.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/util/StringUtil.h"
#include "world/Map.h"

namespace {
using Json = JsonDataManager::Json;

constexpr int kStreetChat = 420;
constexpr int kCardChat = 330;

// Null without user data or without a run. The shared pointer keeps the bag alive for the caller
// while it is in use.
std::shared_ptr<RogueLikeCardBag> Run() { return Grid::userData ? Grid::userData->rogueLikeCardBag : nullptr; }

// Set again at each tap, since a battle talk replaces the second entry with the enemy's name.
void SpeakerIsNpc() { Global::PortBuildPeople = {"6053", "Tid_1166"}; }

bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The talk row, or null with an error line naming it.
const Json* TalkRow(const std::string& id) {
    // The returned pointer lies inside the table, so the static handle keeps the table alive after
    // the return. Use the row before calling this again, as the next call replaces the handle.
    static JsonDataManager::Table keep;
    keep = JsonDataManager::getData("elsetalk");
    if (keep && keep->is_object()) {
        auto it = keep->find(id);
        if (it != keep->end() && it->is_object()) return &*it;
    }
    tLog::LogError("card run: talk \"" + id + "\" is missing from table elsetalk; the step is abandoned", "");
    return nullptr;
}

// The row's message texts other than "null", each with `from` replaced by `to`.
std::vector<std::string> FilledMessages(const Json& row, const std::string& from, const std::string& to) {
    std::vector<std::string> out;
    auto it = row.find("message");
    if (it == row.end() || !it->is_array()) return out;
    for (const Json& m : *it) {
        if (!m.is_string()) continue;
        const std::string id = m.get<std::string>();
        if (id == "null") continue;
        std::string text = LanguageUtil::get(id);
        // The placeholder stands in the translated text, not in the id, so the replacement has to
        // follow the lookup.
        StringUtil::ReplaceAll(text, from, to);
        out.push_back(text);
    }
    return out;
}

// A street chat of a talk row whose texts name an area.
void StreetTalkNamingArea(const std::string& talk, int area) {
    const Json* row = TalkRow(talk);
    if (!row) return;
    const std::vector<std::string> messages = FilledMessages(*row, "a%", MysticalPersonOnclick::AreaName(area));
    // Hands over an empty array for a key the row lacks. The row's fields are passed one by one
    // because the messages have already been filled in.
    auto arr = [&](const char* k) { return row->contains(k) ? (*row)[k] : Json::array(); };
    StreetNpcChatControl::PlayNpcChat(arr("icon"), arr("part"), arr("name"), messages, kStreetChat, "", "", nullptr, false, 0);
}

// Two buttons on the open card chat: "Tid_1159" closes it, `acceptTxt` closes it and runs `accept`.
void OfferOnCardChat(const std::string& acceptTxt, Global::CallBack accept) {
    CardEventChatUI::GetInstance()->ShowTwoButton(
        "Tid_1159", [] { CardEventChatUI::GetInstance()->DestroyNpcChat(); }, acceptTxt,
        [accept = std::move(accept)] {
            // The chat is closed before accept runs, so the panel or scene it opens does not start
            // with the chat still up.
            CardEventChatUI::GetInstance()->DestroyNpcChat();
            if (accept) accept();
        });
}

std::optional<Roguelikecardbattleconf> BattleRow(const std::string& id) {
    auto row = Roguelikecardbattleconf::ById(id, false);
    if (!row) tLog::LogError("card run: battle \"" + id + "\" is missing from table roguelikecardbattleconf", "");
    return row;
}

bool IsBossBattle(const std::string& entry) {
    if (RogueLikeCardBag::GetTypeByEvent(entry) != SticalType::battle) return false;
    auto row = Roguelikecardbattleconf::ById(entry, false);
    return row && row->type == "3";
}

// Walks the "port" rows of the current area that are open in the run.
template <class F> void ForOpenPortsOfArea(const std::string& area, F each) {
    // Without a run or a port table nothing is visited, and callers then get the answer for an
    // area with no open ports.
    auto bag = Run();
    if (!bag) return;
    auto ports = JsonDataManager::getData(PortConf::kTable);
    if (!ports || !ports->is_object()) return;
    for (auto it = ports->begin(); it != ports->end(); ++it) {
        const std::string& id = it.key();
        const std::string* entry = bag->eventDic.get(id);
        // Tested before the area because AreaOfPort costs two table lookups per port.
        if (!entry || Contains(bag->RemoveEventPortList, id)) continue;
        if (MysticalPersonOnclick::AreaOfPort(id) != area) continue;
        if (!each(id, *entry)) return;
    }
}

// Runs once the player accepts. The port is removed from the run before the fight, whatever its
// result, and the scene's static data has to be set before LoadingScene is called.
void StartBattle(const std::string& entry) {
    auto bag = Run();
    if (!bag) return;
    Grid::userData->AddTryTrainNum(1);
    ++Grid::userData->cardBattleNum;
    bag->PortRemoveEvent(MysticalPersonUI::CurrentPort());
    RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::Street;
    RogueLikeCardSceneInitData::enemyId = entry;
    LoadingSceneManager::LoadingScene("RogueLikeCard");
}

// Hints where to go from a finished port. An empty name means the area has no open port to point
// to, so the talk names the next area: with three areas, position 1 names the one at index 2,
// while position 2 is the last and says nothing.
void PortDone(const std::string& entry) {
    const std::string name = MysticalPersonOnclick::GetPortNameByEvent();
    if (name.empty()) {
        if (Global::freeBattle) return;
        const int i = MysticalPersonOnclick::AreaPosition(MysticalPersonOnclick::CurrentArea());
        if (i + 1 >= static_cast<int>(Global::eventAreaList.size())) return;
        StreetTalkNamingArea("newcard_33", Global::eventAreaList[static_cast<size_t>(i + 1)]);
        return;
    }
    // The kind of the finished entry picks the talk, and after a battle the enemy speaks in place
    // of the NPC. Only the last of the filled lines is shown.
    const SticalType type = RogueLikeCardBag::GetTypeByEvent(entry);
    if (type == SticalType::other) return;
    const Json* row = TalkRow(type == SticalType::battle ? "newcard_1" : "newcard_2");
    if (!row) return;
    const std::vector<std::string> lines = FilledMessages(*row, "{%a}", name);
    if (lines.empty()) return;
    std::string speaker = "Tid_1166";
    if (type == SticalType::battle) {
        auto battle = BattleRow(entry);
        if (!battle) return;
        speaker = battle->name;
    }
    StreetNpcChatControl::ShowNpcChat(lines.back(), "6053", speaker, 1, nullptr, false);
}
}  // namespace

// Goes through two tables: the port's area field is the id of a map row, and that row holds the
// area. If either row is missing the result is empty.
std::string MysticalPersonOnclick::AreaOfPort(const std::string& portId) {
    auto port = PortConf::ById(portId);
    if (!port) return "";
    auto map = MapConf::ById(port->area);
    return map ? map->area : "";
}

std::string MysticalPersonOnclick::CurrentArea() { return Grid::map ? Grid::map->mapConf.area : ""; }

// Gives the index in eventAreaList, or -1. The whole string has to be a number: with areas {1, 2,
// 3}, "2" gives 1, while "2a", an empty string and "7" give -1.
int MysticalPersonOnclick::AreaPosition(const std::string& area) {
    int n = 0;
    auto [p, ec] = std::from_chars(area.data(), area.data() + area.size(), n);
    if (area.empty() || ec != std::errc() || p != area.data() + area.size()) return -1;
    for (size_t i = 0; i < Global::eventAreaList.size(); ++i)
        if (Global::eventAreaList[i] == n) return static_cast<int>(i);
    return -1;
}

std::string MysticalPersonOnclick::AreaName(int area) {
    const std::string id = std::to_string(area);
    auto row = JsonDataManager::getDataById("areaconfig", id);
    if (row && row->is_object() && row->contains("name") && (*row)["name"].is_string())
        return LanguageUtil::get((*row)["name"].get<std::string>());
    tLog::LogError("card run: area \"" + id + "\" is missing from table areaconfig; its id stands for its name", "");
    return id;
}

void MysticalPersonOnclick::CheckTaskAccept() {
    SpeakerIsNpc();
    if (!Grid::userData) return;
    if (!Run()) {
        // A run can be started only at kStartPort, except in test mode; at other ports the NPC
        // just talks.
        if (MysticalPersonUI::CurrentPort() != kStartPort && !Global::isTest) {
            StreetNpcChatControl::PlayNpcChat("newcard_31", kStreetChat, "", "", nullptr, false, 0, false);
            return;
        }
        StreetNpcChatControl::PlayNpcChat(
            "newcard_32", kStreetChat, "", "",
            [] {
                StreetNpcChatUI::GetInstance()->InitTwoBtn(
                    nullptr, "返回",
                    [] {
                        // Checked again because the button is pressed some time after the talk
                        // began. The price is taken before the start panel opens, and only if the
                        // player has enough money.
                        if (!Grid::userData) return;
                        if (Grid::userData->money < kPrice) {
                            ReminderUI::GetInstance()->InitReminderUI("金币不足，无法开启", "", nullptr);
                            return;
                        }
                        Grid::userData->ChangeMoney(-kPrice, false);
                        GamestartUI::GetInstance()->ShowGameStartPanel();
                    },
                    "确认开启", true);
            },
            true, 0, false);
        return;
    }
    const int i = AreaPosition(CurrentArea());
    // Position 0 has no area before it and -1 is not in the list, so neither is held back.
    // Otherwise a port still open in the previous area stops the player here, unless free battle
    // is on.
    if (i >= 1 && !Global::freeBattle) {
        const int previous = Global::eventAreaList[static_cast<size_t>(i - 1)];
        if (!topAreaEvent(previous)) {
            StreetTalkNamingArea("newcard_35", previous);
            return;
        }
    }
    ShowMySticalPerson();
}

// Walks the test entry through event_1 to event_12, then enemy_1 to enemy_60, and back to event_1.
// A number that does not parse counts as 0, so "event_x" becomes "event_1".
void MysticalPersonOnclick::StepTestEvent() {
    std::string& e = Global::eventName;
    auto number = [&](const std::string& prefix) {
        int n = 0;
        std::from_chars(e.data() + prefix.size(), e.data() + e.size(), n);
        return n;
    };
    if (e.rfind("event_", 0) == 0) {
        const int n = number("event_");
        e = n >= 12 ? "enemy_1" : "event_" + std::to_string(n + 1);
    } else if (e.rfind("enemy_", 0) == 0) {
        const int n = number("enemy_");
        e = n >= 60 ? "event_1" : "enemy_" + std::to_string(n + 1);
    } else {
        e = "event_1";
    }
}

void MysticalPersonOnclick::ShowMySticalPerson() {
    auto bag = Run();
    if (!bag) return;
    const std::string port = MysticalPersonUI::CurrentPort();
    std::string entry;
    if (Global::isTest) {
        // Copied before stepping, so this tap plays the current test entry and the next tap the
        // following one.
        entry = Global::eventName;
        StepTestEvent();
    } else if (const std::string* e = bag->eventDic.get(port)) {
        entry = *e;
    } else {
        eng::Log::Warning("card run: port \"", port, "\" has no entry in this run; the NPC has nothing to offer");
    }
    SpeakerIsNpc();
    const SticalType type = RogueLikeCardBag::GetTypeByEvent(entry);
    std::optional<Roguelikecardbattleconf> battle;
    if (type == SticalType::battle) {
        // A missing row ends the tap here, so the battle branch below can use the row without
        // checking it.
        battle = BattleRow(entry);
        if (!battle) return;
        // The boss refuses while an ordinary port is still open in the area, and says so under its
        // own name.
        if (battle->type == "3" && !CheckBossBattle()) {
            Global::PortBuildPeople[1] = battle->name;
            StreetNpcChatControl::PlayNpcChat("newcard_3", kStreetChat, "", "", nullptr, false, 0, false);
            return;
        }
    }
    // Test mode plays its entry even at a port that is already done.
    if (!bag->IsDone(port) || Global::isTest) {
        if (entry.size() > 6 && entry.rfind("event_", 0) == 0) {
            int n = 0;
            auto [p, ec] = std::from_chars(entry.data() + 6, entry.data() + entry.size(), n);
            // The rest of the entry has to be a number: "event_7" gives 7, while "event_7x" is
            // logged and dropped. The row id is then rebuilt from the number, so "event_07" also
            // finds "event_7".
            if (ec != std::errc() || p != entry.data() + entry.size()) {
                tLog::LogError("card run: entry \"" + entry + "\" names no event number", "");
                return;
            }
            auto row = RoguelikecardeventConf::ById("event_" + std::to_string(n), false);
            if (!row) return;
            // The row itself is not needed here. The call makes sure that the talk exists, and
            // logs it if not, before a chat is opened.
            if (!TalkRow(row->eventbefore)) return;
            CardEventChatControl::PlayNpcChat(
                row->eventbefore, kCardChat, "", "",
                [n] {
                    OfferOnCardChat("Tid_1160", [n] {
                        MysticalPersonUI::GetInstance()->ShowPanel(static_cast<SticalPersonEventType>(n));
                    });
                },
                true, 0, "event_" + std::to_string(n));
        } else if (type == SticalType::battle) {
            Global::PortBuildPeople[1] = battle->name;
            if (!TalkRow(battle->battlebefore)) return;
            CardEventChatControl::PlayNpcChat(
                battle->battlebefore, kCardChat, "", "",
                [entry] { OfferOnCardChat("Tid_1161", [entry] { StartBattle(entry); }); }, true, 0, "event_17");
        }
        // An open port whose entry is neither event nor battle ends here without a word; PortDone
        // is for finished ports only.
        return;
    }
    PortDone(entry);
}

bool MysticalPersonOnclick::topAreaEvent(int area) { return topAreaEvent(std::to_string(area)); }

// True when the area has no open port left; the first one found settles it and ends the walk.
bool MysticalPersonOnclick::topAreaEvent(const std::string& area) {
    bool none = true;
    ForOpenPortsOfArea(area, [&](const std::string&, const std::string&) {
        none = false;
        return false;
    });
    return none;
}

// True when only bosses are open in the current area: a boss alone passes, a boss beside an open
// event does not. In the callback, true means go on to the next port. Free battle lifts the rule.
bool MysticalPersonOnclick::CheckBossBattle() {
    if (Global::freeBattle) return true;
    bool may = true;
    ForOpenPortsOfArea(CurrentArea(), [&](const std::string&, const std::string& entry) {
        if (IsBossBattle(entry)) return true;
        may = false;
        return false;
    });
    return may;
}

// Picks one open port of the current area at random and returns its place and port name joined. An
// empty result is what PortDone takes to mean that the area is finished.
std::string MysticalPersonOnclick::GetPortNameByEvent() {
    std::vector<std::string> names;
    ForOpenPortsOfArea(CurrentArea(), [&](const std::string& id, const std::string& entry) {
        // "event_1" and "enemy_1" are 7 characters long, so a shorter entry cannot carry a number
        // and is passed over.
        if (entry.size() < 7) return true;
        auto port = PortConf::ById(id);
        auto map = port ? MapConf::ById(port->area) : std::nullopt;
        if (port && map) names.push_back(LanguageUtil::get(map->randomtypename) + "的" + LanguageUtil::get(port->name));
        return true;
    });
    if (names.empty()) return "";
    // Unseeded on purpose: two taps may name different ports.
    return names[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(names.size())))];
}
