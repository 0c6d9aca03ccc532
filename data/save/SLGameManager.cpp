/*
 * Turns the running game into save and summary texts, installs a downloaded save, and keeps the
 * slot summaries and small device records. Outgoing texts are built from the Grid state and the
 * scene hand-over records; incoming ones are parsed by SaveText and reach shared state only after
 * they read whole. The summaries are static members found by index or by name, both through
 * SummaryByName except for the autosave index. Loading takes two steps: ReadUserData makes a
 * detached state, then Load checks its summary and replaces the running one. The settings records
 * go through DataStore.
 */
#include "data/save/SLGameManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/world/MapConf.h"
#include "data/rows/world/PortConf.h"
#include "data/save/DataStore.h"
#include "data/save/SaveJson.h"
#include "data/save/SaveText.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/slots/SlotListHooks.h"
#include "world/CurrentSection.h"
#include "world/Map.h"

namespace {

// The summaries live for the process; tests start from empty slots.
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] {
        SLGameManager::miniSaveData1.reset();
        SLGameManager::miniSaveData2.reset();
        SLGameManager::miniSaveData3.reset();
        SLGameManager::miniSaveData4.reset();
        SLGameManager::miniSaveData5.reset();
        SLGameManager::miniSaveData6.reset();
    });
    return true;
}();

// The fog texts are packed only for the length of one write.
class PackedMist {
public:
    explicit PackedMist(UserData& ud) : ud_(ud) { ud_.SaveMist(); }
    // The destructor clears the texts on each way out of the scope, an exception from the writer
    // included.
    ~PackedMist() { ud_.ResetMistStr(); }
    PackedMist(const PackedMist&) = delete;
    PackedMist& operator=(const PackedMist&) = delete;

private:
    UserData& ud_;
};

// A summary text: "" and JSON null are an empty slot (none, `error` left empty); anything else
// must read whole.
template <class T> std::optional<T> ReadSummary(std::string_view text, std::string& error) {
    // Callers tell an empty slot from a damaged one by `error` alone, so a message left from an
    // earlier call must not survive.
    error.clear();
    // The "null" that GetTryTrainCardMiniDataStr writes for no summary comes back here as an empty
    // slot. The match is exact: " null" with a space goes on to the reader.
    if (text.empty() || text == "null") return std::nullopt;
    return SaveText::ReadRecord<T>(text, error);
}

// The area name of the current section: the loaded one's row, else the row of the section the
// hand-over record names. Empty, with a warning, without a section or its row.
std::string CurrentArea() {
    std::optional<std::string> section = CurrentSection::MapNum();
    if (!section) {
        eng::Log::Warning("SLGameManager::SaveMiniSave: no current section; the summary's area is empty");
        return {};
    }
    // The loaded map may still belong to another section than the current one, so its row is used
    // only when the numbers agree; otherwise the table is asked.
    if (Grid::map && Grid::map->mapNum == *section) return Grid::map->mapConf.randomtypename;
    std::optional<MapConf> row = MapConf::ById(*section);
    if (!row) {
        eng::Log::Warning("SLGameManager::SaveMiniSave: section \"", *section,
                          "\" has no \"map\" row; the summary's area is empty");
        return {};
    }
    return row->randomtypename;
}

// Maps a summary index to its static member: -1 gives miniSaveData5, 0 gives miniSaveData1 by way
// of "miniSlot_1", 3 gives miniSaveData4, and 4 or -2 gives a null pointer. Callers must test the
// pointer before use.
std::optional<MiniSave>* SummaryByIndex(int num) {
    if (num == -1) return &SLGameManager::miniSaveData5;
    if (num < 0 || num >= static_cast<int>(SLGameManager::miniSlotTxt.size())) return nullptr;
    return SLGameManager::SummaryByName(SLGameManager::miniSlotTxt[static_cast<size_t>(num)]);
}

