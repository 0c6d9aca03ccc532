/*
 * Builds one table that pairs each governance resource with the children it must contain. Shared
 * groups, the greeter's parts and the three item slots, are written once and copied into the lists
 * that need them, and numbered children come from loops. The table is assembled on the first call
 * and returned by reference afterwards. Numbering differs between resources, some starting at 0
 * and others at 1, so the loop bounds have to follow the names in each resource.
 */
#include "governance/GovernanceParts.h"

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& GovernanceParts::RequiredParts() {
    using K = DialogParts::Part::Kind;
    using Parts = std::vector<DialogParts::Part>;
    static const std::vector<std::pair<std::string, Parts>> parts = [] {
        // A change here reaches both the govt and the palace list, since each starts as a copy of
        // it.
        const Parts greeter{{"npc_talk", K::Text}, {"npc_text", K::Text}, {"npc", K::Object}};
        Parts govt = greeter;
        for (const char* b : {"battleBtn", "discoverBtn", "taskBtn"}) govt.push_back({b, K::Button});
        // FortMainUI opens this same resource, so the list also has to cover the buttons and the
        // three "Tid_" labels it uses.
        Parts palace = greeter;
        for (const char* b : {"addStateBtn", "taskBtn", "discoverBtn", "GirlBtn"}) palace.push_back({b, K::Button});
        for (const char* t : {"Tid_001", "Tid_002", "Tid_003"}) palace.push_back({t, K::Text});
        Parts invest{{"canInvest", K::Text}, {"investTxt", K::Text},  {"investBtn", K::Button}, {"backBtn", K::Button},
                     {"countryTxt", K::Text}, {"moneyTxt", K::Text}, {"portTxt", K::Text}};
        // These slots count from 1, "icon1" to "icon6", unlike the report slots further down,
        // which start at "icon0".
        for (int k = 1; k <= 6; ++k) {
            invest.push_back({"icon" + std::to_string(k), K::Object});
            invest.push_back({"itemNum" + std::to_string(k), K::Text});
        }
        Parts list{{"topBtn", K::Button}, {"nextBtn", K::Button}, {"notBtn", K::Button}, {"allBtn", K::Button},
                   {"automaticBtn", K::Button}, {"pageTxt", K::Text}};
        // The row number is a suffix on each name and not a path: row 4 has "item4", "nameTxt4",
        // "Text4", "quality4" and "stateTxt4".
        for (int i = 0; i < 10; ++i) {
            const std::string n = std::to_string(i);
            list.push_back({"item" + n, K::Button});
            for (const char* t : {"nameTxt", "Text", "quality", "stateTxt"}) list.push_back({t + n, K::Text});
        }
        // The detail and summary lists both append these three slots. In the detail list they
        // stand beside a plain "icon", which is a separate child from "icon0".
        Parts slots;
        for (int k = 0; k < 3; ++k) {
            slots.push_back({"icon" + std::to_string(k), K::Object});
            slots.push_back({"num" + std::to_string(k), K::Text});
        }
        Parts detail{{"reportBtn", K::Button}, {"cancelBtn", K::Button}, {"nameTxt", K::Text},
                     {"rareTxt", K::Text},     {"descTxt", K::Text},     {"icon", K::Object}};
        detail.insert(detail.end(), slots.begin(), slots.end());
        Parts summary{{"ReportBtn", K::Button}, {"okBtn", K::Button}, {"descTxt", K::Text}};
        summary.insert(summary.end(), slots.begin(), slots.end());
        Parts state{{"backBtn", K::Button}, {"replaceBtn", K::Button}, {"okBtn", K::Button},  {"lastOk", K::Object},
                    {"lastCancel", K::Object}, {"titleTxt", K::Text},   {"mesTxt", K::Text},   {"honorTxt", K::Text},
                    {"invPortTxt", K::Text}, {"areaTxt", K::Text},     {"portTxt", K::Text}};
        // Nine name and number pairs, 0 to 8.
        for (int k = 0; k < 9; ++k) {
            state.push_back({"nameTxt" + std::to_string(k), K::Text});
            state.push_back({"numTxt" + std::to_string(k), K::Text});
        }
        // "Button (1)" is a literal name, so its space and brackets have to match the resource
        // exactly.
        Parts areas{{"Button", K::Button}, {"Button (1)", K::Button}};
        for (int i = 0; i < 5; ++i) {
            areas.push_back({"Image" + std::to_string(i), K::Button});
            areas.push_back({"Text" + std::to_string(i), K::Text});
        }
        Parts quarter{{"button_2", K::Button}, {"button_3", K::Button}, {"Text5_1", K::Text}, {"Text5_3", K::Text},
                      {"Text6_1", K::Text},    {"ReportTitle1", K::Text}, {"npctalk", K::Text}, {"npc", K::Object},
                      {"word2", K::Text},      {"word3", K::Text}};
        // The zero is part of the text and not padding: row 3 gives "image03" and "num03_1" to
        // "num03_4", but a row 10 would become "image010". Six rows of four columns make 24
        // numbers.
        for (int i = 1; i <= 6; ++i) {
            quarter.push_back({"image0" + std::to_string(i), K::Object});
            for (int s = 1; s <= 4; ++s) quarter.push_back({"num0" + std::to_string(i) + "_" + std::to_string(s), K::Text});
        }
        Parts returns{{"closeBtn", K::Button}, {"Investment", K::Object}, {"NoInvestment", K::Object}};
        // No zero is put in front here: the names run from "image1" and "num1" to "image24" and
        // "num24".
        for (int k = 1; k <= 24; ++k) {
            returns.push_back({"image" + std::to_string(k), K::Object});
            returns.push_back({"num" + std::to_string(k), K::Text});
        }
        return std::vector<std::pair<std::string, Parts>>{
            {"UI/Port/govt/govtUI", govt},
            {"UI/Port/palace/palaceUI", palace},
            {"UI/Port/govt/investUI", invest},
            {"UI/Port/govt/reportDiscover", list},
            {"UI/Port/govt/monsterReportUI", detail},
            {"UI/Port/govt/automaticReport", summary},
            {"UI/Port/palace/inState", state},
            {"UI/Port/govt/areaList", areas},
            {"UI/Explore/QuarterlyReport", quarter},
            {"UI/Explore/invMatInfo", returns},
        };
    }();
    return parts;
}
