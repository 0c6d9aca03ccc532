/*
 * Two fixed tables describe the prefabs of the fishing panels: the parts that must exist, with
 * their kinds, and the clips their animators must have. Each table is built on the first call and
 * returned by reference, so callers share one copy. A part renamed in a prefab has to be renamed
 * here too.
 */
#include "explore/fishing/FishingParts.h"

namespace {
using K = DialogParts::Part::Kind;
}  // namespace

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& FishingParts::RequiredParts() {
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> parts = {
        {"Explore/FishingUI",
         {{"Btn1_2", K::Button}, {"Btn1_text", K::Text}, {"Btn2", K::Button}, {"Btn3", K::Button}, {"Textshow", K::Text},
          {"Text6", K::Text}, {"HP", K::Object}, {"blue", K::Object}, {"fish", K::Object}, {"mark", K::Object},
          {"fish_area_left", K::Object}, {"fish_area_right", K::Object}}},
        {"Explore/FishingAnimUI",
         {{"Fishing1", K::Object}, {"Fishing2", K::Object}, {"Fishing2_3", K::Object}, {"Fishing3", K::Object},
          {"Fishing4", K::Object}, {"Bang", K::Object}}},
    };
    return parts;
}

// A part with several clips is listed once for each, as Fishing2 is three times, so this is a list
// of pairs and not a map.
const std::vector<std::pair<std::string, std::string>>& FishingParts::AnimClips() {
    static const std::vector<std::pair<std::string, std::string>> clips = {
        {"Fishing2", "Fishing2_1"}, {"Fishing2", "Fishing2"}, {"Fishing2", "Fishing2_2"},
        {"Fishing4", "Fishing4_1"}, {"Fishing4", "Fishing4"}};
    return clips;
}
