/*
 * Lists, for the battle's resources, the parts and animation clips that the panels look up by
 * name. Resources builds the table once from small helpers that put a card face below a given
 * path, and loops that number the slots. RequiredParts turns it into full paths with their parts,
 * and SharedNames gives names that occur in more than one place. The names are plain strings
 * repeated from the panels, so a part or clip renamed in a panel has to be renamed here too.
 */
#include "cards/battle/ui/RlcardBattleParts.h"

namespace {
using K = DialogParts::Part::Kind;
using Parts = std::vector<DialogParts::Part>;
using Clips = std::vector<std::pair<std::string, std::string>>;

// The shared card faces' parts below `at` (the battle face: attack in "pow_text", armour in
// "atk_text"; the viewer's card: attack in "atk_text", armour in "def_text"). Named here so the
// data checks need no panel code.
Parts Below(const std::string& at, std::initializer_list<const char*> texts, std::initializer_list<const char*> objects) {
    // Below("playercard_2", {"name"}, {"Star"}) gives the text "playercard_2/name" and the object
    // "playercard_2/Star".
    Parts p;
    for (const char* t : texts) p.push_back({at + "/" + t, K::Text});
    for (const char* o : objects) p.push_back({at + "/" + o, K::Object});
    return p;
}
Parts BattleFace(const std::string& at) {
    // Ten parts a face. "Energ" is listed twice over, as an object and as the parent in the path
    // of its text.
    return Below(at, {"name", "Energ/Energ_text", "pow_text", "atk_text", "cardtext"}, {"cardnpc", "cardbox", "cardback", "Star", "Energ"});
}
Parts ViewFace(const std::string& at) {
    // Eleven parts a face. The cost sits below "cost" here, not below "Energ" as on the battle
    // face.
    return Below(at, {"name", "def_text", "cost/cost_text", "cardtext", "atk_text"}, {"Star", "cardbox", "cardback", "job", "cardnpc", "light"});
}

void Add(Parts& to, const Parts& more) { to.insert(to.end(), more.begin(), more.end()); }
// Numbers are not padded: N("playercard_", 10) is "playercard_10". A stem that needs a zero brings
// it along, so N("Player0", 3) is "Player03".
std::string N(const char* stem, int k) { return stem + std::to_string(k); }
}  // namespace

