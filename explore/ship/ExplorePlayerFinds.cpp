// The fleet's talk and bookkeeping: discoveries of ports and villages, the contribution and
// arrest number of a fight just fought, the arrow toward a chosen port and the rain.
#include <set>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/npc/Npcfleet.h"
#include "data/rows/world/PortConf.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Resources.h"
#include "explore/MonsterReport.h"
#include "explore/ship/ExplorePlayer.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "shell/util/StringUtil.h"
#include "world/Map.h"
#include "world/PortUtil.h"
#include "world/Rank.h"
#include "world/events/JShip.h"

namespace {

// The honour a discovery grants: the count of the first entry of its reward list. A list the
// table lacks, or a first entry without a whole count, grants nothing (an error naming the type).
int32_t FirstCount(const std::string& type) {
    const std::optional<MonsterReport::DropList> list = MonsterReport::getDropListByType(type);
    if (!list) {
        tLog::LogError("ExplorePlayer: no \"drop\" row of type \"" + type + "\"; the discovery grants nothing", "");
        return 0;
    }
    std::optional<int32_t> count;
    // The count is the second cell of the entry. An empty list, or an entry of fewer than two
    // cells, is never indexed: count stays unset and the error path below grants 0.
    if (!list->empty() && list->front().size() >= 2) count = rows::ReadInt(list->front()[1]);
    if (!count) {
        tLog::LogError("ExplorePlayer: the \"drop\" row of type \"" + type +
                           "\" has no count in its first entry; the discovery grants nothing",
                       "");
        return 0;
    }
    return *count;
}

// Finds are filed under this id; it is empty while no map is loaded.
std::string SectionId() { return Grid::map ? Grid::map->mapNum : std::string(); }

// A missing resource is said once, then nothing is shown.
std::shared_ptr<eng::Prefab> Resource(const std::string& path) {
    auto prefab = PrefabDataManager::getPrefab(path);
    static std::set<std::string> reported;
    // The prefab test comes first, so a path that loads is never recorded; insert reports true on
    // a path's first failure and false on its repeats, which keeps the log to one line a path.
    if (!prefab && reported.insert(path).second)
        eng::Log::Warning("ExplorePlayer: no resource \"Prefabs/", path, "\"; nothing shown");
    return prefab;
}

// The talk's close gives the chat box's pause back. It holds nothing of the fleet, which may be
// gone by the time a box closes.
void EndOfTalk() {
    TimePause::Reduce();
    UIManager::PopSpecifiedUI("NpcChat");
}

}  // namespace

// The switch picks the reward type, the talk row and the name, and records the find. The talk, the
// reward and the sound after it are shared by the three kinds, so the default branch must return
// rather than break.
void ExplorePlayer::ShowFindPort(const MapPort& port) {
    std::string reward, message, name;
    const std::string section = SectionId();
    // A lambda, so that the table is read just in the branches that show a port's own name.
    auto portName = [&] {
        // A port without its row still counts as found; its id stands for its name.
        std::optional<PortConf> row = PortConf::ById(port.portTypeId);
        return row ? row->name : port.portTypeId;
    };
    switch (port.PortGroupTypeName_TypeId) {
        case PortGroupTypeName_TypeId::normal:
            reward = "find_port";
            message = "findport_1";
            name = portName();
            UserData::FindPort(section, port.portTypeId, port.portTypeId);
            break;
        case PortGroupTypeName_TypeId::supplyPort:
            reward = "find_supply";
            message = "findport_2";
            // A text key, not a finished name: GovernorSay puts portName through LanguageUtil::get
            // before it goes into the lines.
            name = "Tid_34";
            // A supply port is filed by its tile and not by a type id: row 12, column 7 is stored
            // as "12_7".
            UserData::findVillagePort(section, std::to_string(port.row) + "_" + std::to_string(port.col));
            break;
        case PortGroupTypeName_TypeId::main:
            reward = "find_captal";
            message = "findport_3";
            // An area cell that does not read as a whole number is passed on as -1.
            if (Grid::userData && Grid::map) Grid::userData->AddMianPort(rows::ReadInt(Grid::map->mapConf.area).value_or(-1));
            name = portName();
            UserData::FindPort(section, port.portTypeId, port.portTypeId);
            break;
        default:
            return;
    }
    GovernorSay(message, EndOfTalk, FirstCount(reward), name);
    AudioUtil::PlaySound("findport");
}

