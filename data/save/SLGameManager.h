#pragma once
// Save texts and slot summaries: turns the running game into the texts the server keeps in its six
// slots, installs a downloaded save, keeps the six summaries in memory for the life of the
// process, and reads and writes the small settings records on the device.
//
// Slot numbers come in three forms, each kept by its users: the server's slot text "1" to "6";
// the summary index 0 to 3 for slots "1" to "4" and -1 for the autosave "5" (LoadMiniSave,
// SaveMiniSave, CheckData); and the slot number 1 to 5 (RefreshOneMini).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "data/save/BattleSave.h"
#include "data/save/CardMiniSave.h"
#include "data/save/MiniSave.h"
#include "data/save/RefreshTokenSave.h"
#include "data/save/SetSave.h"

class UserData;

class SLGameManager {
public:
    SLGameManager() = delete;

    inline static const std::string autoTxt = "slot_auto";
    inline static const std::string autoMiniTxt = "slotmini_auto";
    inline static const std::array<std::string, 4> slotTxt{"slot_1", "slot_2", "slot_3", "slot_4"};
    inline static const std::array<std::string, 4> miniSlotTxt{"miniSlot_1", "miniSlot_2", "miniSlot_3", "miniSlot_4"};

    // The summaries of slots "1" to "5" and of the card trial's "6"; none for an empty slot.
    inline static std::optional<MiniSave> miniSaveData1;
    inline static std::optional<MiniSave> miniSaveData2;
    inline static std::optional<MiniSave> miniSaveData3;
    inline static std::optional<MiniSave> miniSaveData4;
    inline static std::optional<MiniSave> miniSaveData5;
    inline static std::optional<CardMiniSave> miniSaveData6;

    inline static const std::string SetSaveName = "SetSave";
    inline static const std::string BattleSaveName = "BattleSave";
    inline static const std::string RefreshTokenSaveName = "RefreshToken";
    inline static const std::string RoguelikeCardSaveName = "RoguelikeCardSaveName";

    // ---- save texts ----
    // The full save text of the running game, fog packed into it. The running state keeps its fog
    // as grids only, whatever happens. None, after an error line, when there is no game or the
    // text cannot be written: nothing is uploaded then.
    static std::optional<std::string> GetDataStr();
    // A downloaded save text as a player state, checked and expanded, or none with `error` (one
    // line: member path and reason). Nothing running is touched.
    static std::shared_ptr<UserData> ReadUserData(std::string_view text, std::string& error);
    // A summary text as a record, or none with `error`. An empty text and JSON null read as none
    // with `error` left empty: an empty slot, not a damaged one.
    static std::optional<MiniSave> ReadMiniSave(std::string_view text, std::string& error);
    static std::optional<CardMiniSave> ReadCardMiniSave(std::string_view text, std::string& error);

    // A new summary of the running game for summary index `num`. Nothing in memory changes: the
    // slot's summary is replaced only by the server's reply (SaveMiniSaveToM). None, after an
    // error line, without a running game.
    static std::optional<MiniSave> SaveMiniSave(int num);
    // The card trial's state as text; none (never "null") without a trial state.
    static std::optional<std::string> GetTryTrainCardDataStr();
    // The text of `cardMiniSave`, or of miniSaveData6 when it is none ("null" when both are).
    static std::optional<std::string> GetTryTrainCardMiniDataStr(const CardMiniSave* cardMiniSave);

    // ---- summaries in memory ----
    // Sets all six from the "Login" reply's "minis" ("mini1" to "mini6", texts; "" is an empty
    // slot). All six are read before any is stored: one that does not read stores none, and the
    // error line names it. False then.
    static bool RefreshMiniData(const nlohmann::json& minis);
    // Index 0 to 3 gives slots "1" to "4", -1 the autosave; any other index none.
    static std::optional<MiniSave> LoadMiniSave(int num);
    // Stores a summary text the server returned under its name ("miniSlot_1" to "miniSlot_4",
    // "slotmini_auto"), then redraws the open slot lists. A text that reads as nothing or a name
    // of no slot stores nothing; an unreadable text stores nothing and is logged. False when
    // nothing was stored.
    static bool SaveMiniSaveToM(std::string_view miniSaveDataStr, const std::string& miniSaveName);
    // Whether the summary of index `num` is empty; true for an index of no slot.
    static bool CheckData(int num);
    // Slot 1 to 4 and 5 (the autosave) take `mini`; any other number is ignored.
    static void RefreshOneMini(int slot, const std::optional<MiniSave>& mini);

    // ---- installing a save ----
    // Makes a downloaded player state (from ReadUserData, so already expanded) the running one,
    // with the summary's port and sea position.
    // Everything is checked first: no state, no summary, or a summary whose port or section the
    // tables lack refuses the load with an error line, and the running game and the hand-over
    // records stay exactly as they were.
    static bool Load(std::shared_ptr<UserData> ud, const std::optional<MiniSave>& minidata);

    // ---- settings records on the device ----
    // None when the file is missing or unreadable (logged); the caller keeps its defaults.
    static std::optional<SetSave> LoadSetSave();
    // Stores music on = not Grid.offMusic.
    static SetSave SaveSetSave();
    static std::optional<BattleSave> LoadBattleSave();
    // Stores speedup = Grid.battlespeedup.
    static BattleSave SaveBattleSave();
    static std::optional<RefreshTokenSave> LoadRefreshTokenSave();
    static RefreshTokenSave SaveRefreshTokenSave(const std::string& wxToken);

    // The summary behind a summary name; none for a name of no slot.
    static std::optional<MiniSave>* SummaryByName(const std::string& miniSaveName);
};
