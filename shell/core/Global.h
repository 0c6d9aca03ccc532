#pragma once
// Process-wide values, switches and tuning numbers. Nothing here is ever saved.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
}
class Card;
class DetecAddiction;
class NetMessager;

// Completion callback of the age checks.
using SimpleCallBack = std::function<void()>;

class Global {
public:
    Global() = delete;

    // Callbacks shared by every subsystem; none returns anything.
    using CallBack = std::function<void()>;
    using HttpCallback = std::function<void(const nlohmann::json& data, bool success)>;
    using InitCallback = std::function<void(bool ok)>;
    using EnterCallback = std::function<void(const nlohmann::json& data, bool success, InitCallback icb)>;

    // ---- process-wide values and switches (an empty string means none) ----
    inline static std::string uid;
    inline static std::string username;
    inline static int uch = 2;
    // tLog copies this once, on its first use.
    inline static int LogLv = 1;
    inline static int age = 0;
    // Handles, not pointers: the components go with their objects and these must then read as none.
    inline static eng::Ref<DetecAddiction> DetecMgr;
    inline static eng::Ref<NetMessager> netMsger;
    inline static eng::Ref<eng::AudioSource> audioPlayer;
    inline static std::string language = "zh";
    inline static std::string remindWord;
    inline static bool NetWorkLoss = false;
    inline static int InPortCount = 0;
    inline static std::vector<std::shared_ptr<Card>> allCards;
    inline static std::string eventName = "event_1";
    inline static std::string lastBossId = "enemy_60";
    inline static std::array<std::string, 2> PortBuildPeople;
    inline static bool NewShip = false;
    inline static bool NewMainStroy = false;
    inline static bool HasNewSkill = false;
    inline static bool NewBlackStroy = false;
    inline static std::string HintPortId;
    inline static std::string MapCol;
    inline static std::string MapRow;
    inline static std::string HintArea;
    inline static eng::Vec2 HintPortPos{0, 0};  // world position of the port asked for
    inline static bool isTest = false;
    inline static bool freeBattle = false;
    inline static bool EncyptUserData = true;
    inline static bool NO_SAILOR = true;
    inline static bool NoConsumeOnSea = false;
    inline static bool battleShowText = false;

