// The captain's window: its standing tab (contributions coloured by sign, three cargo lines, the
// ports button from baron up) and its materials tab (which ranks and types each list takes, empty
// counts skipped, eighteen cells, materials copied and fish live).
#include "engine/core/Log.h"
#include "governance/captain/FleetMaterialUI.h"
#include "governance/captain/LeadInformationUI.h"
#include "tests/governance/CaptainFixture.h"

namespace {

class CaptainWindowTest : public CaptainTest {
protected:
    void Open() {
        InPort();
        TapInformation();
        ASSERT_TRUE(WindowOpen());
    }
    // The names shown in the materials tab's cells, in order.
    static std::vector<std::string> Cells() {
        std::vector<std::string> out;
        for (int j = 1; j <= FleetMaterialUI::kCells; ++j)
            if (Shown("FleetMaterial", "Image" + std::to_string(j)))
                out.push_back(Text("FleetMaterial", "Text" + std::to_string(j)) + "=" +
                              Text("FleetMaterial", "Text" + std::to_string(j) + "_1"));
        return out;
    }
    static std::string Name(const std::string& table, const std::string& id) { return Tx(table + id); }
};

TEST_F(CaptainWindowTest, TheStandingTabColoursContributionsShowsThreeCargoLinesAndThePortsFromBaron) {
    Rank& rank = User().rank;
    rank.allContribution.clear();
    rank.ChangeContribution(120, CountryType::Country_Ice);
    rank.ChangeContribution(-3, CountryType::Country_God);
    rank.arrestNumber = 7;
    rank.nobility = static_cast<NobilityRank>(19999);
    auto& cargo = User().team.remainStorageNum;
    cargo.clear();
    for (int i = 0; i < 5; ++i) {
        GoodStuct g;
        g.name = "Tid_mat_600" + std::to_string(i + 1);
        g.num = 10 + i;
        cargo.push_back(g);
    }
    Open();
    Toggle("Toggle_4");
    EXPECT_EQ(Text("LeadInformationWindow", "Tid_001"), Tx("Tid_661"));
    const std::string P = "LeadInformation";
    EXPECT_EQ(Text(P, "Text (24)"), "120");
    EXPECT_EQ(Colour(P, "Text (24)"), (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(Text(P, "Text (26)"), "-3");
    EXPECT_EQ(Colour(P, "Text (26)"), (eng::Color{0.7412f, 0, 0, 1}));
    for (const char* zero : {"Text (28)", "Text (30)", "Text (32)"}) {
        EXPECT_EQ(Text(P, zero), "0") << zero;
        EXPECT_EQ(Colour(P, zero), eng::Color::white()) << zero;
    }
    EXPECT_EQ(Text(P, "Text (42)"), "7");
    EXPECT_EQ(Text(P, "Text (20)"), rank.GetCountryName());
    EXPECT_FALSE(Shown(P, "Text (33)"));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Shown(P, "Bg_goods_" + std::to_string(i)));
        EXPECT_EQ(Text(P, "nameTxt" + std::to_string(i)), Tx("Tid_mat_600" + std::to_string(i)));
        EXPECT_EQ(Text(P, "numTxt" + std::to_string(i)), std::to_string(9 + i));
    }
    EXPECT_FALSE(Shown(P, "Btn")) << "19999 is below a baron";
    rank.nobility = NobilityRank::Baron;
    LeadInformationUI::GetInstance()->InitData();
    EXPECT_TRUE(Shown(P, "Btn"));
    Press(P, "Btn");
    EXPECT_TRUE(UIManager::GetSpecifiedUI("PortManagement"));
    // The developed ports go with the window.
    Back();  // the list's own back button
    Back();
    EXPECT_EQ(UIManager::GetSpecifiedUI("PortManagement"), nullptr);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(CaptainWindowTest, EachListTakesItsRanksAndTypesSkipsEmptyCountsAndStopsAtEighteenCells) {
    UserData& u = User();
    u.materialBag.clear();
    // Rank C, B, A and D are common, S and SS rare; the odd rank "X" and types 2 and 4 are in no list.
    for (const char* id : {"6001", "6803", "6007", "6008", "6009", "7001", "6901", "6005"}) u.materialBag[id] = 3;
    u.materialBag["6002"] = 0;
    u.materialBag["9999"] = 4;  // no row
    u.fishBag.clear();
    u.fishBag["fish_2"] = 1;
    u.fishBag["fish_9"] = 2;  // no row
    eng::LogCapture log;
    Open();
    Toggle("Toggle_2");
    EXPECT_TRUE(log.Contains("\"9999\"")) << log.text();
    auto n = [](const char* id) { return LanguageUtil::get(std::string("Tid_mat_") + id) + "=3"; };
    EXPECT_EQ(Cells(), (std::vector<std::string>{n("6001"), n("6803"), n("6007"), n("6005")}));
    Press("FleetMaterial", "Btn(2)");
    EXPECT_EQ(Text("FleetMaterial", "Text"), Tx("Tid_663"));
    EXPECT_EQ(Cells(), (std::vector<std::string>{n("6008")}));
    Press("FleetMaterial", "Btn(3)");
    EXPECT_EQ(Cells(), (std::vector<std::string>{Tx("Tid_fish_fish_2") + "=1"}));
    EXPECT_TRUE(log.Contains("\"fish_9\"")) << log.text();
    // Fish are live, materials a snapshot.
    u.fishBag["fish_2"] = 5;
    u.materialBag["6001"] = 9;
    FleetMaterialUI::GetInstance()->Refresh("Tid_664", 3);
    EXPECT_EQ(Cells(), (std::vector<std::string>{Tx("Tid_fish_fish_2") + "=5"}));
    FleetMaterialUI::GetInstance()->Refresh("Tid_662", 7);  // no such list: the last one stays
    EXPECT_EQ(Cells(), (std::vector<std::string>{Tx("Tid_fish_fish_2") + "=5"}));
    // Away to another tab and back: the common list again, as it was copied.
    Press("FleetMaterial", "Btn(2)");
    Toggle("Toggle_1");
    Toggle("Toggle_2");
    EXPECT_EQ(Text("FleetMaterial", "Text"), Tx("Tid_662"));
    EXPECT_EQ(Cells().front(), n("6001"));

    // Nineteen entries: the first eighteen.
    u.fishBag.clear();
    u.materialBag.clear();
    FleetMaterialUI::GetInstance()->InitData();
    for (int i = 0; i < 19; ++i) FleetMaterialUI::GetInstance()->commonMaterials["60" + std::to_string(10 + i)] = 1;
    FleetMaterialUI::GetInstance()->Refresh("Tid_662", 1);
    EXPECT_EQ(Cells().size(), 18u);
    EXPECT_TRUE(Shown("FleetMaterial", "Image18"));
}

}  // namespace