void ExplorePlayer::ShowFindCity(const MapCity& city) {
    // A village is paid from the same reward row as a main port. Its talk gets an empty name, so a
    // "{%t}" in the lines would be replaced by nothing.
    const int32_t value = FirstCount("find_captal");
    UserData::findCity(SectionId(), city.villageId);
    GovernorSay("findport_4", EndOfTalk, value, "");
    AudioUtil::PlaySound("findvillage");
}

void ExplorePlayer::GovernorSay(const std::string& messageId, Global::CallBack callBack, int32_t value,
                                const std::string& portName) {
    // The honour is granted before the talk row is looked up, so a missing row costs the talk but
    // not the reward. The 0 that FirstCount returns for a bad table changes nothing.
    if (Grid::userData && value != 0) Grid::userData->ChangeExploreHonor(value);
    JsonDataManager::Table row = JsonDataManager::getDataById("elsetalk", messageId);
    if (!row || !row->is_object()) {
        tLog::LogError("ExplorePlayer::GovernorSay: table \"elsetalk\" has no row \"" + messageId + "\"; no talk", "");
        return;
    }
    const std::string shownName = portName.empty() ? std::string() : LanguageUtil::get(portName);
    const std::string shownValue = LanguageUtil::get(std::to_string(value));
    std::vector<std::string> lines;
    if (auto it = row->find("message"); it != row->end() && it->is_array())
        for (const auto& m : *it) {
            // The text is translated first and the placeholders filled afterwards, because they
            // are searched for in the translated line. An entry that is not a string is looked up
            // as the empty key, so each entry still yields one line.
            std::string line = LanguageUtil::get(m.is_string() ? m.get<std::string>() : std::string());
            StringUtil::ReplaceAll(line, "{%t}", shownName);
            StringUtil::ReplaceAll(line, "{%d}", shownValue);
            lines.push_back(std::move(line));
        }
    // The lambda below returns a reference, so its fallback for an absent column has to outlive
    // the call; a local array would dangle.
    static const JsonDataManager::Json kNone = JsonDataManager::Json::array();
    auto col = [&](const char* name) -> const JsonDataManager::Json& {
        auto it = row->find(name);
        return it != row->end() ? *it : kNone;
    };
    NpcChatControl::PlayNpcChat(col("icon"), col("part"), col("name"), lines, 400, "", "", std::move(callBack), false, 0);
}

// Runs the close of a discovery talk directly: the pause is given back and the chat box popped.
void ExplorePlayer::StartUpdate() { EndOfTalk(); }

// enemyShipType doubles as the mark of an unsettled fight: ChangeContribution sets it to none, and
// the next call then returns at the kind test. A merchant is settled whatever the outcome, a war
// or royal fleet only when isLose is false.
void ExplorePlayer::ShowContributyAndArrestNumber() {
    const NpcTypeName_TypeId type = BattleSceneInitData::enemyShipType;
    const bool merchant = type == NpcTypeName_TypeId::merchantFleet;
    if (!merchant && type != NpcTypeName_TypeId::warFleet && type != NpcTypeName_TypeId::royalFleet) return;
    const std::shared_ptr<Npcfleet> fleet = BattleSceneInitData::npcFleet;
    if (!fleet || !Grid::userData) {
        tLog::LogError("ExplorePlayer: a fight of kind " + std::to_string(static_cast<int32_t>(type)) +
                           " left no fleet; no contribution or arrest settled",
                       "");
        // Clearing the kind here too keeps later calls from reporting the same lost fleet again.
        BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::none;
        return;
    }
    UserData& ud = *Grid::userData;
    if (merchant) {
        // The licence spares the player the arrest number alone; the contribution below changes
        // with or without it.
        if (!ud.backpack.HasLicence("treasure_1")) ud.rank.ChangeArrestNumber(JShip::GetRobNum(fleet->rank));
        ChangeContribution(*fleet, ud.rank, true);
    } else if (!BattleSceneInitData::isLose) {
        ChangeContribution(*fleet, ud.rank, false);
    }
}

