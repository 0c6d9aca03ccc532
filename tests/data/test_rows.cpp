// Row classes of ships, crew, equipment, research, the world, goods and items, over small tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/rows/fleet/EquipConf.h"
#include "data/rows/fleet/SailorConf.h"
#include "data/rows/fleet/ShipConf.h"
#include "data/rows/items/GemConf.h"
#include "data/rows/research/AncestorSkillConf.h"
#include "data/rows/research/CharacterSkillConf.h"
#include "data/rows/trade/Drop.h"
#include "data/rows/trade/MaterialConf.h"
#include "data/rows/trade/ShipGoodsConf.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/MapConf.h"
#include "data/rows/world/PortBuildConf.h"
#include "data/rows/world/PortConf.h"
#include "data/save/SaveJson.h"
#include "engine/core/Log.h"
#include "tests/data/RowsFixture.h"
#include "world/PortUtil.h"

using L = std::vector<std::string>;

// Copies the entries in the order the dictionary gives them, so a comparison checks order as well
// as content. Expected lists put c_sp before c_atk, which is not alphabetical: the order is that
// of the cell, not of sorted keys.
template <class V> static std::vector<std::pair<std::string, V>> Items(const rows::Dict<V>& d) {
    return {d.begin(), d.end()};
}

TEST_F(RowsTest, ShipReadsItsCellsAndABadCellGivesNoRow) {
    auto ship = ShipConf::ById("2104");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->edc, 150.0f);
    EXPECT_EQ(ship->price, -12);
    EXPECT_EQ(ship->name, "快帆船");
    EXPECT_EQ(ship->info, "一艘\n轻快的船");
    EXPECT_EQ(ship->cabinnum, "2");
    EXPECT_TRUE(ship->isDeal);

    eng::LogCapture cap;
    // A decimal comma is not accepted: "1,5" is neither 1.5 nor 1, and the row is refused.
    EXPECT_FALSE(ShipConf::ById("2105"));
    EXPECT_TRUE(cap.Contains("table \"ship\" row \"2105\" column \"edc\": \"1,5\" is not a float")) << cap.text();
    EXPECT_FALSE(cap.Contains("price")) << "one line per row: the first fault";

    // A failed refill leaves the row as it was, and fill by id has no fallback to the own id.
    ShipConf kept = *ship;
    // Both calls must leave the copy untouched; a fill that stored values as it went could leave
    // the id of 2105 on the data of 2104.
    EXPECT_FALSE(kept.InitShipConf("2105"));
    EXPECT_FALSE(kept.InitShipConf(std::string()));
    EXPECT_EQ(kept.id, "2104");
    EXPECT_EQ(kept.edc, 150.0f);
    EXPECT_TRUE(kept.isDeal);
}

TEST_F(RowsTest, SavedShipAndSailorKeepOnlyTheirIdsAndReadBackUnfilled) {
    auto ship = ShipConf::ById("2104");
    auto sailor = SailorConf::ById("6001");
    ASSERT_TRUE(ship && sailor);
    // Only what the tables cannot give back by id is written, so name, price and the other cells
    // follow the current tables after a load.
    EXPECT_EQ(SaveJson::ToText(*ship), R"({"id":"2104","cabinnum":"2"})");
    EXPECT_EQ(SaveJson::ToText(*sailor), R"({"id":"6001"})");

    std::string error;
    // The text carries a name on purpose: the reader ignores it, and the name stays empty until
    // InitShipConf fills the row from its table. isDeal changes from false to true at that moment,
    // so it tells a filled row from an unfilled one.
    auto back = SaveJson::FromText<ShipConf>(R"({"id":"2104","cabinnum":"2","name":"x"})", error);
    ASSERT_TRUE(back) << error;
    EXPECT_FALSE(back->isDeal) << "a saved ship row must be refilled before use";
    EXPECT_EQ(back->name, "");
    EXPECT_TRUE(back->InitShipConf(back->id));
    EXPECT_TRUE(back->isDeal);

    auto s = SaveJson::FromText<SailorConf>(R"({"id":"6002"})", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->name, "");
    // Called without an id, the sailor looks itself up by the id that the save restored, so the id
    // must be set first.
    EXPECT_TRUE(s->InitSailorConf()) << "no id: the row's own id";
    EXPECT_EQ(s->job, "2");
}

