// NPC fleets, their ships and battle values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/rows/npc/BattleEventFleet.h"
#include "data/rows/npc/MonsterConf.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/NpcchatConf.h"
#include "data/rows/npc/Pfleet.h"
#include "data/rows/npc/Sfleet.h"
#include "data/rows/npc/Wfleet.h"
#include "engine/core/Log.h"
#include "tests/data/Rows2Fixture.h"

namespace {

using L = std::vector<std::string>;

// A pirate row with every column a path fleet needs and none of the optional ones.
rows::Json FleetRow() {
    // Every cell is text, numbers too, so the row classes have to parse "2.5" and "2" themselves.
    // Formation, minlevel, skills, winmes and defmes are left out, and tests add them through
    // With. Ship b1 stands at both ends of the nine ship columns, which shows that the first and
    // the last are read.
    return rows::Json{{"id", "p1"},       {"logoid", "l1"},    {"name", "Tid_fleet"}, {"rank", "B"},
                      {"captain", "c1"},  {"nation", "31002"}, {"aiid", "2"},         {"npctype", "t1"},
                      {"drop", "d1"},     {"desc", "x"},       {"atkmes", "atk_1"},   {"captainname", "cn"},
                      {"flagship", "2"},  {"ship1", "b1"},     {"ship2", "0"},        {"ship3", "b2"},
                      {"ship4", "0"},     {"ship5", "0"},      {"ship6", "0"},        {"ship7", "0"},
                      {"ship8", "0"},     {"ship9", "b1"},     {"sp", "2.5"},         {"info", "Tid_fleet_info"},
                      {"area", "1"},      {"skill", "3802"}};
}

// Skill ids of a fleet's list, "" standing for a ship without skill.
L SkillIds(const Npcfleet& f) {
    L out;
    // An entry without a skill must keep its place, or the later skills would move to other ships:
    // "3804,0,3802" comes out as {"3804", "", "3802"}.
    for (const auto& s : f.skills) out.push_back(s ? s->id : "");
    return out;
}

}  // namespace

