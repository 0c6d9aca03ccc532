#pragma once
// Which section the player is in, for code that may run before the sea map has loaded one.
#include <optional>
#include <string>

class CurrentSection {
public:
    CurrentSection() = delete;

    // The loaded section (Grid.map) when there is one, else the sea map's hand-over
    // (ExploreSceneInitData.mapNum); none when neither names a section.
    static std::optional<std::string> MapNum();
};