TEST_F(RowsTest, SailorSkillsZeroMeansNoneAndAMissingSkillRowFailsTheSailor) {
    auto a = SailorConf::ById("6001");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->skill);
    EXPECT_EQ(a->skill->point, 3);
    ASSERT_TRUE(a->autoskill);
    // The cast compares the bare number, as the enum has no name for this code. Code that switches
    // on roomtype must therefore expect values it does not list.
    EXPECT_EQ(static_cast<int32_t>(a->autoskill->roomtype), 2699) << "a code outside the list is kept as read";
    EXPECT_EQ(Items(a->autoskill->status), (std::vector<std::pair<std::string, float>>{{"c_sp", 0.5f}, {"c_atk", 2.0f}}));

    auto b = SailorConf::ById("6002");
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->skill);
    EXPECT_FALSE(b->autoskill);

    eng::LogCapture cap;
    // The log names the skill table and the absent skill 3899, not the sailor, because the lookup
    // of the skill is what fails.
    EXPECT_FALSE(SailorConf::ById("6003"));
    EXPECT_TRUE(cap.Contains("table \"skill\" row \"3899\": no such row")) << cap.text();
}

TEST_F(RowsTest, TransJobComparesTheWholeCode) {
    EXPECT_EQ(SailorConf::TransJob("1"), "水手");
    EXPECT_EQ(SailorConf::TransJob("8"), "chatId_386");
    // The code is compared as text. Read as numbers, "01" and " 1" would both equal 1 and wrongly
    // name a job.
    for (const char* code : {"9", "01", " 1", "", "0"}) EXPECT_EQ(SailorConf::TransJob(code), std::nullopt) << code;
}

TEST_F(RowsTest, EquipmentStatusRequirementAndOwnIdFallback) {
    auto e = EquipConf::ById("1615");
    ASSERT_TRUE(e);
    // "broken" has no comma and is skipped; the other strings still count.
    EXPECT_EQ(Items(e->e_status), (std::vector<std::pair<std::string, float>>{{"c_sp", 1.5f}, {"c_atk", 2.0f}}));
    // An empty cell splits into one empty string, not into an empty list, so a test for an empty
    // list does not detect a missing area. The empty piece between two others is kept as well, as
    // row 1617 shows below.
    EXPECT_EQ(e->e_area, L{""});
    EXPECT_EQ(e->e_name, "铁锚");
    // The requirement is parsed from e_invitaion when asked for, not while the row is filled. A
    // row with a bad cell there, such as 1617, therefore loads and fails only at this call.
    auto req = e->GetRequirement();
    ASSERT_TRUE(req);
    EXPECT_EQ(Items(*req), (std::vector<std::pair<std::string, int32_t>>{{"6001", 3}, {"6002", 4}}));

    EquipConf own;
    own.id = "1617";
    EXPECT_TRUE(own.InitEquipConf()) << "no id: the row's own id";
    EXPECT_EQ(own.e_area, (L{"1", "", "2"}));

    eng::LogCapture cap;
    EXPECT_FALSE(own.GetRequirement()) << "\"6001\" has no count";
    EXPECT_TRUE(cap.Contains("table \"equip\" row \"1617\" column \"e_invitaion\": entry \"6001\" has no value"));
    // A repeated key in e_status is found while the row is being filled, so here the row itself is
    // refused.
    EXPECT_FALSE(EquipConf::ById("1616"));
    EXPECT_TRUE(cap.Contains("table \"equip\" row \"1616\" column \"e_status\": key \"c_sp\" repeated")) << cap.text();
    // This object is filled by hand and never initialised: GetRequirement works from the fields
    // alone. The two counts for 6001 are neither added to 7 nor is the later one taken; the result
    // is empty.
    EquipConf twice;
    twice.id = "1616";
    twice.e_invitaion = "6001,3;6001,4";
    EXPECT_FALSE(twice.GetRequirement());
    EXPECT_TRUE(cap.Contains("column \"e_invitaion\": key \"6001\" repeated"));
}

TEST_F(RowsTest, AncestorScienceNamesItsEquipmentAndRefusesEqualConsumeIds) {
    auto a = AncestorSkillConf::ById("a1");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->info, "可造铁锚，铁锚坚固") << "every {name} is replaced";
    auto consume = a->GetConsume();
    ASSERT_TRUE(consume);
    EXPECT_EQ(Items(*consume), (std::vector<std::pair<std::string, int32_t>>{{"6803", 5}, {"6804", 6}}));

    auto b = AncestorSkillConf::ById("a2");
    ASSERT_TRUE(b);
    eng::LogCapture cap;
    // Row a2 loads without complaint, since ids and counts are paired only here. One id given
    // twice would need one dictionary key for two amounts, so no amounts are returned at all.
    EXPECT_FALSE(b->GetConsume());
    EXPECT_TRUE(cap.Contains("table \"ancestorscience\" row \"a2\" column \"sciencepoint_id\": key \"6803\" repeated"));
}