TEST_F(Rows2Test, FleetOptionalColumnsFormationMinlevelAndSkills) {
    struct Case {
        const char* what;
        std::vector<Change> changes;
        Formation formation;
        int32_t minlevel;
        L skills;
    };
    // No formation column, "0", "1" and the out-of-range "5" give tiger alike; 2, 3 and 4 pick the
    // others. A missing minlevel counts as 1. A skills cell of just "0" means no list at all,
    // while a "0" inside a longer list holds a ship's place.
    const std::vector<Case> cases = {
        {"nothing optional", {}, Formation::tiger, 1, {}},
        {"formation 0", {{"formation", "0"}}, Formation::tiger, 1, {}},
        {"formation 5", {{"formation", "5"}}, Formation::tiger, 1, {}},
        {"formation 1", {{"formation", "1"}}, Formation::tiger, 1, {}},
        {"formation 2", {{"formation", "2"}}, Formation::tortoise, 1, {}},
        {"formation 3", {{"formation", "3"}}, Formation::dragon, 1, {}},
        {"formation 4", {{"formation", "4"}}, Formation::rosefinch, 1, {}},
        {"minlevel", {{"minlevel", "7"}}, Formation::tiger, 7, {}},
        {"skills 0", {{"skills", "0"}}, Formation::tiger, 1, {}},
        {"skills 0,3802", {{"skills", "0,3802"}}, Formation::tiger, 1, {"", "3802"}},
        {"skills mixed", {{"skills", "3804,0,3802"}}, Formation::tiger, 1, {"3804", "", "3802"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Changes go onto a newly made row each time, so no case sees the columns of the one
        // before it.
        auto f = Pfleet::ByRow(With(FleetRow(), c.changes));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->formation, c.formation);
        EXPECT_EQ(f->minlevel, c.minlevel);
        EXPECT_EQ(SkillIds(*f), c.skills);
        // No case sets these two columns, and they must stay unset, which is not the same as
        // holding an empty line.
        EXPECT_FALSE(f->winmes);
        EXPECT_FALSE(f->defmes);
    }

    auto f = Pfleet::ByRow(FleetRow());
    ASSERT_TRUE(f);
    // A "0" cell is kept as an entry, so index i is the column ship(i+1): index 8 holds the b1 of
    // ship9. Dropping the zeros would break that link.
    EXPECT_EQ(f->ships, (L{"b1", "0", "b2", "0", "0", "0", "0", "0", "b1"}));
    EXPECT_EQ(f->nation, CountryType::Country_Peace);
    // The name and info cells hold text ids; the filled row holds the texts they stand for, with a
    // real line break in info.
    EXPECT_EQ(f->name, "海狼舰队");
    EXPECT_EQ(f->info, "游荡的\n海盗");
    EXPECT_EQ(f->sp, 2.5f);
    EXPECT_EQ(f->flagship, 2);
}

TEST_F(Rows2Test, RefillClearsWinmesKeepsDefmesAndStartsShipsAfresh) {
    auto f = Pfleet::ByRow(With(FleetRow(), {{"winmes", "win_1"}, {"defmes", "def_1"}, {"skills", "3802"}}));
    ASSERT_TRUE(f);
    ASSERT_EQ(f->winmes, "win_1");

    // The second row has no winmes, defmes or skills, so each of these shows what init does to an
    // old value when the column is absent. If init appended ships instead of starting again, the
    // list would have eighteen entries.
    ASSERT_TRUE(f->init(With(FleetRow(), {{"ship1", "b2"}, {"ship9", "0"}, {"sp", "4"}})));
    EXPECT_FALSE(f->winmes) << "a row without winmes has no win line";
    EXPECT_EQ(f->defmes, "def_1") << "a row without defmes keeps the earlier one";
    EXPECT_EQ(f->ships, (L{"b2", "0", "b2", "0", "0", "0", "0", "0", "0"})) << "nine positions, the second fill's";
    EXPECT_TRUE(f->skills.empty());
    EXPECT_EQ(f->sp, 4.0f) << "the path fleet's own columns are read again too";

    // A refill that does not read leaves the fleet as it was.
    Pfleet before = *f;
    eng::LogCapture cap;
    // The good ship1 cell differs from the current one and flagship is bad. If init stored cells
    // while still reading, b1 would be left in the ships; the comparison with the copy proves that
    // nothing is stored before the whole row has read.
    EXPECT_FALSE(f->init(With(FleetRow(), {{"ship1", "b1"}, {"flagship", "first"}})));
    EXPECT_TRUE(cap.Contains("table \"pfleet\" row \"p1\" column \"flagship\": \"first\" is not a 32-bit integer")) << cap.text();
    EXPECT_EQ(f->ships, before.ships);
    EXPECT_EQ(f->defmes, before.defmes);

    // A war fleet always takes its own defence line, empty or not; an empty one falls back.
    auto w = Wfleet::ByRow(With(FleetRow(), {{"defmes", ""}}));
    ASSERT_TRUE(w);
    // The field keeps the empty line as read. The fallback happens in GetDefmes alone, which
    // returns the attack line "atk_1" and logs the gap, so code that reads defmes directly gets no
    // fallback.
    EXPECT_EQ(w->defmes, "");
    cap.Clear();
    EXPECT_EQ(w->GetDefmes(), "atk_1");
    EXPECT_TRUE(cap.Contains("没有防守对话"));
    auto w2 = Wfleet::ByRow(With(FleetRow(), {{"defmes", "def_w"}}));
    ASSERT_TRUE(w2);
    EXPECT_EQ(w2->GetDefmes(), "def_w");
    EXPECT_EQ(Pfleet::ByRow(FleetRow())->GetDefmes(), "atk_1");
}

TEST_F(Rows2Test, EachKindRequiresItsOwnColumns) {
    using Build = std::function<bool(const rows::Json&)>;
    // Each builder adds the extra column its kind needs, such as maplogoid for a monster, so the
    // column taken out by a case is the row's single fault.
    const Build hfleet = [](const rows::Json& r) { return BattleEventFleet().Init(r); };
    const Build monster = [](const rows::Json& r) { return MonsterConf().InitMonsterConf(With(r, {{"maplogoid", "m"}})); };
    const Build pirate = [](const rows::Json& r) { return Pfleet::ByRow(r).has_value(); };
    const Build war = [](const rows::Json& r) { return Wfleet::ByRow(With(r, {{"defmes", "d"}})).has_value(); };
    // This one leaves defmes out, since the builder above would put it back after the case had
    // removed it.
    const Build warNoDef = [](const rows::Json& r) { return Wfleet::ByRow(r).has_value(); };
    struct Case {
        const char* what;
        Build build;
        const char* column;
        bool needsMinlevel;
    };
    const std::vector<Case> cases = {
        {"war event: minlevel", hfleet, "minlevel", true}, {"war event: sp", hfleet, "sp", true},
        {"war event: info", hfleet, "info", true},         {"monster: minlevel", monster, "minlevel", true},
        {"monster: sp", monster, "sp", true},              {"monster: area", monster, "area", true},
        {"pirate: area", pirate, "area", false},           {"pirate: aiid", pirate, "aiid", false},
        {"war: skill", war, "skill", false},               {"war: defmes", warNoDef, "defmes", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rows::Json full = With(FleetRow(), {{"minlevel", "3"}});
        // Path fleets are built without minlevel, which proves that they do not need it; war
        // events and monsters do.
        if (!c.needsMinlevel) full.erase("minlevel");
        // The row must read before the column goes, or a failure afterwards would prove nothing.
        // The defmes case cannot pass this check because its row never had the column.
        if (std::string(c.column) != "defmes") {
            EXPECT_TRUE(c.build(full));
        }
        eng::LogCapture cap;
        EXPECT_FALSE(c.build(With(full, {{c.column, std::nullopt}})));
        EXPECT_TRUE(cap.Contains(std::string("column \"") + c.column + "\": missing")) << cap.text();
    }

    auto s = Sfleet::ById("s1");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->level, 2);
    EXPECT_EQ(s->winmes, "win_s1");
    eng::LogCapture cap;
    EXPECT_FALSE(Sfleet::ById("s2")) << "a story fleet's win line is required";
    EXPECT_TRUE(cap.Contains("table \"sfleet\" row \"s2\" column \"winmes\": missing")) << cap.text();
}

TEST_F(Rows2Test, AFleetWithAMissingSkillIsNoFleet) {
    eng::LogCapture cap;
    // Skill 3802 exists, yet the fleet is refused as a whole instead of coming back with a shorter
    // list.
    EXPECT_FALSE(Pfleet::ByRow(With(FleetRow(), {{"skills", "3802,3999"}})));
    EXPECT_TRUE(cap.Contains("table \"pfleet\" row \"p1\" column \"skills\": \"3802,3999\" names \"3999\", which table "
                             "\"skill\" lacks"))
        << cap.text();
    cap.Clear();
    // An empty skills cell is an error, while "0" means no skills. The second argument decides
    // which table name the log shows.
    EXPECT_FALSE(Pfleet::ByRow(With(FleetRow(), {{"skills", ""}}), Pfleet::kMerchantTable));
    EXPECT_TRUE(cap.Contains("table \"mfleet\" row \"p1\" column \"skills\"")) << "named after the table it came from: " << cap.text();
}

TEST_F(Rows2Test, MonsterNamesAndRows) {
    EXPECT_EQ(MonsterConf::GetName("2150"), "巨型章鱼");
    EXPECT_EQ(MonsterConf::GetName("2152"), "深海巨蛇");
    EXPECT_EQ(MonsterConf::GetName("9504"), "巨型章鱼");
    // The text "null" is an ordinary value here, so a caller cannot find it by testing the
    // optional. An unknown id such as 9999 gives an empty optional and a log line.
    EXPECT_EQ(MonsterConf::GetName("9506"), "null");
    eng::LogCapture cap;
    EXPECT_FALSE(MonsterConf::GetName("9999"));
    EXPECT_TRUE(cap.Contains("table \"monster\" row \"9999\"")) << cap.text();

    auto m = MonsterConf::ById("9504");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->maplogoid, "2150");
    EXPECT_EQ(m->minlevel, 4);
    EXPECT_FALSE(MonsterConf::ById("9505")) << "a monster row must have minlevel";
}

TEST_F(Rows2Test, BattleLevelsAndChatLines) {
    auto lv1 = Npcbattle::ByLevel(1);
    ASSERT_TRUE(lv1);
    EXPECT_EQ(lv1->sn, 2);
    eng::LogCapture cap;
    // The cell "1.5" is refused and not cut down to 1, so the whole level row is lost.
    EXPECT_FALSE(Npcbattle::ByLevel(2)) << "crew is an integer factor here";
    EXPECT_TRUE(cap.Contains("column \"sn\": \"1.5\" is not a 32-bit integer")) << cap.text();

    auto chat = NpcchatConf::ById("49");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->message, (L{"chat_a", "chat_b"}));
}
