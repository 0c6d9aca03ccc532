/*
 * Each helper builds the part list of one resource, pairing a child's name with the kind of part
 * expected there, and RequiredParts joins the lists under their resource paths. Numbered names are
 * generated in loops, and several of these take their bounds from the panel classes, so a changed
 * cell or button count carries over here. Names are plain strings and have to match the resource
 * to the letter, spaces and brackets included.
 */
#include "governance/captain/CaptainParts.h"

#include "data/rows/items/SecretTreasureButtons.h"
#include "governance/captain/FleetMaterialUI.h"
#include "governance/captain/LeadKnapsackUI.h"
#include "governance/captain/LeadSkillUI.h"

namespace {
using K = DialogParts::Part::Kind;
using Parts = std::vector<DialogParts::Part>;
std::string N(int i) { return std::to_string(i); }

Parts Window() {
    Parts p{{"Tid_001", K::Text}, {"skill_sign", K::Object}};
    for (int i = 1; i <= 5; ++i) p.push_back({"Toggle_" + N(i), K::Object});
    return p;
}

// The text numbers have gaps, so they are listed one by one. These names have a space before the
// bracket, as in "Text (16)", unlike "Btn(1)" in the materials list. With three goods of three
// parts each, the list comes to 24.
Parts Information() {
    Parts p{{"Btn", K::Button}};
    for (int n : {2, 4, 16, 18, 20, 22, 24, 26, 28, 30, 32, 33, 34, 42}) p.push_back({"Text (" + N(n) + ")", K::Text});
    for (int i = 1; i <= 3; ++i)
        p.insert(p.end(), {{"Bg_goods_" + N(i), K::Object}, {"nameTxt" + N(i), K::Text}, {"numTxt" + N(i), K::Text}});
    return p;
}

// Each cell has a picture and two texts: cell 2 needs Image2, Text2 and Text2_1, the names that
// FleetMaterialUI::Refresh writes to.
Parts Materials() {
    Parts p{{"Text", K::Text}};
    for (int i = 1; i <= 3; ++i) p.push_back({"Btn(" + N(i) + ")", K::Button});
    for (int j = 1; j <= FleetMaterialUI::kCells; ++j)
        p.insert(p.end(), {{"Image" + N(j), K::Object}, {"Text" + N(j), K::Text}, {"Text" + N(j) + "_1", K::Text}});
    return p;
}

// The slot loop includes both ends, so the last slot number is itself a required part.
Parts Gems() {
    Parts p{{"Image_3", K::Object}, {"Image_4", K::Object}, {"text_2", K::Text}, {"text_4", K::Text},
            {"text_5", K::Text},    {"Bth_1", K::Button},   {"Bth_2", K::Button}};
    for (int n = LeadKnapsackUI::kFirstSlot; n <= LeadKnapsackUI::kLastSlot; ++n)
        p.insert(p.end(), {{"Bth_" + N(n), K::Button}, {"icon_" + N(n), K::Object}, {"selectBox_" + N(n), K::Object}});
    return p;
}

Parts Skills() {
    Parts p{{"group_1", K::Text}, {"group_2", K::Text}};
    for (int n = 1; n <= LeadSkillUI::kButtons; ++n)
        p.insert(p.end(), {{"Button" + N(n), K::Button}, {"icon" + N(n), K::Object}, {"Image" + N(n) + "_1", K::Object},
                           {"Image" + N(n) + "_2", K::Object}});
    return p;
}

// The captain's own parts of the shared detail panel, beside those the ancestor science checks.
Parts SkillInfo() {
    Parts p{{"skill_1", K::Object},     {"skill_2", K::Object}, {"Image", K::Object},  {"Tid_001", K::Text},
            {"areaTxt", K::Text},       {"skillInfo", K::Text}, {"skillType", K::Text}, {"Button_1", K::Button},
            {"Button_2", K::Button},    {"Button_2_Text", K::Text}, {"requireSkill", K::Text}, {"icon0", K::Object},
            {"icon1", K::Object}};
    for (const char* t : {"moneyTxt0", "needMoneyTxt0", "moneyTxt1", "needMoneyTxt1"}) p.push_back({t, K::Text});
    return p;
}

// Buttons and requirements count from 0 here, while the other lists start theirs at 1 or at a
// named first slot.
Parts Treasures() {
    Parts p{{"selectBox", K::Object}, {"roleIcon", K::Object}, {"nameTxt", K::Text},    {"sumTxt", K::Text},
            {"numTxt", K::Text},      {"elseNum", K::Text},    {"InfoTxt", K::Text},    {"TipTxt", K::Text},
            {"Button_Use", K::Button}, {"useTxt", K::Text},    {"LevelUp", K::Object}};
    for (int i = 0; i < kSecretTreasureButtons; ++i) p.push_back({"Button_" + N(i), K::Button});
    for (int i = 0; i < 2; ++i)
        p.insert(p.end(), {{"req" + N(i), K::Object}, {"reqhave" + N(i), K::Text}, {"reqneed" + N(i), K::Text}});
    return p;
}
}  // namespace

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& CaptainParts::RequiredParts() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference.
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> parts = {
        {"Common/Leadinformation/LeadInformationWindow", Window()},
        {"Common/Leadinformation/LeadInformation", Information()},
        {"Common/Leadinformation/FleetMaterial", Materials()},
        {"Common/Leadinformation/LeadKnapsack", Gems()},
        {"Common/Leadinformation/LeadSkill", Skills()},
        {"Common/Leadinformation/SkillInfo", SkillInfo()},
        {"SecretTreasure/NewSecretTreasureUI", Treasures()},
    };
    return parts;
}
