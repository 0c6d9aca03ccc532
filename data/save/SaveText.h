#pragma once
// The save texts: the player state (slots "1" to "5"), the card trial's state (slot "6") and the
// slot summaries. Writing goes through the one object serialiser (SaveJson.h); the two full saves
// end with an integer "saveFormat" so a later build can bring an old text up to date, and refuse
// one written by a newer build. Reading is all or nothing: a text that is too long, not JSON, of
// the wrong shape, holding an impossible date or naming a row our tables lack gives none and one
// error line "member.path: reason", and nothing the caller holds is touched.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/MiniSave.h"
#include "data/save/SaveJson.h"

class UserData;
class TryTrainbag;

namespace SaveText {

// The format the writer stamps. A text without the member is format 1.
inline constexpr int32_t kSaveFormat = 2;
inline constexpr const char* kFormatMember = "saveFormat";

// Size caps: the server's own settings, so the game never writes what the server would refuse.
// Full saves "server.maxSaveBytes", summaries "server.maxMiniBytes".
size_t MaxSaveBytes();
size_t MaxMiniBytes();

// The full save text of a player state, as it stands (the caller packs the fog first). None, with
// `error`, when the text would pass the size cap; a non-finite float is written as 0 and named in
// `error` (and logged) while the text is still given.
std::optional<std::string> WriteUserData(const UserData& ud, std::string& error);
// A new player state from a save text, checked and then expanded (UserData::Expand has run: do
// not run it again). None with `error` for a text it refuses. Counts past their limits (money
// below 0, honours, materials) are clamped with a warning line, not refused. Expand looks crew
// up through Grid::userData, so the new state stands there while it runs; on return Grid::userData
// is what it was.
std::shared_ptr<UserData> ReadUserData(std::string_view text, std::string& error);

// The card trial's state; "" and JSON null are refused like any other text that is no object.
std::optional<std::string> WriteTryTrainbag(const TryTrainbag& bag, std::string& error);
std::shared_ptr<TryTrainbag> ReadTryTrainbag(std::string_view text, std::string& error);

// Summaries and other small records (MiniSave, CardMiniSave, ...): no format member, the summary
// cap. A MiniSave's calendar is checked like the player's.
template <class T> std::optional<std::string> WriteRecord(const T& record, std::string& error);
template <class T> std::optional<T> ReadRecord(std::string_view text, std::string& error);

// ---- below: the parts the record templates share ----
// Cap, JSON and object checks; the parsed object, or none with `error`.
std::optional<SaveJson::Json> ParseObject(std::string_view text, size_t cap, std::string& error);
bool CheckCap(const std::string& text, size_t cap, std::string& error);
// Checks of a read record beyond the shape of its members.
inline bool CheckReadRecord(const auto&, std::string&) { return true; }
bool CheckReadRecord(const MiniSave& record, std::string& error);

template <class T> std::optional<std::string> WriteRecord(const T& record, std::string& error) {
    error.clear();
    std::string text = SaveJson::ToText(record, error);
    if (!CheckCap(text, MaxMiniBytes(), error)) return std::nullopt;
    return text;
}

template <class T> std::optional<T> ReadRecord(std::string_view text, std::string& error) {
    error.clear();
    std::optional<SaveJson::Json> j = ParseObject(text, MaxMiniBytes(), error);
    if (!j) return std::nullopt;
    T out{};
    if (!SaveJson::FromJson(*j, out, error) || !CheckReadRecord(out, error)) return std::nullopt;
    return out;
}

}  // namespace SaveText
