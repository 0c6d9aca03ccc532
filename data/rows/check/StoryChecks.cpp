// References of the story steps, tasks and their reward lists, and the shape of the dialogue rows.
#include <set>
#include <string>

#include "data/rows/check/RefChecks.h"
#include "data/rows/story/BaseTaskConf.h"
#include "data/rows/story/MarketTaskConf.h"

namespace rows {
namespace {

// A reward list by the codes the task book applies: "0" or empty for none, else entries
// "code,field,..." joined by ";".
void Reward(RefChecks& r, const std::string& table, const std::string& key, const Json& row, const char* column) {
    // Each entry is checked by its code, and a bad entry does not stop those after it. The table
    // and column are passed in because story gifts, rank task losses and market awards all use
    // this format.
    auto cell = RefChecks::Cell(row, column);
    if (!cell || cell->empty() || *cell == "0") return;
    int battles = 0;
    for (auto& entry : Split(*cell, ';')) {
        auto f = SplitComma(entry);
        const std::string& code = f[0];
        // The count covers one cell. Testing for exactly 2 reports the cell once, even if it names
        // three battles.
        if (code == "3" && ++battles == 2)
            r.Err(table, key, column, "names a second story battle: one scene change at a time");
        // Guards every f[i] below. The number includes the code itself, so need(3) asks for the
        // code and two fields. It reports a short entry on its own, and the caller just skips the
        // lookups.
        auto need = [&](size_t n) {
            if (f.size() >= n) return true;
            r.Err(table, key, column, "entry \"" + CutCell(entry) + "\" lacks fields that code \"" + CutCell(code) + "\" reads");
            return false;
        };
        auto ref = [&](size_t i, const char* target) { r.Ref(table, key, column, f[i], target); };
        auto count = [&](size_t i) { r.Int(table, key, column, f[i], "the amount"); };
        if (code == "1") {
            if (need(2)) ref(1, "sailor");
        } else if (code == "3") {
            if (need(2)) ref(1, "storybattle");
        } else if (code == "5") {
            if (need(2)) ref(1, "card");
        } else if (code == "6" || code == "7") {
            // a side story's card duel, and nothing
        } else if (code == "8" || code == "12") {
            // The section comes before the port: "8,a,b" looks up a in "map" and b in "port".
            if (need(3)) {
                ref(1, "map");
                ref(2, "port");
            }
        } else if (code == "9") {
            if (need(3)) {
                ref(1, "goods");
                count(2);
            }
        } else if (code == "10") {
            if (need(3)) {
                ref(1, "fish");
                count(2);
            }
        } else if (code == "11") {
            // Here the item id is the second field; in the last branch the code itself is the item
            // id.
            if (need(2)) r.Item(table, key, column, f[1]);
        } else if (code == "13") {
            if (need(2)) ref(1, "equip");
        } else if (code == "14") {
            if (need(2)) ref(1, "treasure");
        } else if (code == "15") {
            if (need(3)) {
                ref(1, "country");
                count(2);
            }
        } else if (need(2)) {
            // Any code not handled above is taken as an item id followed by an amount: "1001,5"
            // means five of item 1001. A mistyped code therefore shows up as an unknown item. A
            // new special code needs its own branch before this one.
            r.Item(table, key, column, code);
            count(1);
        }
    }
}


// Conditions whose parameter is a list: pairs for "18" and "24", sea area and count for "26"/"27".
void Status(RefChecks& r, const std::string& table, const std::string& key, const Json& row) {
    // BaseTaskConf's own reader splits the cell into codes and parameters, so this check does not
    // repeat the format. Codes other than the four below are not examined.
    auto cell = RefChecks::Cell(row, "status");
    if (!cell) return;
    for (const auto& [code, param] : BaseTaskConf::ReadStatus(*cell)) {
        const size_t n = SplitComma(param).size();
        // "101,5,102,3" has four fields and passes; "101,5,102" has three, leaving an id without
        // its amount.
        if ((code == "18" || code == "24") && n % 2 != 0)
            r.Err(table, key, "status", "code \"" + code + "\" reads id,amount pairs; \"" + CutCell(param) + "\" has " +
                                            std::to_string(n) + " fields");
        if ((code == "26" || code == "27") && n != 2)
            r.Err(table, key, "status", "code \"" + code + "\" reads sea area,count; \"" + CutCell(param) + "\" has " +
                                            std::to_string(n) + " fields");
    }
}

// The event codes the game reports to the story hook.
bool Reported(const std::string& code) {
    // Kept by hand, and "8" is not in it. A code newly reported to the story hook must be added,
    // or CheckStory will accept a last step that waits for it.
    static const std::set<std::string> kReported = {"1", "2", "3", "4", "5", "6", "7", "9", "10", "11", "12", "13", "14"};
    return kReported.count(code) > 0;
}

void CheckStoryBattles(RefChecks& r) {
    r.Each("storybattle", [&](const std::string& key, const Json& row) {
        // The enemy fleet must always name a row, while the player's may be "0", meaning that no
        // scripted fleet is used. The tests below rely on that meaning.
        r.RefCell("storybattle", key, row, "enemyfleet", "sfleet");
        r.RefCell("storybattle", key, row, "playfleet", "sfleet", {"0"});
        auto kind = RefChecks::Cell(row, "enemyType");
        if (kind) r.Int("storybattle", key, "enemyType", *kind, "the enemy kind");
        auto play = RefChecks::Cell(row, "playfleet");
        // A scripted fleet wins with no loot panel: a merchant or treasure fleet would want one.
        if (play && *play != "0" && kind && (*kind == "2" || *kind == "9"))
            r.Err("storybattle", key, "enemyType", "\"" + *kind + "\" is a fleet with loot; a scripted battle shows none");
        // The prologue's battles are fought before the game has a player fleet of its own.
        if ((key == "10003" || key == "10004") && play && *play == "0")
            r.Err("storybattle", key, "playfleet",
                  "the prologue's battle is fought before there is a player fleet; it needs a scripted one");
    });
}

// Checks each step by itself first, then follows the main chain as a whole. Side stories and rank
// tasks get only the checks on single rows.
void CheckStory(RefChecks& r) {
    r.Each("story", [&](const std::string& key, const Json& row) {
        r.RefCell("story", key, row, "chatid", "talk");
        r.RefCell("story", key, row, "nextstory", "story", {"0"});
        // Unlike "nextstory", this has no "0" exemption.
        r.RefCell("story", key, row, "leadstory", "story");  // the story prompt shows it
        Reward(r, "story", key, row, "gift");
        Status(r, "story", key, row);
    });
    // The chain the task book walks from the first step must end, at "0".
    if (r.Has("story", "mainstory_1")) {
        // Steps already visited. With steps A, B, A the second insert of A fails, and the error
        // names A as the step the chain returns to.
        std::set<std::string> seen;
        std::string at = "mainstory_1";
        const Json* t = r.context().Table("story");
        // The walk ends at a repeated step, a step with no row, a step without a readable
        // "nextstory", or "0". The break on a repeat is essential, since a cycle would otherwise
        // keep the check running forever.
        while (t && t->contains(at)) {
            if (!seen.insert(at).second) {
                r.Err("story", at, "nextstory", "the main story from \"mainstory_1\" comes back to this step: it never ends");
                break;
            }
            const Json& row = (*t)[at];
            auto next = row.is_object() ? RefChecks::Cell(row, "nextstory") : std::nullopt;
            if (next && *next == "0") {
                // The last step stays waiting and plays again at every match: nothing may report it.
                auto type = RefChecks::Cell(row, "type");
                // The event code is the first comma field of the type, so "4,x" waits for "4". A
                // missing type leaves the code empty, which is not in the reported set and so
                // passes.
                std::vector<std::string> parts = type ? SplitComma(*type) : std::vector<std::string>{};
                std::string code = parts.empty() ? std::string() : parts[0];
                if (Reported(code))
                    r.Err("story", at, "type", "the last step waits for event \"" + CutCell(code) +
                                                   "\", which the game reports: it would play again and again");
            }
            if (!next || *next == "0") break;
            at = *next;  // a step that is missing has been reported above
        }
    }
    r.Each("sidestory", [&](const std::string& key, const Json& row) {
        r.RefCell("sidestory", key, row, "chatid", "talk");
        r.RefCell("sidestory", key, row, "nextstory", "sidestory", {"0"});
        // Here "0" is allowed, unlike in table "story", so a side story need not have a lead step.
        r.RefCell("sidestory", key, row, "leadstory", "sidestory", {"0"});
        Reward(r, "sidestory", key, row, "gift");
        Status(r, "sidestory", key, row);
    });
    r.Each("ranktask", [&](const std::string& key, const Json& row) {
        r.RefCell("ranktask", key, row, "nation", "country", {"0"});  // "0": every nation
        // Both the gift and the loss are lists in the reward format, so losses are held to the
        // same codes and fields.
        Reward(r, "ranktask", key, row, "gift");
        Reward(r, "ranktask", key, row, "loss");
    });
}

void CheckMarketTasks(RefChecks& r) {
    const std::string t = "marketTask";
    r.Each(t, [&](const std::string& key, const Json& row) {
        r.RefCell(t, key, row, "area", "areaconfig");
        r.RefCell(t, key, row, "port", "port");
        Reward(r, t, key, row, "award");
        auto type = RefChecks::Cell(row, "type");
        auto cell = RefChecks::Cell(row, "state");
        // Without both cells there is nothing to compare, as the type decides how the state's
        // fields are read.
        if (!type || !cell) return;
        auto state = SplitComma(*cell);
        // This count guards the fixed indexes below, so it must be at least 3 for types "1" and
        // "2", 2 for "3" and 4 for "4". Zero marks an unknown type. Anyone who reads a further
        // field below must raise the count in MarketTaskConf as well.
        size_t need = MarketTaskConf::StateEntriesNeeded(*type);
        if (need == 0) {
            r.Err(t, key, "type", "\"" + CutCell(*type) + "\" is none of the task kinds \"1\" to \"4\"");
            return;
        }
        if (state.size() < need) {
            r.Err(t, key, "state",
                  "type \"" + *type + "\" reads " + std::to_string(need) + " entries, the task has " + std::to_string(state.size()));
            return;
        }
        if (*type == "1") {
            r.Int(t, key, "state", state[2], "the number of fleets");
        } else if (*type == "2") {
            r.Int(t, key, "state", state[1], "the amount");
            r.Ref(t, key, "state", state[2], "goods");
        } else if (*type == "3") {
            // Only the second entry is looked up for this type; the first is not checked for any
            // type.
            r.Ref(t, key, "state", state[1], "discovry");
        } else {
            // The map's names of the two great monsters stand for their rows.
            std::string monster = state[2] == "2150" ? "9504" : state[2] == "2152" ? "9505" : state[2];
            // Looks up the translated id: "2150" is sought as "9504" and "2152" as "9505", while
            // other ids are used as written. This branch serves type "4" alone, because unknown
            // types have already returned.
            r.Ref(t, key, "state", monster, "monster");
            r.Int(t, key, "state", state[3], "the number of monsters");
        }
    });
}

// Every line of a dialogue row has its text, speaker slot, name and portrait.
void CheckDialogues(RefChecks& r) {
    for (const char* table : {"talk", "elsetalk", "GirlStory"})
        r.Each(table, [&](const std::string& key, const Json& row) {
            // The "message" array sets the number of lines. Rows without one are skipped.
            auto m = row.find("message");
            if (m == row.end() || !m->is_array()) return;
            for (const char* column : {"part", "name", "icon"}) {
                auto c = row.find(column);
                // The columns are parallel arrays, matched to the lines by position, so three
                // messages with two icons is an error. A column that is missing or not an array is
                // not compared.
                if (c != row.end() && c->is_array() && c->size() != m->size())
                    r.Err(table, key, column,
                          "has " + std::to_string(c->size()) + " entries for the " + std::to_string(m->size()) + " lines of \"message\"");
            }
        });
}

// The four checks can run in any order, as none uses what another found; the order only decides
// how the messages are listed.
const RegisterReferenceCheck kStoryChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckStory(r);
    CheckStoryBattles(r);
    CheckMarketTasks(r);
    CheckDialogues(r);
});

}  // namespace
}  // namespace rows
