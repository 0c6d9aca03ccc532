#pragma once
// Small text and icon helpers the street's panels share.
#include <memory>
#include <string>

namespace eng {
class Sprite;
}

class StreetTexts {
public:
    StreetTexts() = delete;
    // The shown name of an item of a building's figures: money ("6093") by "Tid_200", anything
    // else by its "material" row; the id itself when there is none.
    static std::string ItemName(const std::string& id);
    // "Sprites/icon/materialIcon/" + id, or none.
    static std::shared_ptr<eng::Sprite> MaterialIcon(const std::string& id);
};