const std::vector<RlcardBattleParts::Resource>& RlcardBattleParts::Resources() {
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid.
    static const std::vector<Resource> all = [] {
        std::vector<Resource> r;
        // One object may carry several clips, so the part is named again for each of its four.
        r.push_back({"Battle/EnemyBG", {{"Enemy", K::Object}}, {{"Enemy", "EnemyFP"}, {"Enemy", "EnemyFPb"}, {"Enemy", "EnemySJ"}, {"Enemy", "EnemyGJ_1"}}});

        // The parts that occur once; the faces and the hand are added below. With 11 here, 10 for
        // the intent's face and 11 for each of five hand slots, the list comes to 76.
        Parts main{{"enemyname", K::Text}, {"playername", K::Text}, {"buff1Text", K::Text}, {"buff2Text", K::Text},
                   {"titlenum", K::Text},  {"ButtonR", K::Button},  {"ButtonL", K::Button},   {"ButtonL_1", K::Button},
                   {"statusC", K::Object}, {"bg", K::Object},       {"enemycard_1", K::Button}};
        Clips mainClips;
        Add(main, BattleFace("enemycard_1"));
        // Five slots, the same number that ClearSelect walks in the main panel.
        for (int k = 1; k <= 5; ++k) {
            const std::string slot = N("playercard_", k);
            main.push_back({slot, K::Button});
            Add(main, BattleFace(slot));
            // The entry clip ends in "_1"; the other two are the ones whose lengths ClearOurCard
            // adds up.
            for (const char* c : {"playercardselectnew", "playercardselectnew_1", "playercardselectnew_2"}) mainClips.emplace_back(slot, c);
        }
        r.push_back({"Battle/newcardbattle", main, mainClips});
        r.push_back({"Battle/CareExplain",
                     {{"01", K::Object}, {"leftBtn", K::Button}, {"rightBtn", K::Button}, {"Text", K::Text}, {"Button", K::Button}},
                     {}});

        // The board uses the same slot names as the hand, but as plain objects: its cards are not
        // tapped through a button.
        Parts board{{"outfight", K::Object}, {"enemycard_1", K::Object}};
        Add(board, BattleFace("enemycard_1"));
        Clips boardClips;
        for (const char* c : {"enemycard_1", "enemycard_1b", "enemycard_1c", "enemycard_1d", "enemycard_1e"}) boardClips.emplace_back("enemycard_1", c);
        for (int k = 1; k <= 5; ++k) {
            const std::string slot = N("playercard_", k);
            board.push_back({slot, K::Object});
            Add(board, BattleFace(slot));
            // Slot 3 gets "playercard_3", "playercard_3b", "playercard_3c" and "playercard_3d",
            // but the last clip is "playercard_1e" for all five slots. It is wrapped in
            // std::string because a braced list in a loop needs a single type.
            for (const std::string& c : {slot, slot + "b", slot + "c", slot + "d", std::string("playercard_1e")}) boardClips.emplace_back(slot, c);
        }
        r.push_back({"Battle/newcardbattle-1", board, boardClips});
        r.push_back({"Battle/AttackPlayer", {}, {{"", "AttackPlayer"}}});
        r.push_back({"Battle/AttackEnemy", {}, {{"", "AttackEnemy"}}});
        r.push_back({"Battle/Attack_buff", {{"AttackA", K::Object}, {"AttackB", K::Object}}, {{"AttackA", "Attack_buff"}}});

        Parts buff;
        Clips buffClips;
        // Nine places a side with three parts and one clip each: 54 parts and 18 clips.
        for (int k = 1; k <= 9; ++k)
            for (const char* side : {"Player0", "Enemy0"}) {
                const std::string slot = N(side, k);
                buff.push_back({slot, K::Button});
                buff.push_back({slot + "/01", K::Object});
                buff.push_back({slot + "/Text01_bg/Text01", K::Text});
                buffClips.emplace_back(slot, "cardbuff");
            }
        r.push_back({"Battle/buff", buff, buffClips});
        Parts relics;
        Clips relicClips;
        // Eight places a side, the same as MagicWeaponUI::kSlots. The number is written out here,
        // so the two have to be changed together.
        for (int k = 1; k <= 8; ++k)
            for (const char* side : {"Player0", "Enemy0"}) {
                const std::string slot = N(side, k);
                relics.push_back({slot, K::Button});
                relics.push_back({slot + "/a", K::Object});
                relics.push_back({slot + "/b", K::Object});
                // The plate "Text_bg" is named through the path of its text. MagicWeaponUI looks
                // up both and switches them together.
                relics.push_back({slot + "/Text_bg/Text", K::Text});
                relicClips.emplace_back(slot, "MagicWeapon");
            }
        r.push_back({"Battle/MagicWeapon", relics, relicClips});
        Parts frame{{"Title", K::Text}, {"Toggle_1", K::Object}, {"Toggle_2", K::Object}, {"Checkmark_1", K::Object},
                    {"Checkmark_2", K::Object}, {"Button_1", K::Button}};
        r.push_back({"messageBG", frame, {}});
        Parts weapons;
        for (int k = 1; k <= 8; ++k) {
            weapons.push_back({N("ImageBG_", k), K::Object});
            // The two texts of a row are named differently: for row 1 they are "text_1 1", with a
            // space, and "text_1_2".
            weapons.push_back({N("text_", k) + " 1", K::Text});
            weapons.push_back({N("text_", k) + "_2", K::Text});
            weapons.push_back({N("secretweapon_", k), K::Object});
        }
        r.push_back({"secretweaponinfo", weapons, {}});
        Parts buffs;
        // Thirteen rows of background, icon and text, 39 parts in all.
        for (int k = 1; k <= 13; ++k) {
            buffs.push_back({N("buffBG_", k), K::Object});
            buffs.push_back({N("bufficon_", k), K::Object});
            buffs.push_back({N("bufftext_", k), K::Text});
        }
        r.push_back({"buffinfo", buffs, {}});

        // The sliders are listed as plain objects; LifesliderUI takes the Slider component from
        // them itself. The four text clips carry the names of the texts they play on.
        r.push_back({"Battle/lifeslider",
                     {{"playertext", K::Text}, {"enemytext", K::Text}, {"playerslider_r", K::Object}, {"enemyslider_r", K::Object},
                      {"playerslider_y", K::Object}, {"enemyslider_y", K::Object}, {"playerHurtText", K::Text}, {"enemyHurtText", K::Text}},
                     {{"playertext", "playertext"}, {"enemytext", "enemytext"}, {"playerHurtText", "playerHurtText"}, {"enemyHurtText", "enemyHurtText"}}});
        r.push_back({"Battle/EnemyShield", {{"ShieldText", K::Text}, {"ShieldText2", K::Text}},
                     {{"", "EnemyShield"}, {"", "EnemyShield_1"}, {"", "EnemyShield_2"}, {"ShieldText2", "ShieldText2"}}});
        r.push_back({"Battle/playerShield", {{"ShieldText", K::Text}, {"ShieldText3", K::Text}},
                     {{"", "playerShield"}, {"", "playerShield_1"}, {"", "playerShield_2"}, {"ShieldText3", "ShieldText3"}}});
        // Both clips sit on the number: EnergUI plays the first while energy is left and the idle
        // one at zero.
        r.push_back({"Battle/Energ", {{"EnergyaText", K::Text}, {"Energz", K::Object}, {"Energytx", K::Object}},
                     {{"EnergyaText", "EnergyaText"}, {"EnergyaText", "EnergyaTextIdle"}}});

        r.push_back({"Battle/CardWarehouse", {{"Text", K::Text}, {"ButtonRange", K::Button}, {"dark", K::Object}}, {{"ButtonRange", "change"}}});
        Parts pile{{"rightBtn", K::Button}, {"leftBtn", K::Button}, {"rightBtn_1", K::Button}, {"leftBtn_1", K::Button}, {"Button_1", K::Button}};
        // Ten cards of each kind. The button is listed by its bare name, while its face is listed
        // below "frame/", as in "frame/playercard_1/name".
        for (int k = 1; k <= 10; ++k)
            for (const char* stem : {"playercard_", "removecard_"}) {
                pile.push_back({N(stem, k), K::Button});
                Add(pile, ViewFace("frame/" + N(stem, k)));
            }
        r.push_back({"cardbag_1", pile, {}});

        r.push_back({"Battle/statusA", {}, {{"", "statusA"}}});
        // The second name has a space in it, "Text 2", and the first has none; a lookup has to
        // match that exactly.
        r.push_back({"Battle/statusB", {{"Text1", K::Text}, {"Text 2", K::Text}}, {{"", "statusB"}}});
        r.push_back({"Battle/EnemyDialogue", {{"Text", K::Text}, {"Dialogue", K::Object}}, {{"Dialogue", "EnemyDialogue"}}});
        r.push_back({"Battle/AttackPoison", {{"AttackA", K::Object}, {"AttackB", K::Object}}, {{"AttackA", "AttackPoison"}, {"AttackB", "AttackPoison"}}});
        return r;
    }();
    return all;
}