    // ---- tuning numbers ----
    static constexpr int MaxTryTrainNum = 99999;
    static constexpr std::array<int, 13> eventAreaList{15, 16, 4, 5, 7, 8, 17, 9, 6, 3, 2, 1, 14};
    static constexpr int MaxHp = 70;
    static constexpr int MaxTrainNum = 200;
    static constexpr int GoodsType = 16;
    static constexpr int MinSailorNum = 54;
    static constexpr int BuyGoodsType = 3;
    static constexpr double LASER_SPEED = 2400;
    static constexpr double MISSILE_SPEED = 1000;
    static constexpr double BULLET_SPEED = 1200;
    static constexpr float minShipScale = 0.5f;
    static constexpr float maxShipScale = 1.2f;
    static constexpr float defaultShipScale = 0.8f;
    static constexpr int numShipScale = 2;
    static constexpr float Discount = 0.85f;
    static constexpr eng::Color InsufficentRed{0.89f, 0.0f, 0.1294f, 1.0f};
    static constexpr int shipBagSpace = 16;
    static constexpr int maxNewCardNum = 100000;
    inline static const std::array<std::string, 4> skillString{"chatId_338", "chatId_339", "chatId_340", "chatId_341"};
    static constexpr int PixelRatio = 200;
    static constexpr int TilePixel = 70;
    static constexpr float SPEED_TO_PIXEL = 16;
    static constexpr float minFinishBattle = 0.1f;
    static constexpr float overFinishBattle = 0.3f;
    static constexpr int64_t PirateGuardViewRange = 300;
    static constexpr int64_t PirateChaseViewRange = 800;
    static constexpr int64_t PirateMaxMoveRange = 1200;
    static constexpr int64_t TreasurementGuardViewRange = 150;
    static constexpr int64_t TreasurementMaxMoveRange = 700;
    static constexpr double RADIAN_TO_DEGREE = 180.0 / std::numbers::pi;
    static constexpr double DEGREE_TO_RADIAN = std::numbers::pi / 180.0;
    static constexpr int GAME_FPS = 60;
    static constexpr int MAX_SIDETASK_NUM = 5;
    static constexpr double MIN_DIST = 0.06;
    static constexpr double MerchantFleetStayInPortTime = 8;
    inline static const std::string outPortTalk = "outPortTalk";
    inline static const std::string shiliTaskTalk = "shiliTaskTalk";
    static constexpr float collisionRadius = 0.06f;
    static constexpr int maxMaterialNumber = 990000;
    static constexpr int fishCounter = 160;
    static constexpr int NPC_WIND_MOVING_ATTEMPT_SECONDS = 1;
    static constexpr int STARTYEAR = 256;
    static constexpr int STARTMONTH = 11;
    static constexpr int STARTDAY = 23;
    static constexpr std::array<eng::Vec2, 8> directionVector2{
        eng::Vec2{1, 1}, eng::Vec2{1, 0}, eng::Vec2{1, -1}, eng::Vec2{0, -1},
        eng::Vec2{-1, -1}, eng::Vec2{-1, 0}, eng::Vec2{-1, 1}, eng::Vec2{0, 1}};
    inline static const std::string MoneyItemID = "6093";
    static constexpr float judgeDistance = 30;
    static constexpr float judgeDistanceLong = 100;
    static constexpr float judgeMerchant = 280;
    static constexpr float judgeMerchantFight = 150;
    static constexpr float judgeFish = 15;
    static constexpr float judgeFight = 50;
    static constexpr int judgeCounter = 70;
    static constexpr int drinkCost = 100;
    static constexpr int maxHonor = 450000;
    // The virtual screen's height; panels, the chat frame and toast rises are laid out against it.
    static constexpr int ScreenHeight = 1136;
    static constexpr int sailorPrice = 100;
    static constexpr int shipsInFleet = 9;
    // Room kinds that need no sailor: figurehead, warehouse, desk, ancestorEquip. Kept as the
    // RoomTypeId numbers until the room kinds exist as a type.
    static constexpr std::array<int, 4> RoomTypeIdList{2609, 2602, 2610, 2611};

    // ---- fixed values ----
    static constexpr int IsAndroid = 2;
    static constexpr int IsIOS = 1;
    inline static const std::string LastLoginType = "LastLogin";
    static constexpr int NoneLoginTag = -1;
    static constexpr int StoreLoginTag = 1;
    static constexpr int WeiChatLoginTag = 2;
    static constexpr int AppleLoginTag = 3;
    static constexpr int GameCenterLoginTag = 4;
    static constexpr int MapWidth = 100;
    static constexpr int MapHeight = 100;
    inline static const std::string mapPathBase = "MapData/";
    inline static const std::string mapPrefabPath = "explore/";
    inline static const std::string chatFileName = "elsetalk";
    inline static const std::string storyChatFileName = "talk";
    static constexpr int NEED_MONEY_PER_FOOD_SUPPLY = 10;
    static constexpr int NEED_MONEY_PER_HP = 10;

    // The game ships Chinese texts only, so the answer is "zh" whatever the device says.
    // Filling the text dictionary is LanguageUtil's own first-use step.
    static std::string CheckAndSetUserLanguage();
    static void SetLang(const std::string& lan);

    // Raises LogLv to 3 when the engine runs at debug level (tidemark.json "logLevel" or
    // --log-level debug), so the detail lines show. tLog calls it just before it copies LogLv.
    static void ApplyEngineLogLevel();

    // Every duel card of table "card", in the table's key order; read once a process into
    // allCards. On a data error: an error line and an empty list, nothing kept.
    static const std::vector<std::shared_ptr<Card>>& GetAllCards();
};