TEST_F(RowsTest, OnlyMaterialAndCharacterSkillAcceptUnknownIds) {
    eng::LogCapture cap;
    auto m = MaterialConf::ById("9999");
    // The result is present but unfilled, so a caller has to look at the id, empty here and 0 for
    // the character skill, to learn that no row was found.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, "");
    auto c = CharacterSkillConf::ById("99");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id, 0);
    EXPECT_EQ(cap.text(), "") << "unknown ids are not reported";
    EXPECT_FALSE(CharacterSkillConf::ById("2")) << "a row that is there must still read";
    EXPECT_TRUE(cap.Contains("column \"culturecost\""));
    cap.Clear();
    // Goods stand for the usual rule: an unknown id gives no row and one log line.
    EXPECT_FALSE(goodsConf::ById("9999"));
    EXPECT_TRUE(cap.Contains("table \"goods\" row \"9999\": no such row"));
}

TEST_F(RowsTest, PortBuildingSlotsSpecialtyAndNames) {
    auto p404 = PortConf::ById("p404");
    ASSERT_TRUE(p404);
    EXPECT_EQ(p404->builds, L(5, "-1"));
    EXPECT_TRUE(p404->IsHasNewCardNpc());
    EXPECT_EQ(p404->lrat, 1.2f);
    auto sgoods = p404->GetSGoods();
    ASSERT_TRUE(sgoods);
    EXPECT_EQ(sgoods->goodprice, 100);

    auto none = PortConf::ById("pnull");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->builds.empty());
    // The specialty of a port without one is a list holding an empty string. GetSGoods passes that
    // string on as an id, so the call logs an error and returns nothing.
    EXPECT_EQ(none->sgoods, L{""});
    eng::LogCapture cap;
    EXPECT_FALSE(none->GetSGoods()) << "an empty specialty names no goods row";
    EXPECT_TRUE(cap.Contains("table \"goods\": no row has the empty id"));

    EXPECT_FALSE(PortConf::ById("pbad"));
    EXPECT_TRUE(cap.Contains("table \"port\" row \"pbad\" column \"lrat\": \"abc\" is not a float"));

    EXPECT_EQ(PortConf::GetName("p404"), "Tid_p_n") << "an id the language tables lack shows as itself";
    // A null member turns into the text "null", while an unknown id gives an empty optional.
    // Callers that show the name must tell these two apart.
    EXPECT_EQ(goodsConf::GetGoodName("5002"), "null") << "a JSON-null member";
    EXPECT_EQ(goodsConf::GetGoodName("9"), std::nullopt);
}

TEST_F(RowsTest, DrummerMaterialsFromTheCellOrFourDifferentCommonNames) {
    auto listed = PortConf::ById("p404");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->GetExchangeMaterial(), (L{"6001", "6002"}));

    auto drawn = PortConf::ById("pnull");
    ASSERT_TRUE(drawn);
    // The draw is random, so it is repeated. Comparing sets ignores the order, and four draws with
    // a repeated name would leave the set one short.
    for (int i = 0; i < 20; ++i) {
        auto got = drawn->GetExchangeMaterial();
        ASSERT_TRUE(got);
        std::set<std::string> names(got->begin(), got->end());
        EXPECT_EQ(names, (std::set<std::string>{"7001", "7002", "7003", "7004"})) << "rarity A never, each name once";
    }
}

// Fewer than four different C/B names would make the draw loop for ever; an empty table would
// draw an index out of nothing. Both give what there is, with one data error.
TEST_F(RowsTest, DrummerWithTooFewNamesGivesThemAllInsteadOfLooping) {
    PortConf p;
    // A drummer cell of "0" names no materials and sends GetExchangeMaterial to the random draw.
    // No port row is needed, so one object serves both sets of tables.
    p.drummer = "0";
    UseAssets("drummer-few");
    eng::LogCapture cap;
    auto few = p.GetExchangeMaterial();
    ASSERT_TRUE(few);
    EXPECT_EQ(std::set<std::string>(few->begin(), few->end()), (std::set<std::string>{"7001", "7002"}));
    // The set above would hide a repeated name; the size shows that each was given once.
    EXPECT_EQ(few->size(), 2u);
    EXPECT_TRUE(cap.Contains("table \"drummer\" column \"materialname\": only 2 different names")) << cap.text();

    UseAssets("drummer-empty");
    cap.Clear();
    auto empty = p.GetExchangeMaterial();
    // An empty table still gives a present, empty list, so callers must check for emptiness before
    // they index into it.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_TRUE(cap.Contains("only 0 different names"));
}

