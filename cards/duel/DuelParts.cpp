/*
 * Builds, once, the table of child paths and component kinds that each duel, popup and editor
 * resource has to contain. Each entry pairs a resource path with its parts; repeated pieces such
 * as the card face come from one helper and are prefixed with the place where they stand. The
 * table and the set of shared names are function-local statics, so callers get references to the
 * same data each time.
 */
#include "cards/duel/DuelParts.h"

namespace {
using K = DialogParts::Part::Kind;
using Parts = std::vector<DialogParts::Part>;

// Lists a card face below the path `at`: three texts and four objects, so Face("playercard_1")
// starts with "playercard_1/pow_text". With `edit` the face also needs "edit_text", giving eight
// parts instead of seven; the popup and editor faces ask for it, the duel's do not.
Parts Face(const std::string& at, bool edit = false) {
    Parts p;
    for (const char* t : {"pow_text", "atk_text", "name"}) p.push_back({at + "/" + t, K::Text});
    for (const char* o : {"cardbox", "cardback", "job", "cardnpc"}) p.push_back({at + "/" + o, K::Object});
    if (edit) p.push_back({at + "/edit_text", K::Text});
    return p;
}
void Add(Parts& to, const Parts& more) { to.insert(to.end(), more.begin(), more.end()); }
}  // namespace

// A part name added to a repeated block, such as the card face, belongs in this set too.
const std::set<std::string>& DuelParts::SharedNames() {
    static const std::set<std::string> names = {"pow_text", "atk_text", "name", "cardbox", "cardback", "job", "cardnpc", "edit_text",
                                                "description", "textbackground", "Text", "Text_1", "Text_2", "hide"};
    return names;
}

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& DuelParts::RequiredParts() {
    // The lambda runs on the first call and its result is kept, so later calls return the finished
    // table without building it again.
    static const std::vector<std::pair<std::string, Parts>> parts = [] {
        std::vector<std::pair<std::string, Parts>> all;
        Parts board{{"redheart_text_1", K::Text}, {"redheart_text_2", K::Text}, {"playername_1", K::Text},
                    {"playername_2", K::Text},    {"title_2", K::Text}};
        // Five cells a side, each a button plus its seven face parts: 10 x 8 = 80 parts on top of
        // the board's five texts.
        for (int n = 1; n <= 5; ++n)
            for (const char* side : {"playercard_", "enemycard_"}) {
                const std::string cell = side + std::to_string(n);
                board.push_back({cell, K::Button});
                Add(board, Face(cell));
            }
        all.emplace_back("Card/BaseCardWord", board);
        // An empty list still names the resource, though it asks for no parts inside it.
        all.emplace_back("Card/GameStart", Parts{});
        all.emplace_back("Card/Status", Parts{});
        Parts info{{"Text_1", K::Text}, {"Text_2", K::Text}, {"Text_3", K::Text}, {"frame/cardinfo/description", K::Text}};
        Add(info, Face("frame/cardinfo"));
        all.emplace_back("Card/CardInfo", info);
        all.emplace_back("Card/PlayerSelectBtn", Parts{{"Button_1", K::Button}, {"Button_2", K::Button}});
        all.emplace_back("Card/EnemySelectBtn", Parts{{"Button_1", K::Button}});
        Parts fight{{"detail_text_1", K::Text}};
        // Both halves of the fight panel need the same nine parts: two texts and a face.
        for (const char* side : {"cardcenterright", "cardcenterleft"}) {
            const std::string s = side;
            fight.push_back({s + "/description", K::Text});
            fight.push_back({s + "/textbackground/Text", K::Text});
            Add(fight, Face(s));
        }
        all.emplace_back("Card/Fight", fight);
        all.emplace_back("Card/PlayerHurt", Parts{{"Text", K::Text}});
        all.emplace_back("Card/EnemyHurt", Parts{{"Text", K::Text}});
        all.emplace_back("Card/RoundEnd", Parts{{"Text_3", K::Text}, {"Text_5", K::Text}, {"Button_1", K::Button}});
        Parts popup{{"frame/Text_1", K::Text},      {"frame/Text_2", K::Text},        {"Text_3", K::Text},
                    {"frame/back/Text_1", K::Text}, {"frame/back/Text_2", K::Text},   {"frame/back/Button_1", K::Button},
                    {"frame/back/Button_1/Text", K::Text}};
        Add(popup, Face("frame/GiftCard", true));
        all.emplace_back("Common/PopUpWindows", popup);
        const std::string ed = "Port/Pub/CardEditor/";
        Parts editor{{"close_button", K::Button},   {"scrollButton_left", K::Button}, {"scrollButton_right", K::Button},
                     {"sort_button", K::Button},    {"number1_button", K::Button},    {"number1_text2", K::Text},
                     {"number2_text2", K::Text}};
        // Each number adds a deck cell and a collection cell, nine parts apiece, and the "hide"
        // object that only the collection cell has. That makes 19 parts per number and 190 for all
        // ten.
        for (int n = 1; n <= 10; ++n) {
            for (const char* c : {"editCard_", "ownCard_"}) {
                const std::string cell = c + std::to_string(n);
                // The button is listed by its bare cell name, while the face parts carry the
                // "frame/" prefix; keep the two forms apart when renaming a cell.
                editor.push_back({cell, K::Button});
                Add(editor, Face("frame/" + cell, true));
            }
            editor.push_back({"frame/ownCard_" + std::to_string(n) + "/hide", K::Object});
        }
        all.emplace_back(ed + "CardEditor", editor);
        for (const char* d : {"CardDetail", "OwnCardDetail", "OwnCardDetailHide"}) {
            Parts detail{{"Text_1", K::Text}, {"Text_2", K::Text}, {"Text_3", K::Text}, {"close_button", K::Button}};
            Add(detail, Face("frame/cardinfo", true));
            // The three detail panels share one list, but only "OwnCardDetail" must also have the
            // switch button.
            if (std::string(d) == "OwnCardDetail") detail.push_back({"switch_button", K::Button});
            all.emplace_back(ed + d, detail);
        }
        Parts sw{{"cancel_button", K::Button}};
        Add(sw, Face("cover/swichCard", true));
        all.emplace_back(ed + "CardSwitch", sw);
        Parts tiers{{"close_button", K::Button}, {"confirm_button", K::Button}};
        // Five rows with three texts each, "text1_2" to "text5_4"; the suffix starts at _2.
        for (int k = 1; k <= 5; ++k)
            for (const char* s : {"_2", "_3", "_4"}) tiers.push_back({"text" + std::to_string(k) + s, K::Text});
        all.emplace_back(ed + "EditIntroduce", tiers);
        return all;
    }();
    return parts;
}