void ExplorePlayer::ChangeContribution(const Npcfleet& fleet, Rank& rank, bool isMerchant) {
    // With a = 52 the fleet's nation loses 52, and the call without a nation adds 10 for a
    // merchant (52 / 5 in whole numbers) or the full 52 otherwise. For a merchant, an amount of 0
    // to 4 adds nothing.
    const int32_t a = PortUtil::GetAcquireContribution(fleet.rank);
    rank.ChangeContribution(-a, fleet.nation);
    rank.ChangeContribution(isMerchant ? a / 5 : a);
    BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::none;
}

// Creates, turns and removes the arrow, depending on the state it finds. An empty HintPortId
// removes it; otherwise the prefab is instantiated only when HintEffect is empty, and each call
// turns the icon again to follow GetAngle.
void ExplorePlayer::AddDirectionHint() {
    if (Global::HintPortId.empty()) {
        if (eng::GameObject* hint = HintEffect.get()) eng::Object::Destroy(hint);
        HintEffect.reset();
        return;
    }
    if (!HintEffect) {
        auto prefab = Resource("explore/Direction");
        eng::GameObject* made = prefab ? prefab->Instantiate(nullptr) : nullptr;
        if (!made) return;
        made->transform()->SetPosition({0, 0, 0});
        HintEffect = made;
        const auto id = rows::ReadInt(shipNum);
        // The same limit as kLowProbeShip: 2119 is the first id that moves the icon. An empty or
        // unreadable shipNum leaves it where the prefab has it.
        if (id && *id > 2118)
            if (eng::GameObject* icon = made->FindChild("icon")) icon->transform()->SetLocalPosition({0, 105, 0});
    }
    if (eng::GameObject* icon = HintEffect->FindChild("icon")) icon->transform()->SetLocalRotation(GetAngle());
}

float ExplorePlayer::GetAngle() const {
    if (ExploreSceneInitData::mapNum && Global::HintArea == *ExploreSceneInitData::mapNum)
        return -MathUtil::getAngle(gameObject()->transform()->position(), {Global::HintPortPos.x, Global::HintPortPos.y, 0});
    // Another section: its place in the section grid against this one's (column, row).
    const std::vector<std::string>& part = Grid::map ? Grid::map->mapConf.part : std::vector<std::string>{};
    // A missing or unreadable grid cell counts as 0, here and for the target below.
    const int32_t col = part.size() > 0 ? rows::ReadInt(part[0]).value_or(0) : 0;
    const int32_t row = part.size() > 1 ? rows::ReadInt(part[1]).value_or(0) : 0;
    const int32_t targetCol = rows::ReadInt(Global::MapCol).value_or(0);
    const int32_t targetRow = rows::ReadInt(Global::MapRow).value_or(0);
    // Rows decide before columns, so the arrow never points diagonally between sections. From
    // column 2, row 3, a target at column 5, row 4 gives 0 in spite of the three columns; at
    // column 5, row 3 it gives -90, and at column 1, row 3 it gives -270.
    if (targetRow != row) return targetRow > row ? 0.0f : -180.0f;
    if (targetCol == col) return 0.0f;
    return targetCol > col ? -90.0f : -270.0f;
}

// The old rain goes before the roll, so there is at most one rain object and a dry roll also ends
// earlier rain.
void ExplorePlayer::WeatherEffect() {
    if (eng::GameObject* r = rain.get()) eng::Object::Destroy(r);
    rain.reset();
    // A roll of 999 still rains, 1000 stays dry.
    if (MathUtil::GetIntRandom(0, 5000, true) >= 1000) return;
    auto prefab = Resource("Foreword/RainCanvas");
    eng::GameObject* made = prefab ? prefab->Instantiate(nullptr) : nullptr;
    if (!made) return;
    // The parent is set first, so the position and scale below are relative to the fleet and the
    // rain travels with it.
    made->SetParent(gameObject(), false);
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalScale({2, 2, 2});
    rain = made;
}