TEST_F(RowsTest, PortBuildTakesTheAskedIdAndAddsUpRepeatedMaterials) {
    auto plain = PortBuildConf::ById("b1");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->id, "b1") << "the id asked for, not the cell";
    EXPECT_TRUE(plain->requirement.empty());
    EXPECT_TRUE(plain->consume.empty());
    EXPECT_TRUE(plain->production.empty());

    auto b = PortBuildConf::ById("b2");
    ASSERT_TRUE(b);
    // A material named more than once in the requirement is one entry with the summed count, so
    // 6001 shows 12 just once.
    EXPECT_EQ(Items(b->requirement), (std::vector<std::pair<std::string, int32_t>>{{"6001", 12}, {"6002", 1}}));
    EXPECT_EQ(Items(b->consume), (std::vector<std::pair<std::string, int32_t>>{{"6001", 2}, {"6002", 3}}));
    EXPECT_EQ(Items(b->production), (std::vector<std::pair<std::string, int32_t>>{{"6003", 4}}));

    eng::LogCapture cap;
    // Adding up does not extend to the costs: energy and stone on the same material are an error
    // and the row is refused.
    EXPECT_FALSE(PortBuildConf::ById("b3")) << "energy and stone naming one material";
    EXPECT_TRUE(cap.Contains("table \"PortBuild\" row \"b3\" column \"stone\""));
}

TEST_F(RowsTest, GoodsOfFleetsDropsGemsAndSections) {
    auto sg = ShipGoodsConf::ById("sg1");
    ASSERT_TRUE(sg);
    EXPECT_EQ(sg->goods, L{"5001"}) << "\"0\", \"null\" and empty cells carry nothing";
    EXPECT_EQ(static_cast<int32_t>(sg->nation), 31099);

    auto table = JsonDataManager::getData("drop");
    ASSERT_TRUE(table);
    // Drop takes the row's JSON itself rather than an id, so the test fetches the table first.
    auto d1 = Drop::ByRow((*table)["d1"]);
    ASSERT_TRUE(d1);
    EXPECT_TRUE(d1->drop.empty()) << "only \"null\" entries";
    auto d2 = Drop::ByRow((*table)["d2"]);
    ASSERT_TRUE(d2);
    EXPECT_EQ(d2->drop, (std::vector<L>{{"6001", "1", "10000"}, {"6002", "2", "50"}}));

    auto g = GemConf::ById("g1");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->id, "g1");
    // The kind comes from the last character of the type cell: "Tid_gift_4" ends in 4, which is
    // Jewelry, and "Tid_gift_2" gives Literature. An empty cell or a last character that is no
    // digit therefore fails the row.
    EXPECT_EQ(g->type, GiftLike::Jewelry);
    EXPECT_EQ(g->GetTypeName(), "Tid_gift_4");
    EXPECT_EQ(GemConf::GetGiftLike("Tid_gift_2"), GiftLike::Literature);
    eng::LogCapture cap;
    EXPECT_FALSE(GemConf::ById("g2"));
    EXPECT_TRUE(cap.Contains("table \"gem\" row \"g2\" column \"type\": \"\" has no last character"));
    EXPECT_FALSE(GemConf::ById("g3"));
    EXPECT_TRUE(cap.Contains("\"Tid_giftX\" does not end in a digit"));

    auto m = MapConf::ById("m1");
    ASSERT_TRUE(m);
    // Each of the sixteen values is stored under its column name, numbered from 1, so the last key
    // is "goodsper16".
    EXPECT_EQ(m->GoodsperList.size(), 16u);
    EXPECT_EQ(m->GoodsperList["goodsper16"], "1.16");
    EXPECT_EQ(m->part, (L{"2", "3"}));
}

TEST_F(RowsTest, RandIndexStaysBelowItsRange) {
    for (int range : {1, 2, 3, 7}) {
        std::set<int> seen;
        // With 500 even draws the chance of missing one index of seven is about (6/7)^500, far too
        // small to fail a run by accident.
        for (int i = 0; i < 500; ++i) {
            int k = PortUtil::GetRandIndex(range);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, range);
            seen.insert(k);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), range) << "every index comes up";
    }
    eng::LogCapture cap;
    // Zero is returned though an empty list has no index 0, so callers must rule out an empty list
    // before they draw.
    EXPECT_EQ(PortUtil::GetRandIndex(0), 0);
    EXPECT_TRUE(cap.Contains("GetRandIndex"));
}
