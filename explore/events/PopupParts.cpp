/*
 * Builds the table of part names for three panels, each paired with the kind expected of it. The
 * table is made on the first call and kept for the rest of the program, so the returned reference
 * stays valid and later calls give the same one. Nothing here reads the panels themselves, so a
 * part renamed there has to be changed here by hand.
 */
#include "explore/events/PopupParts.h"

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& PopupParts::RequiredParts() {
    using K = DialogParts::Part::Kind;
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> parts = [] {
        std::vector<DialogParts::Part> floatEvent;
        // The count starts at 2, so the names run from back_2 to back_8, seven entries.
        for (int n = 2; n <= 8; ++n) floatEvent.push_back({"back_" + std::to_string(n), K::Object});
        for (int n = 1; n <= 6; ++n) floatEvent.push_back({"Text_" + std::to_string(n), K::Text});
        for (int n = 1; n <= 3; ++n) {
            floatEvent.push_back({"good_" + std::to_string(n), K::Object});
            floatEvent.push_back({"goodText_" + std::to_string(n), K::Text});
            floatEvent.push_back({"button_" + std::to_string(n), K::Button});
        }
        // Button texts are given by path, because two of them share the name "Text" and a bare
        // name could not tell them apart.
        floatEvent.push_back({"frame/button_1/Text", K::Text});
        floatEvent.push_back({"frame/button_2/Text", K::Text});
        floatEvent.push_back({"frame/button_3/btnText3", K::Text});
        std::vector<DialogParts::Part> list{{"button_1", K::Button}};
        for (int n = 1; n <= 4; ++n) {
            // For n = 2 this gives Item_2, Text_2_1 and Text_2_2.
            const std::string s = std::to_string(n);
            list.push_back({"Item_" + s, K::Button});
            list.push_back({"Text_" + s + "_1", K::Text});
            list.push_back({"Text_" + s + "_2", K::Text});
        }
        std::vector<DialogParts::Part> card{{"text_title", K::Text}, {"text_rolename", K::Text},
                                            {"Image_roleIcon", K::Object}, {"text_role", K::Text},
                                            {"Text_2_2", K::Text}, {"Text_1_2", K::Text},
                                            {"Text_1_3", K::Text}, {"Text_2_4", K::Text},
                                            {"Text_2_3", K::Text}, {"button_1", K::Button},
                                            {"button_2", K::Button}};
        return std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>{
            {"Explore/FloatEvent", floatEvent}, {"Explore/ObservePanelUI", list}, {"Explore/ObserveDetailUI", card}};
    }();
    return parts;
}
