/*
 * Lists, per UI resource, the named parts that code expects to find and the kind each must be.
 * Names with a slash are paths from the panel's root, while bare names are searched for in the
 * whole panel. RequiredParts builds its table on the first call and returns the same one
 * afterwards. SharedNames goes with it and gives the names that may repeat inside a resource. When
 * a lookup in the UI code gets a new name, its entry here has to follow, or the check no longer
 * covers it.
 */
#include "governance/pub/PubParts.h"

namespace {
using K = DialogParts::Part::Kind;
using Parts = std::vector<DialogParts::Part>;

// The skill details that the teaching and the info panels have in common, with c as the path
// prefix. The result has ten parts, or eleven when teaching adds one more label.
Parts Science(const std::string& c, bool teaching) {
    Parts p{{c + "skillType", K::Text},  {c + "skillName", K::Text}, {c + "skillInfo", K::Text},
            {c + "requireSkill", K::Text}, {c + "areaTxt", K::Text},  {c + "Image", K::Object},
            {"icon0", K::Object},          {"icon1", K::Object},      {"moneyTxt0", K::Text},
            {"moneyTxt1", K::Text}};
    if (teaching) p.push_back({c + "Tid_006", K::Text});
    return p;
}
}  // namespace

const std::set<std::string>& PubParts::SharedNames() {
    // The repeats come from rows of equal cells: "item0" to "item4" stand under both panel1 and
    // panel2 of the tech tree, "img0" under its two tab buttons, and "icon" and "light" under each
    // sailor slot of the officer panel.
    static const std::set<std::string> names = {"Text", "Text_1", "light", "icon", "mask", "Image", "img0",
                                                "item0", "item1", "item2", "item3", "item4"};
    return names;
}

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& PubParts::RequiredParts() {
    // A local static is initialised once, even with several threads, so the returned reference
    // stays good for the rest of the run.
    static const std::vector<std::pair<std::string, Parts>> parts = [] {
        std::vector<std::pair<std::string, Parts>> all;
        Parts pub{{"npc", K::Object},      {"npc_text", K::Text}, {"npc_talk", K::Text},
                  {"Button_2", K::Button}, {"Button_3", K::Button}, {"GirlBtn", K::Button}};
        // Four slots, matching PubManager::kMaxOffers. The icons are named with the slot number
        // here, "icon_2" for instance, so they need no path.
        for (int i = 0; i < 4; ++i) {
            pub.push_back({"item" + std::to_string(i), K::Button});
            pub.push_back({"icon_" + std::to_string(i), K::Object});
        }
        all.emplace_back("Port/Pub/PubMain", pub);
        Parts officer;
        // Paths are needed in this panel because "Text" and "Text_1" occur both directly under the
        // frame and inside Button_1.
        for (const char* n : {"title_text_1", "npc_text", "npc_talk", "Text", "Text_1", "Text_2", "Text_3", "Text_4",
                              "Text_5", "Text_6", "Text_7"})
            officer.push_back({std::string("frame/") + n, K::Text});
        officer.push_back({"frame/npc", K::Object});
        officer.push_back({"frame/Button_1", K::Button});
        officer.push_back({"frame/Button_1/Text", K::Text});
        officer.push_back({"frame/Button_1/Text_1", K::Text});
        officer.push_back({"frame/Button_2", K::Button});
        officer.push_back({"frame/Button_2/Text", K::Text});
        // Each slot adds its button, picture and selection light, the parts
        // RecruitCrewUI::RefreshPreRecruitCrew switches per offer.
        for (int i = 0; i < 4; ++i) {
            const std::string item = "frame/item" + std::to_string(i);
            officer.push_back({item, K::Button});
            officer.push_back({item + "/icon", K::Object});
            officer.push_back({item + "/light", K::Object});
        }
        all.emplace_back("Port/Pub/RecruitCrew/PreRecruitCrew", officer);
        // The four names RecruitCrewUI::RecruitSuc fills in or binds when a sailor joins.
        all.emplace_back("Port/Pub/GotSeaMan", Parts{{"SeaMan", K::Object},
                                                     {"SeaManName", K::Text},
                                                     {"TalkMSG", K::Text},
                                                     {"Button", K::Button}});
        all.emplace_back("Port/Pub/RecruitCrewWindow", Parts{{"text_content_1", K::Text},
                                                             {"button_exit", K::Button},
                                                             {"button_full", K::Button},
                                                             {"button_half", K::Button},
                                                             {"button_enough", K::Button}});
        all.emplace_back("Port/Pub/PrepareCard",
                         Parts{{"npc", K::Object}, {"npc_text", K::Text}, {"npc_talk", K::Text}, {"Text_1", K::Text},
                               {"Text_2", K::Text}, {"Text_3", K::Text}, {"Text_5", K::Text}, {"Text_7", K::Text},
                               {"box_content_1", K::Text}, {"slider", K::Object}, {"add_button", K::Button},
                               {"cut_button", K::Button}, {"Button_1", K::Button}, {"Button_2", K::Button},
                               {"Button_3", K::Button}});
        all.emplace_back("Port/Pub/RecruitCrew/PrepareCardSailor",
                         Parts{{"npc", K::Object}, {"npc_text", K::Text}, {"npc_talk", K::Text}, {"cardBattleNum", K::Text},
                               {"winPer", K::Text}, {"title_text_3", K::Object}, {"GiftCard", K::Object},
                               {"Button_1", K::Button}, {"Button_3", K::Button}});
        all.emplace_back("Port/School/schoolUI",
                         Parts{{"npc", K::Object}, {"npc_text", K::Text}, {"npc_talk", K::Text}, {"SeilShipBtn", K::Button}});
        Parts teachParts = Science("frame/content/", true);
        // Added before emplace_back, which copies the list; parts pushed later would not reach the
        // table.
        teachParts.push_back({"treeBtn", K::Button});
        teachParts.push_back({"learnBtn", K::Button});
        all.emplace_back("Port/School/techUI", teachParts);
        Parts tree{{"frame/content/treetype1", K::Text}, {"frame/content/treetype2", K::Text}, {"frame/content/techNumTxt", K::Text},
                   {"frame/content/seaBtn", K::Button},  {"frame/content/seaBtn/img0", K::Object}, {"frame/content/battleBtn", K::Button},
                   {"frame/content/battleBtn/img0", K::Object}, {"frame/content/backBtn", K::Button}};
        // Two panels of five cells with three parts each give 30 entries. The cells lie under
        // "frame/panel1" and "frame/panel2", not under "frame/content" like the rest of this tree.
        for (const char* panel : {"panel1", "panel2"})
            for (int j = 0; j < 5; ++j) {
                const std::string cell = std::string("frame/") + panel + "/item" + std::to_string(j);
                tree.push_back({cell, K::Button});
                tree.push_back({cell + "/mask", K::Object});
                tree.push_back({cell + "/Image", K::Object});
            }
        all.emplace_back("Port/School/techTree", tree);
        // The same details without the teaching label, and with a single button instead of the
        // tree and learn buttons.
        Parts info = Science("frame/content/", false);
        info.push_back({"Button", K::Button});
        all.emplace_back("Port/School/techInfo", info);
        return all;
    }();
    return parts;
}
