/*
 * Builds the tables of node names and kinds that the street's resources must contain. A small
 * function per panel spells out its numbered names with loops, and RequiredParts and YardParts
 * join them to resource paths. The names have to match, letter for letter, what the panels look up
 * at run time, so a renamed or added node needs a change here as well. Both tables are built on
 * first use and then shared by reference.
 */
#include "port/street/StreetParts.h"

#include <string>

namespace {
using K = DialogParts::Part::Kind;
using Parts = std::vector<DialogParts::Part>;

std::string N(int i) { return std::to_string(i); }

// Plots count from 0 to 4, in line with PortBuildingUI::kPlots. Each of the six resources has a
// name and two number fields, for example ProductName0, ProductNum0 and ProductNum0_1.
Parts Street() {
    Parts p{{"StreetName", K::Text}, {"GirlBtn", K::Button}};
    for (int i = 0; i < 5; ++i) p.insert(p.end(), {{"Button" + N(i), K::Button}, {"icon" + N(i), K::Object}});
    for (int k = 0; k < 6; ++k)
        p.insert(p.end(), {{"ProductName" + N(k), K::Text}, {"ProductNum" + N(k), K::Text}, {"ProductNum" + N(k) + "_1", K::Text}});
    return p;
}

// Five blocks of three rows, keyed block first: block 2, row 1 gives ButtonIMG_2_1, Buttonname_2_1
// and Buttonnum_2_1.
Parts Product() {
    Parts p;
    for (int b = 0; b < 5; ++b) {
        p.push_back({"BuildProduct" + N(b), K::Object});
        for (int r = 0; r < 3; ++r) {
            const std::string k = N(b) + "_" + N(r);
            p.insert(p.end(), {{"ButtonIMG_" + k, K::Object}, {"Buttonname_" + k, K::Text}, {"Buttonnum_" + k, K::Text}});
        }
    }
    return p;
}

Parts Building() {
    Parts p{{"name", K::Text},        {"Text2", K::Text},         {"Text3", K::Text},       {"Image8", K::Object},
            {"Text16", K::Text},      {"LvTxt", K::Object},       {"nextLv", K::Object},    {"nextLvTxt", K::Object},
            {"lvUnlock", K::Text},    {"lvUnlock1", K::Text},     {"NextLvUnlock", K::Text}};
    // Two figures for the current level and two for the next: Consumption0, Product0,
    // nextConsumption0, nextProduct0, then the same with 1. These and the requirements count from
    // 0, the buttons below from 1.
    for (int i = 0; i < 2; ++i)
        for (const char* g : {"Consumption", "Product", "nextConsumption", "nextProduct"}) p.push_back({g + N(i), K::Text});
    for (int i = 0; i < 4; ++i) p.push_back({"Requirement" + N(i), K::Text});
    for (int k = 1; k <= 4; ++k) p.insert(p.end(), {{"Btn" + N(k), K::Button}, {"Btn_text_" + N(k), K::Text}});
    return p;
}

// The image nodes carry their number twice, so choice 3 has Button3, Image3_3 and lock3.
Parts Chooser() {
    Parts p{{"backBtn", K::Button}};
    for (int j = 1; j <= 6; ++j)
        p.insert(p.end(), {{"Button" + N(j), K::Button}, {"Image" + N(j) + "_" + N(j), K::Object}, {"lock" + N(j), K::Object}});
    return p;
}

Parts Removal() {
    Parts p{{"ReportBtn", K::Button}, {"okBtn", K::Button}, {"descTxt", K::Text},
            {"Tid_001", K::Text},     {"Tid_004", K::Text}, {"Tid_002", K::Text}};
    for (int i = 0; i < 4; ++i) p.insert(p.end(), {{"icon" + N(i), K::Object}, {"num" + N(i), K::Text}});
    return p;
}

// Mirrors the names PortManagementUI fills: buttons from 1 to 6 and resource rows from 20 to 25. A
// changed range there must be changed here too.
Parts Management() {
    Parts p{{"Text4", K::Text}};
    for (int k = 1; k <= 6; ++k) p.insert(p.end(), {{"Button" + N(k), K::Button}, {"Text" + N(k) + "_3", K::Text}});
    for (int r = 20; r <= 25; ++r)
        p.insert(p.end(), {{"image" + N(r), K::Object}, {"num" + N(r) + "_1", K::Text}, {"num" + N(r) + "_2", K::Text},
                           {"num" + N(r) + "_3", K::Text}});
    return p;
}

Parts Drummer() {
    Parts p{{"exitPortBtn", K::Button}, {"supplyBtn", K::Button}};
    // The rate fields are numbered four higher than their button: Button_0 and hasNum_0 go with
    // rateNum_4, Button_3 with rateNum_7.
    for (int i = 0; i < 4; ++i)
        p.insert(p.end(), {{"Button_" + N(i), K::Button}, {"hasNum_" + N(i), K::Text}, {"rateNum_" + N(i + 4), K::Text}});
    for (int i = 0; i < 8; ++i) p.insert(p.end(), {{"FishIcon_" + N(i), K::Object}, {"changeNum_" + N(i), K::Text}});
    return p;
}

// Each pair is the first node number and how many follow in a row. {3, 4} gives 3 to 6, while {3,
// 3} with {7, 3} gives 3 to 5 and 7 to 9, leaving 6 out. Every number needs a button, an icon and
// two images.
Parts Module(std::initializer_list<std::pair<int, int>> branches) {
    Parts p;
    for (auto [first, levels] : branches)
        for (int k = first; k < first + levels; ++k)
            p.insert(p.end(), {{"Button" + N(k), K::Button}, {"icon" + N(k), K::Object}, {"Image" + N(k) + "_1", K::Object},
                               {"Image" + N(k) + "_2", K::Object}});
    return p;
}

Parts SkillInfo() {
    Parts p{{"Button_1", K::Button}, {"Button_2", K::Button}, {"Button_2_Text", K::Text}, {"skill_1", K::Object},
            {"skill_2", K::Object},  {"Image", K::Object},    {"Tid_001", K::Text},       {"areaTxt", K::Text},
            {"skillInfo", K::Text},  {"requireSkill_1", K::Text}, {"requireSkill_2", K::Text}, {"skillType", K::Text}};
    // The suffixes follow no common pattern (icon0_1 but icon1_2), so the names are written out
    // and not looped.
    for (const char* i : {"icon0_1", "icon1_2"}) p.push_back({i, K::Object});
    for (const char* t : {"moneyTxt0_1", "moneyTxt0_2", "moneyTxt1_1", "moneyTxt1_2"}) p.push_back({t, K::Text});
    return p;
}

// All the street people share a button and a speech bubble; only the mystical one adds the two
// signs.
Parts Npc(bool mystical) {
    Parts p{{"btn", K::Button}, {"Street_Dialogue", K::Object}};
    if (mystical) p.insert(p.end(), {{"signA", K::Object}, {"signB", K::Object}});
    return p;
}

// Uses paths where the panels repeat a leaf name: "icon" occurs under every item, so the leaf
// alone would not tell them apart.
Parts Yard(bool ship) {
    Parts p{{"selectBox", K::Object}, {"topBtn", K::Button}, {"nextBtn", K::Button}, {"btn", K::Button},
            {"moneyTxt", K::Text}};
    // The equipment panel has one more level above its items: "frame/content/item0/icon" for
    // ships, "frame/content/rows/item0/icon" for equipment.
    for (int i = 0; i < 6; ++i)
        for (const char* c : {"icon", "needNumTxt", "numTxt"}) p.push_back({"frame/content/" + std::string(ship ? "" : "rows/") + "item" + N(i) + "/" + c, K::Object});
    for (int i = 0; i < 8; ++i) p.push_back({"frame/PageFile/item" + N(i) + "/icon", K::Object});
    if (ship) {
        p.push_back({"bgCollider", K::Button});
        for (int i = 0; i < 8; ++i) p.push_back({"frame/PageFile/item" + N(i) + "/lv_text" + N(i), K::Text});
        for (const char* t : {"hpTxt", "qualityTxt", "cabinTxt", "nameTxt", "amrTxt", "infoTxt", "yinqingtxt", "contentTxt",
                              "minSailorTxt", "shiplv_text"})
            p.push_back({std::string("frame/info/") + t, K::Object});
        p.insert(p.end(), {{"frame/info/bgCollider/icon", K::Object}, {"frame/info/quality", K::Object}});
    } else {
        for (const char* t : {"icon", "qualityTxt", "hpTxt", "nameTxt", "contentTxt", "name0", "name1", "name2", "name3",
                              "num0", "num1", "num2", "num3"})
            p.push_back({std::string("frame/content/") + t, K::Object});
    }
    return p;
}

}  // namespace

