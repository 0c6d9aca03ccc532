/*
 * Lists, as plain data, the child parts and component kinds that belong to each map panel and each
 * map marker. One table covers the panels and the marker layer, the other the items placed on a
 * map. Nothing is loaded or checked here; both functions only hand out their table.
 */
#include "explore/map/MapPanelParts.h"

namespace {
using K = DialogParts::Part::Kind;
using Panels = std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>;
}  // namespace

// Each entry pairs a UI resource path with its parts, and an empty list names a resource with no
// parts of its own. A slash in a name gives the parent: "map1/self" and "map2/self" tell apart two
// children that are both called "self".
const Panels& MapPanelParts::RequiredParts() {
    // The area map needs 9 x 9 = 81 cells, "-4_-4" to "4_4", and nine "Image" and "Text" pairs,
    // "-1_-1" to "1_1". AreaMapUI builds these names from numbers, so a spelling changed on one
    // side still compiles but no longer matches. The cells are listed as objects, not buttons,
    // because AreaMapUI adds a button to a visited cell that lacks one.
    static const Panels parts = {
        {"Common/Map/Minutemap",
         {{"worldBtn", K::Button}, {"earthBtn", K::Button}, {"nameTxt", K::Text}, {"mainPortTxt", K::Text},
          {"normalPortTxt", K::Text}, {"bujiPortTxt", K::Text}, {"townTxt", K::Text}}},
        {"Common/Map/villageEmpty", {}},
        {"Common/Map/Areamap",
         {{"worldBtn", K::Button}, {"earthBtn", K::Button}, {"Panel", K::Object}, {"mapMask", K::Object},
          {"self", K::Object}, {"ButtonRight", K::Button}, {"ButtonLeft", K::Button}, {"ButtonUp", K::Button},
          {"ButtonDown", K::Button}, {"exploredTxt", K::Text}, {"locTxt", K::Text}, {"islandsTxt", K::Text},
          {"-4_-4", K::Object}, {"-4_-3", K::Object}, {"-4_-2", K::Object}, {"-4_-1", K::Object}, {"-4_0", K::Object},
          {"-4_1", K::Object}, {"-4_2", K::Object}, {"-4_3", K::Object}, {"-4_4", K::Object}, {"-3_-4", K::Object},
          {"-3_-3", K::Object}, {"-3_-2", K::Object}, {"-3_-1", K::Object}, {"-3_0", K::Object}, {"-3_1", K::Object},
          {"-3_2", K::Object}, {"-3_3", K::Object}, {"-3_4", K::Object}, {"-2_-4", K::Object}, {"-2_-3", K::Object},
          {"-2_-2", K::Object}, {"-2_-1", K::Object}, {"-2_0", K::Object}, {"-2_1", K::Object}, {"-2_2", K::Object},
          {"-2_3", K::Object}, {"-2_4", K::Object}, {"-1_-4", K::Object}, {"-1_-3", K::Object}, {"-1_-2", K::Object},
          {"-1_-1", K::Object}, {"-1_0", K::Object}, {"-1_1", K::Object}, {"-1_2", K::Object}, {"-1_3", K::Object},
          {"-1_4", K::Object}, {"0_-4", K::Object}, {"0_-3", K::Object}, {"0_-2", K::Object}, {"0_-1", K::Object},
          {"0_0", K::Object}, {"0_1", K::Object}, {"0_2", K::Object}, {"0_3", K::Object}, {"0_4", K::Object},
          {"1_-4", K::Object}, {"1_-3", K::Object}, {"1_-2", K::Object}, {"1_-1", K::Object}, {"1_0", K::Object},
          {"1_1", K::Object}, {"1_2", K::Object}, {"1_3", K::Object}, {"1_4", K::Object}, {"2_-4", K::Object},
          {"2_-3", K::Object}, {"2_-2", K::Object}, {"2_-1", K::Object}, {"2_0", K::Object}, {"2_1", K::Object},
          {"2_2", K::Object}, {"2_3", K::Object}, {"2_4", K::Object}, {"3_-4", K::Object}, {"3_-3", K::Object},
          {"3_-2", K::Object}, {"3_-1", K::Object}, {"3_0", K::Object}, {"3_1", K::Object}, {"3_2", K::Object},
          {"3_3", K::Object}, {"3_4", K::Object}, {"4_-4", K::Object}, {"4_-3", K::Object}, {"4_-2", K::Object},
          {"4_-1", K::Object}, {"4_0", K::Object}, {"4_1", K::Object}, {"4_2", K::Object}, {"4_3", K::Object},
          {"4_4", K::Object}, {"Image -1_-1", K::Object}, {"Text -1_-1", K::Text}, {"Image -1_0", K::Object},
          {"Text -1_0", K::Text}, {"Image -1_1", K::Object}, {"Text -1_1", K::Text}, {"Image 0_-1", K::Object},
          {"Text 0_-1", K::Text}, {"Image 0_0", K::Object}, {"Text 0_0", K::Text}, {"Image 0_1", K::Object},
          {"Text 0_1", K::Text}, {"Image 1_-1", K::Object}, {"Text 1_-1", K::Text}, {"Image 1_0", K::Object},
          {"Text 1_0", K::Text}, {"Image 1_1", K::Object}, {"Text 1_1", K::Text}}},
        {"Common/Map/Worldmap",
         {{"map1", K::Button}, {"map2", K::Button}, {"map1/self", K::Object}, {"map2/self", K::Object},
          {"mapName_1", K::Text}, {"mapName_2", K::Text}, {"locTxt", K::Text}, {"islandsTxt", K::Text},
          {"exploredTxt", K::Text}}},
    };
    // The table is a function static, built on the first call and kept until the program ends, so
    // the returned reference stays valid.
    return parts;
}

// The village and town items share an icon pair and a name; the village item also has texts, state
// marks and five numbered cards. The other three markers list no parts.
const Panels& MapPanelParts::MarkerParts() {
    // Built once, like the panel table, so a change to an entry takes effect for every caller.
    static const Panels parts = {
        {"Common/Map/villageItem",
         {{"icon", K::Object}, {"icon1", K::Object}, {"nameTxt", K::Text}, {"sgoodsTxt", K::Text},
          {"unInvest", K::Text}, {"tasktTip", K::Object}, {"stasteFlag", K::Object}, {"battleState", K::Object},
          {"card_1", K::Object}, {"card_2", K::Object}, {"card_3", K::Object}, {"card_4", K::Object},
          {"card_5", K::Object}}},
        {"Common/Map/townItem",
         {{"icon", K::Object}, {"icon1", K::Object}, {"nameTxt", K::Text}}},
        {"Common/Map/fishSource", {}},
        {"Common/Map/monsterSource", {}},
        {"Common/Map/selfItem", {}},
    };
    return parts;
}
