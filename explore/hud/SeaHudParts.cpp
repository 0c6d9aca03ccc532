/*
 * Holds one table that pairs each panel's resource path with the child names and kinds its screen
 * looks up. The screens do not read it; they pass the same names to DialogParts as literals. A
 * part renamed in a screen or a resource therefore has to be renamed here too, or the check and
 * the code disagree.
 */
#include "explore/hud/SeaHudParts.h"

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& SeaHudParts::RequiredParts() {
    using K = DialogParts::Part::Kind;
    // Built on the first call and shared afterwards, so callers may keep the reference for the
    // whole run. Paths are spelled out instead of taken from each PanelPath. For example,
    // "Explore/ExploreUnfold" lists Button_4, Button_5 and Button_6, the three that
    // ExploreUnfoldUI::Build binds, and "Explore/supplyPortUI" lists Text_8 to Text_14, which
    // SupplyPortUI::Refresh fills.
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> parts = {
        {"Explore/Detail",
         {{"windp", K::Text}, {"windd", K::Object}, {"winddstop", K::Object}, {"leaveday", K::Text},
          {"ismove", K::Object}, {"ismove_on", K::Object}, {"Text_2", K::Text}, {"Text_6", K::Text},
          {"Text_7", K::Text}, {"Text_8", K::Text}, {"portNameTxt", K::Text}, {"cancelNavigationBtn", K::Button},
          {"wBtn", K::Button}, {"annualTitle", K::Text}, {"annualTitle1", K::Text}, {"annualDesc", K::Text}}},
        {"Explore/LittleShip", {{"little_ship", K::Button}}},
        {"Explore/ExploreUnfold", {{"Button_6", K::Button}, {"Button_4", K::Button}, {"Button_5", K::Button}}},
        {"SecretTreasure/WindSecretTreasureUI",
         {{"Txt", K::Text}, {"numTxt", K::Text}, {"Button_Use", K::Button}, {"Button_exit", K::Button}}},
        {"Explore/FishingHarvesticon", {{"btn", K::Button}, {"icon", K::Object}, {"Text1", K::Text}, {"Text2", K::Text}}},
        {"Explore/FishingHarves",
         {{"icon", K::Object}, {"rareTxt", K::Text}, {"nameTxt", K::Text}, {"descTxt", K::Text}, {"Text1", K::Text},
          {"Text2", K::Text}, {"reportBtn", K::Button}, {"Tid_001", K::Text}, {"Tid_002", K::Text},
          {"Tid_003", K::Text}}},
        {"Explore/FishingGuide", {{"Btn", K::Button}}},
        {"Explore/FindSpriteUI",
         {{"Image_5_1", K::Object}, {"Image_Text_1", K::Text}, {"Image_Text_2", K::Text}, {"Image_Text_3", K::Text},
          {"Image_Text_4", K::Text}, {"Image_Button_1", K::Button}}},
        {"Explore/supplyPortUI",
         {{"Text_8", K::Text}, {"Text_9", K::Text}, {"Text_10", K::Text}, {"Text_11", K::Text}, {"Text_12", K::Text},
          {"Text_13", K::Text}, {"Text_14", K::Text}, {"Button_1", K::Button}, {"Button_2", K::Button},
          {"Button_3", K::Button}}},
        {"Explore/VillageUI",
         {{"Text_4", K::Text}, {"Text_5", K::Text}, {"Text_6", K::Text}, {"Button_1", K::Button}, {"Button_2", K::Button},
          {"Button_3", K::Button}, {"Button_4", K::Button}, {"Button_5", K::Button}}},
        {"Explore/seaReport",
         {{"Image_bg", K::Object}, {"Text_1", K::Text}, {"Text_32", K::Text}, {"Image_1", K::Object},
          {"Image_8", K::Object}, {"Btn", K::Button}, {"oneTxt", K::Text}, {"BtnNext", K::Button}}},
    };
    return parts;
}