void RedrawSlotLists() {
    // Each redraws only while its panel is open.
    if (SlotListHooks::archivesRefresh) SlotListHooks::archivesRefresh();
    if (SlotListHooks::loadListRefresh) SlotListHooks::loadListRefresh();
}

}  // namespace

// ---- save texts ----

std::optional<std::string> SLGameManager::GetDataStr() {
    if (!Grid::userData) {
        tLog::LogError("SLGameManager::GetDataStr: no game is running; nothing to save", "");
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> text;
    {
        // The inner block ends the packing before the result is looked at; `text` holds its own
        // string by then.
        PackedMist packed(*Grid::userData);
        text = SaveText::WriteUserData(*Grid::userData, error);
    }
    // A non-finite float the writer wrote as 0 is already logged there.
    if (!text) tLog::LogError("SLGameManager::GetDataStr: the save was not written: " + error, "");
    return text;
}

std::shared_ptr<UserData> SLGameManager::ReadUserData(std::string_view text, std::string& error) {
    return SaveText::ReadUserData(text, error);
}

std::optional<MiniSave> SLGameManager::ReadMiniSave(std::string_view text, std::string& error) {
    return ReadSummary<MiniSave>(text, error);
}

std::optional<CardMiniSave> SLGameManager::ReadCardMiniSave(std::string_view text, std::string& error) {
    return ReadSummary<CardMiniSave>(text, error);
}

// The index is unused: the summary describes the running game, whichever slot it is meant for.
std::optional<MiniSave> SLGameManager::SaveMiniSave(int) {
    if (!Grid::userData) {
        tLog::LogError("SLGameManager::SaveMiniSave: no game is running; no summary", "");
        return std::nullopt;
    }
    const UserData& ud = *Grid::userData;
    MiniSave mini;
    mini.time = Timer();
    // Only the date is copied; the other parts of the timer keep their defaults, so they carry
    // nothing about the running game.
    mini.time.year = ud.timer.year;
    mini.time.month = ud.timer.month;
    mini.time.day = ud.timer.day;
    // The count is limited before it is narrowed: -5 becomes 0 and 3000000000 becomes 2147483647,
    // where a bare cast could give a negative number.
    mini.totalFightNum = static_cast<int32_t>(
        std::clamp<int64_t>(ud.team.totalFightNum, 0, std::numeric_limits<int32_t>::max()));
    // Port, section, position and heading come from the scene hand-over records, not from the
    // player state, so these must be current when the summary is taken.
    mini.port = PortSceneInitData::portTypeId;
    mini.area = CurrentArea();
    mini.mapNum = ExploreSceneInitData::mapNum;
    mini.player_x = ExploreSceneInitData::player_x;
    mini.player_y = ExploreSceneInitData::player_y;
    mini.forward = ExploreSceneInitData::forward;
    return mini;
}

std::optional<std::string> SLGameManager::GetTryTrainCardDataStr() {
    if (!Grid::tryTrainbag) {
        tLog::LogError("SLGameManager::GetTryTrainCardDataStr: no card trial state; nothing to save", "");
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> text = SaveText::WriteTryTrainbag(*Grid::tryTrainbag, error);
    // There are three outcomes: no text with a reason, a text with a remark in `error`, and a text
    // without one. The remark is logged, but its text is still returned.
    if (!text) tLog::LogError("SLGameManager::GetTryTrainCardDataStr: the trial state was not written: " + error, "");
    else if (!error.empty()) tLog::LogError("SLGameManager::GetTryTrainCardDataStr: " + error, "");
    return text;
}

std::optional<std::string> SLGameManager::GetTryTrainCardMiniDataStr(const CardMiniSave* cardMiniSave) {
    if (!cardMiniSave && miniSaveData6) cardMiniSave = &*miniSaveData6;
    // "null" is a valid text for an empty slot, while none means that writing failed, so callers
    // must keep the two apart.
    if (!cardMiniSave) return "null";
    std::string error;
    std::optional<std::string> text = SaveText::WriteRecord(*cardMiniSave, error);
    if (!text) tLog::LogError("SLGameManager::GetTryTrainCardMiniDataStr: the summary was not written: " + error, "");
    return text;
}

// ---- summaries in memory ----

bool SLGameManager::RefreshMiniData(const nlohmann::json& minis) {
    // Everything is read into locals first, so a failure at "mini6" leaves the five summaries
    // already read unstored and the members as they were.
    std::array<std::optional<MiniSave>, 5> main;
    std::optional<CardMiniSave> card;
    auto fail = [](const std::string& what) {
        tLog::LogError("SLGameManager::RefreshMiniData: " + what + "; no summary stored", "");
        return false;
    };
    if (!minis.is_object()) return fail("\"minis\" is not an object");
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "mini" + std::to_string(i);
        auto it = minis.find(name);
        // An empty slot must still be present as a text: "" and "null" pass, but an absent name or
        // a JSON null fails the whole set.
        if (it == minis.end() || !it->is_string()) return fail("minis." + name + ": missing or not a text");
        const std::string& text = it->get_ref<const std::string&>();
        std::string error;
        // "mini1" to "mini5" fill main[0] to main[4]; "mini6" has the card trial's own type and
        // needs a different reader.
        if (i <= 5) main[static_cast<size_t>(i - 1)] = ReadSummary<MiniSave>(text, error);
        else card = ReadSummary<CardMiniSave>(text, error);
        // The error decides, not the missing value, because an empty slot also reads as none.
        if (!error.empty()) return fail("minis." + name + ": " + error);
    }
    miniSaveData1 = std::move(main[0]);
    miniSaveData2 = std::move(main[1]);
    miniSaveData3 = std::move(main[2]);
    miniSaveData4 = std::move(main[3]);
    miniSaveData5 = std::move(main[4]);
    miniSaveData6 = std::move(card);
    return true;
}

std::optional<MiniSave> SLGameManager::LoadMiniSave(int num) {
    std::optional<MiniSave>* slot = SummaryByIndex(num);
    // The caller gets a copy, so changing it does not alter the stored summary.
    return slot ? *slot : std::nullopt;
}

std::optional<MiniSave>* SLGameManager::SummaryByName(const std::string& miniSaveName) {
    if (miniSaveName == autoMiniTxt) return &miniSaveData5;
    // The order must match miniSlotTxt, since the position of the name found there picks the
    // pointer here.
    std::array<std::optional<MiniSave>*, 4> manual{&miniSaveData1, &miniSaveData2, &miniSaveData3, &miniSaveData4};
    for (size_t i = 0; i < miniSlotTxt.size(); ++i)
        if (miniSaveName == miniSlotTxt[i]) return manual[i];
    return nullptr;
}

bool SLGameManager::SaveMiniSaveToM(std::string_view miniSaveDataStr, const std::string& miniSaveName) {
    bool stored = false;
    std::string error;
    std::optional<MiniSave> mini = ReadMiniSave(miniSaveDataStr, error);
    if (!mini && !error.empty()) {
        // Only an unreadable text is logged; an empty one or an unknown name ends in false without
        // a line.
        tLog::LogError("SLGameManager::SaveMiniSaveToM: summary for " + miniSaveName + " does not read: " + error, "");
    } else if (std::optional<MiniSave>* slot = SummaryByName(miniSaveName); slot && mini) {
        *slot = std::move(mini);
        stored = true;
    }
    // The lists are redrawn even when nothing was stored.
    RedrawSlotLists();
    return stored;
}

// True means empty, so a caller looking for a filled slot has to negate it.
bool SLGameManager::CheckData(int num) {
    std::optional<MiniSave>* slot = SummaryByIndex(num);
    return !slot || !slot->has_value();
}

// Passing none empties the slot. Unlike SaveMiniSaveToM this does not redraw the lists, so a
// caller with an open panel has to see to that.
void SLGameManager::RefreshOneMini(int slot, const std::optional<MiniSave>& mini) {
    std::array<std::optional<MiniSave>*, 5> slots{&miniSaveData1, &miniSaveData2, &miniSaveData3, &miniSaveData4,
                                                  &miniSaveData5};
    if (slot < 1 || slot > 5) return;
    *slots[static_cast<size_t>(slot - 1)] = mini;
}

// ---- installing a save ----

bool SLGameManager::Load(std::shared_ptr<UserData> ud, const std::optional<MiniSave>& minidata) {
    auto refuse = [](const std::string& why) {
        tLog::LogError("SLGameManager::Load: " + why + "; the running game is unchanged", "");
        return false;
    };
    if (!ud) {
        tLog::LogError("读取存档时读到空.读取的文件名为:", "");
        return false;
    }
    if (!minidata) return refuse("the save came without its summary");
    // The presence test must come first, as the second operand dereferences the port. An absent
    // port appears as "null" in the message.
    if (!minidata->port || !rows::TableHas(PortConf::kTable, *minidata->port))
        return refuse("the summary's port \"" + rows::CutCell(minidata->port.value_or("null")) +
                      "\" is not a \"port\" row");
    if (!minidata->mapNum || !rows::TableHas(MapConf::kTable, *minidata->mapNum))
        return refuse("the summary's section \"" + rows::CutCell(minidata->mapNum.value_or("null")) +
                      "\" is not a \"map\" row");

    // Nothing below refuses: the state is installed whole. The reader has already expanded it.
    Grid::userData = std::move(ud);
    // From here on `ud` is empty because it was moved from; later steps have to use
    // Grid::userData.
    ExploreSceneInitData::Refresh(&*minidata);
    BattleSceneInitData::Refresh();
    Map::ResetMoveObjects();
    PortSceneInitData::portTypeId = minidata->port;
    // The summary names a port but no place within it, so each load starts at the main location.
    // Both port fields are set before Refresh runs.
    PortSceneInitData::portLocationType = PortBuildId::main;
    PortSceneInitData::Refresh();
    return true;
}

// ---- settings records ----

std::optional<SetSave> SLGameManager::LoadSetSave() {
    // Loading and saving have to use the same flag: a record written enciphered does not parse as
    // plain text, and a plain one does not decipher.
    return DataStore::Load<SetSave>(SetSaveName, Global::EncyptUserData);
}

SetSave SLGameManager::SaveSetSave() {
    SetSave save;
    // The record keeps the opposite sense of the running flag: offMusic false is stored as musicOn
    // true.
    save.musicOn = !Grid::offMusic;
    DataStore::Save(save, SetSaveName, Global::EncyptUserData);
    // The record is returned whether or not the file was written, so it shows the values taken
    // from the running game and is no proof of storage.
    return save;
}

std::optional<BattleSave> SLGameManager::LoadBattleSave() {
    return DataStore::Load<BattleSave>(BattleSaveName, Global::EncyptUserData);
}

BattleSave SLGameManager::SaveBattleSave() {
    BattleSave save;
    save.speedup = Grid::battlespeedup;
    DataStore::Save(save, BattleSaveName, Global::EncyptUserData);
    return save;
}

std::optional<RefreshTokenSave> SLGameManager::LoadRefreshTokenSave() {
    return DataStore::Load<RefreshTokenSave>(RefreshTokenSaveName, Global::EncyptUserData);
}

// The new token replaces the whole earlier record; no history of tokens is kept.
RefreshTokenSave SLGameManager::SaveRefreshTokenSave(const std::string& wxToken) {
    RefreshTokenSave save;
    save.refresh_token = wxToken;
    DataStore::Save(save, RefreshTokenSaveName, Global::EncyptUserData);
    return save;
}
