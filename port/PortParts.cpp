/*
 * Builds the list of named children that the port and HUD resources must contain, for checks on
 * the data. The long lists are put together first, then placed beside the short ones under their
 * resource paths, and the wharf's and the street's own lists are added at the end.
 */
#include "port/PortParts.h"

#include "port/street/StreetParts.h"
#include "port/wharf/WharfParts.h"

const std::vector<PortParts::Resource>& PortParts::RequiredParts() {
    using K = DialogParts::Part::Kind;
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const std::vector<Resource> parts = [] {
        std::vector<DialogParts::Part> main;
        for (const char* b : {"portwharf_image", "market_image", "pub_image", "school_image", "shipyard_image", "govt_image",
                              "palace_image", "fort_image", "filekeep_image", "buildBtn", "transferBtn"}) {
            // Each name gives two entries: "market_image" yields the button itself and the object
            // "market_image/icon". Eleven names thus make 22 parts.
            main.push_back({b, K::Button});
            main.push_back({std::string(b) + "/icon", K::Object});
        }
        main.push_back({"govt_text", K::Text});
        main.push_back({"palace_text", K::Text});
        main.push_back({"prottitle_head", K::Object});
        for (const char* t : {"prottitleText_1", "prottitleText_8", "prottitleText_9", "prottitleText_10", "prottitleText_14",
                              "prottitleText_11", "StatusText", "prottitleText_12", "prottitleText_13"})
            main.push_back({t, K::Text});

        std::vector<DialogParts::Part> team;
        for (const char* t : {"_food_text", "_water_text", "_sailornum_text", "_shipnum_text", "_storagesnum_text",
                              "_fightnum_text", "_speed_text", "_hp_text"})
            team.push_back({t, K::Text});
        // Listed as plain objects; the "_slider" ending is what asks for a Slider on them.
        for (const char* s : {"sailornum_slider", "foodnum_slider", "water_slider", "store_slider", "hp_slider"})
            team.push_back({s, K::Object});
        for (const char* o : {"adequate_1", "adequate_2", "adequate_3", "little_sea", "little_sea_Red", "Chicken_Pop", "chinese"})
            team.push_back({o, K::Object});

        std::vector<Resource> all{
            {"UI/Port/PortMain", main, {}},
            {"UI/Port/PortLittleShip", {}, {}},
            {"UI/Port/BackBtn", {{"backBtn", K::Button}}, {}},
            {"UI/Common/TeamInfo", team, {}},
            {"UI/Common/TeamAnim", {{"team_manager", K::Button}}, {}},
            {"UI/Common/Earth", {{"earth", K::Button}}, {}},
            {"UI/Common/HeadUI",
             {{"information", K::Button}, {"location_text", K::Text}, {"date", K::Text}, {"money_text", K::Text}},
             {}},
            {"UI/Explore/FishingHarvesticon", {{"icon", K::Object}, {"btn", K::Button}}, {{"", "FishingHarvestIcon"}}},
            {"UI/Explore/FishingHarves",
             {{"Tid_002", K::Text}, {"icon", K::Object}, {"nameTxt", K::Text}, {"descTxt", K::Text}, {"Tid_001", K::Text},
              {"Tid_003", K::Text}, {"rareTxt", K::Text}, {"reportBtn", K::Button}},
             {}},
        };
        // Appended as they come, with no merging of equal paths. Neither function may call back
        // into this one, because re-entering a static's initialisation is undefined.
        for (const Resource& r : WharfParts::RequiredParts()) all.push_back(r);
        for (const Resource& r : StreetParts::RequiredParts()) all.push_back(r);
        return all;
    }();
    return parts;
}
