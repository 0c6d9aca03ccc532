// NPC ship kinds and the equipment they carry into battle.
#include <gtest/gtest.h>

#include "data/rows/npc/Npcboat.h"
#include "engine/core/Log.h"
#include "tests/data/Rows2Fixture.h"

TEST_F(Rows2Test, ShipKindsWithAndWithoutEquipment) {
    auto plain = Npcboat::ById("b1");
    ASSERT_TRUE(plain);
    // A ship kind without equipment leaves the list unset instead of empty, so callers must test
    // the optional before using it.
    EXPECT_FALSE(plain->ancesterEquipList);
    EXPECT_EQ(plain->sn, 20.5f);
    auto zero = Npcboat::ById("b2");
    ASSERT_TRUE(zero);
    EXPECT_FALSE(zero->ancesterEquipList);

    auto fitted = Npcboat::ById("b3");
    ASSERT_TRUE(fitted && fitted->ancesterEquipList);
    auto& list = *fitted->ancesterEquipList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].equipId, "1615");
    EXPECT_EQ(list[1].equipId, "1615");
    // Equals looks at more than equipId: both entries hold "1615" and still differ, so a search by
    // Equals does not match the twin.
    EXPECT_FALSE(list[0].Equals(list[1])) << "two items of one row are two items";
    ASSERT_NE(list[0].GetConf(), nullptr);
    EXPECT_EQ(list[0].GetConf()->id, "1615");

    eng::LogCapture cap;
    // One unknown id fails the whole ship kind, even though 1615 exists.
    EXPECT_FALSE(Npcboat::ById("b4"));
    EXPECT_TRUE(cap.Contains("table \"npcboat\" row \"b4\" column \"equip\": \"1615,1999\" names \"1999\", which table "
                             "\"equip\" lacks"))
        << cap.text();
}
