/*
 * Builds one table of resource paths, each with the names and kinds of the parts expected in it.
 * The names are plain text, so they have to match the spelling used where the parts are looked up:
 * SupplyUI, for one, finds "supply_button_repair" and its numbered boxes by these same names. A
 * part renamed in one place has to be renamed in the other.
 */
#include "port/wharf/WharfParts.h"

#include <string>

const std::vector<PortParts::Resource>& WharfParts::RequiredParts() {
    using K = DialogParts::Part::Kind;
    // The lambda runs on the first call only, even if several threads arrive together. Later calls
    // return a reference to the same table, which lasts until the program ends.
    static const std::vector<PortParts::Resource> parts = [] {
        std::vector<DialogParts::Part> wharf{{"npc_talk", K::Text},         {"npc_text", K::Text},
                                             {"npc", K::Object},            {"exitPortBtn", K::Button},
                                             {"supplyBtn", K::Button},      {"allocateStorageBtn", K::Button},
                                             {"dockBtn", K::Button},        {"sign_dock", K::Object},
                                             {"allocateStorage_num", K::Text}};
        std::vector<DialogParts::Part> supply{{"supply_button_repair", K::Button},
                                              {"supply_button_supply", K::Button},
                                              {"supply_button_allocateStorage", K::Button},
                                              {"exit_supply_button", K::Button}};
        // Gives "supply_box_content_1" to "supply_box_content_6", the boxes SupplyUI::Refresh
        // writes. A box added there needs a higher bound here.
        for (int i = 1; i <= 6; ++i) supply.push_back({"supply_box_content_" + std::to_string(i), K::Text});
        std::vector<DialogParts::Part> split{{"exit_allocateStorage_button", K::Button},
                                             {"allocateStorage_add_button", K::Button},
                                             {"allocateStorage_cut_button", K::Button},
                                             {"allocateStorage_button_yes", K::Button},
                                             {"allocateStorage_slider", K::Object}};
        for (int i = 1; i <= 7; ++i) split.push_back({"allocateStorage_box_content_" + std::to_string(i), K::Text});
        std::vector<DialogParts::Part> gate{{"pageTxt", K::Text}, {"leftBtn", K::Button}, {"rightBtn", K::Button}};
        // The gate's items count from 0, unlike the boxes above, and the digit leads in all names
        // but the button's: item 2 gives "item2", then "2_Imagebg" and "2_nameTxt" with their
        // siblings. That is 8 parts an item, so 43 in all with the three above.
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i);
            gate.push_back({"item" + n, K::Button});
            for (const char* o : {"_Imagebg", "_bg", "_icon"}) gate.push_back({n + o, K::Object});
            for (const char* t : {"_nameTxt", "_goldTxt", "_mapName", "_placeTxt"}) gate.push_back({n + t, K::Text});
        }
        std::vector<DialogParts::Part> alert{{"contentTxt", K::Text}, {"goldTxt", K::Text}, {"okBtn", K::Button},
                                             {"backBtn", K::Button}, {"closeBtn", K::Button}};
        // These paths begin with "UI/", which the panels' own PanelPath constants leave out:
        // SupplyUI's is "Port/Wharf/SupplyUI".
        return std::vector<PortParts::Resource>{
            {"UI/Port/Wharf/Portwharf", wharf, {}},
            {"UI/Port/Wharf/SupplyUI", supply, {}},
            {"UI/Port/Wharf/AllocateStorageUI", split, {}},
            {"UI/Port/TransmitDoor/TransmitDoor", gate, {}},
            {"UI/Port/TransmitDoor/portalAlert", alert, {}},
            {"UI/Port/TransmitDoor/Ship_Transfer", {}, {{"", "Ship_Transfer"}}},
        };
    }();
    return parts;
}