std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> RlcardBattleParts::RequiredParts() {
    std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> out;
    // "Battle/Energ" becomes "RLCard/Battle/Energ". The clips are left out, and the parts are
    // copied into a new list on each call.
    for (const Resource& r : Resources()) out.emplace_back("RLCard/" + r.path, r.parts);
    return out;
}

const std::set<std::string>& RlcardBattleParts::SharedNames() {
    static const std::set<std::string> names = [] {
        // The first group is made of the path pieces of the two card faces, parents such as
        // "Energ" and "cost" included. These repeat in each slot, so a bare name does not say
        // which card is meant. A piece added to BattleFace or ViewFace has to be added here as
        // well.
        std::set<std::string> n = {"name", "Energ_text", "pow_text", "atk_text", "cardtext", "cardnpc", "cardbox",
                                   "cardback", "Star", "Energ", "def_text", "cost_text", "job", "light", "cost"};
        // Further names from outside the faces, such as "a", "b" and "Text" in the weapon places.
        // As this is a set, a name entered twice would count once.
        for (const char* s : {"01", "Text01", "Text01_bg", "a", "b", "Text", "Text_bg", "Background", "Fill Area", "Fill", "shield",
                              "slash", "band", "Text1", "leftText", "rightText", "closeText"})
            n.insert(s);
        return n;
    }();
    return names;
}