// RequiredParts turns each suffix into a resource with a "build" node, so a look missing from this
// list is not covered by the table.
std::vector<std::string> StreetParts::PlotLooks() {
    return {"1000", "1110", "icon1", "icon2", "1001", "1011", "1051", "1052", "1031", "1041", "1021", "1061", "1071",
            "1081", "1091", "build_farm", "build_mine", "build_shop", "build_yard"};
}

// The paths here start with "UI/", which the panels' own constants, such as
// PortBuildingUI::PanelPath, leave out.
const std::vector<PortParts::Resource>& StreetParts::RequiredParts() {
    static const std::vector<PortParts::Resource> parts = [] {
        std::vector<PortParts::Resource> all{
            {"UI/Port/PortBuilding/PortBuilding1100", Street(), {}},
            {"UI/Common/PortBuilding/BuildProduct", Product(), {}},
            {"UI/Common/PortBuilding/LevelUpBuildingUI", Building(), {}},
            {"UI/Common/PortBuilding/chooseBiulding", Chooser(), {}},
            {"UI/Port/PortBuilding/RemoveBuildConfirm", Removal(), {}},
            {"UI/Common/Leadinformation/PortManagement", Management(), {}},
            {"UI/Port/PortBuilding/DrummerDetail", Drummer(), {}},
            {"UI/Common/AncestorsScienceAndTechnology/AncestorsScienceAndTechnology", {{"Btn", K::Button}}, {}},
            {"UI/Common/AncestorsScienceAndTechnology/RemoteModule", Module({{3, 4}, {7, 4}, {11, 3}}), {}},
            {"UI/Common/AncestorsScienceAndTechnology/DefenseModule", Module({{3, 3}, {7, 3}}), {}},
            {"UI/Common/AncestorsScienceAndTechnology/MeleeModule", Module({{3, 3}, {7, 2}}), {}},
            {"UI/Common/Leadinformation/SkillInfo", SkillInfo(), {}},
            {"UI/Port/PortBuilding/Street", {}, {}},
            {"UI/Port/PortBuilding/Sailboat", {}, {}},
            {"UI/Port/ShipYard/ShipBuilding", {}, {{"", "ShipBuilding"}}},
        };
        // The bubble sits below a node named after the person, so "Drummer" pairs
        // "Drummer_body/Street_Dialogue" with the plain name "Street_Dialogue".
        for (const char* n : {"role", "Carriage", "Little cai", "Table", "Thief", "Drummer", "Fishing", "Mystical"})
            all.push_back({std::string("UI/Port/PortBuilding/") + n, Npc(std::string(n) == "Mystical"),
                           {{std::string(n) + "_body/Street_Dialogue", "Street_Dialogue"}}});
        for (const std::string& look : PlotLooks())
            all.push_back({"UI/Port/PortBuilding/PortBuilding" + look, {{"build", K::Object}}, {}});
        return all;
    }();
    return parts;
}

// Kept as a separate table from RequiredParts; the flag picks the ship or the equipment layout.
const std::vector<PortParts::Resource>& StreetParts::YardParts() {
    static const std::vector<PortParts::Resource> parts{
        {"UI/Port/ShipYard/BuildShipPanel", Yard(true), {}},
        {"UI/Port/ShipYard/BuildEquipPanel", Yard(false), {}},
    };
    return parts;
}
