#pragma once
// What the scene "Port" reads when it starts, and what the port hands back to the features that
// left it (duels, card runs). Process-wide, never saved: a save keeps the port in its slot summary.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class GoodStuct;
class SideStory;

enum class CardResult : int32_t { none = 0, win = 1, lose = 2, pin = 3 };

enum class PortBuildId : int32_t {
    main = 0,
    wharf = 1,
    market = 2,
    pub = 3,
    taskoffice = 4,
    school = 5,
    shipyard = 6,
    govt = 7,
    Palace = 8,
    archivesroom = 9,
    square = 10,
    fort = 11,
};

class PortSceneInitData {
public:
    PortSceneInitData() = delete;

    inline static int32_t sailorChoose = 0;  // the sailor at stake in a pub recruiting duel
    inline static std::optional<std::string> portTypeId;  // "port" row of the port to show
    inline static std::shared_ptr<GoodStuct> BuyGoods;   // the line handed to the market's confirm panel
    inline static CardResult cardResult = CardResult::none;
    inline static bool defeatedPort = false;
    inline static bool battleEvent = false;
    inline static bool isTransmit = false;
    inline static PortBuildId portLocationType = PortBuildId::main;  // the screen the port opens on
    inline static std::shared_ptr<SideStory> sideStory;
    inline static bool noTip = false;
    inline static bool NewCardEnd = false;
    inline static bool NewCardWin = false;

    inline static const std::string kHomePort = "32221";
    // The home port, opened on its main screen.
    static void InitData();
    // Clears everything but portTypeId and portLocationType; also zeroes the chase counter.
    static void Refresh();
};
