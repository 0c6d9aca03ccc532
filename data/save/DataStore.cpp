/*
 * Stores named texts as local files and enciphers or deciphers text with one of two keys taken
 * from the settings. The header's Save and Load convert between objects and JSON and hand the text
 * to WriteRecord and ReadRecord, which check the name, cipher if asked and touch the file. The key
 * is looked up afresh on each cipher call, so the settings must be loaded first. Hooks registered
 * during static initialisation supply default keys before that load and look for orphaned records
 * after it; g_recordsHeld carries the outcome of that check to WriteRecord.
 */
#include "data/save/DataStore.h"

#include <algorithm>
#include <array>

#include "common/Cipher.h"
#include "data/save/DataEncrypt.h"
#include "engine/core/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"

namespace {

// A missing key is made once and written into tidemark.json with the other defaults, so it stays
// the same from then on. Added before every settings load (the harness loads them after a reset).
const bool kKeyDefaultsHooked = [] {
    eng::Engine::AddResetHook([] {
        std::string data = tidemark::GenerateKey();
        std::string net = tidemark::GenerateKey();
        // The defaults go in as a pair or not at all, so one failed draw leaves both settings
        // without a default.
        if (data.empty() || net.empty()) {
            tLog::LogError("DataStore: the system's random source failed; no key was generated", "");
            return;
        }
        eng::Settings::AddDefaults({{DataStore::kDataKeySetting, data}, {DataStore::kNetKeySetting, net}});
    });
    eng::Settings::KeepThroughDamage(DataStore::kDataKeySetting);
    eng::Settings::KeepThroughDamage(DataStore::kNetKeySetting);
    // This has to wait for the load: only then is it known whether the data key came from the file
    // or from the default above.
    eng::Settings::AddInitHook([] { DataStore::SetAsideRecordsOfALostKey(); });
    return true;
}();

// Set while records of a lost data key could not be moved aside: writing one would overwrite it.
bool g_recordsHeld = false;

std::optional<tidemark::AesEcb> KeyFrom(const char* setting) {
    const nlohmann::json* v = eng::Settings::Find(setting);
    if (!v) {
        tLog::LogError(std::string("DataStore: the setting ") + setting + " is missing; nothing is ciphered", "");
        return std::nullopt;
    }
    std::optional<tidemark::AesEcb> key;
    // The type test comes first because get_ref throws when the JSON value is not a string. A
    // number or object leaves `key` empty and gets the same error line as a string of the wrong
    // length.
    if (v->is_string()) key = DataEncrypt::GetAlgorithm(v->get_ref<const std::string&>());
    if (!key)
        tLog::LogError(std::string("DataStore: the setting ") + setting +
                           " must be 16 visible ASCII characters; nothing is ciphered with it",
                       "");
    return key;
}

std::optional<std::string> EncryptWith(const char* setting, std::string_view text) {
    auto key = KeyFrom(setting);
    if (!key) return std::nullopt;
    return key->Encrypt(text);
}

std::optional<std::string> DecryptWith(const char* setting, std::string_view text) {
    auto key = KeyFrom(setting);
    if (!key) return std::nullopt;
    return key->Decrypt(text);
}

// The name becomes part of a file path, so separators and dots must not pass: "slot_1" is
// accepted, "../x" fails at its first character. The ranges are spelled out so that the locale has
// no say.
bool PlainName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

std::string DataStore::path0() { return eng::Files::Join(eng::Application::persistentDataPath(), "UserData"); }

std::string DataStore::path1() { return eng::Files::Join(eng::Application::dataPath(), "Resources/UserData"); }

std::string DataStore::GetPath(const std::string& name) {
    if (!PlainName(name)) {
        tLog::LogError("DataStore: \"" + name.substr(0, 64) + "\" is not a record name", "");
        return {};
    }
    // pathY brings its own leading slash, so "SetSave" ends up as UserData/Y1001/SetSave.data
    // below the persistent data folder.
    return path0() + pathY + "/" + name + ".data";
}

void DataStore::SetAsideRecordsOfALostKey() {
    // Settings can be loaded more than once in a process, so an earlier failure must not keep
    // blocking writes.
    g_recordsHeld = false;
    if (eng::Settings::ReadFromFile(kDataKeySetting)) return;
    const std::string folder = path0() + pathY;
    size_t records = 0;
    // The size test keeps compare's start position in range and skips a file named just ".data".
    // For "SetSave.data", 12 characters, the comparison starts at 7.
    for (const std::string& entry : eng::Files::ListDir(folder))
        if (entry.size() > 5 && entry.compare(entry.size() - 5, 5, ".data") == 0) ++records;
    // This is the normal first start: the key is new, but nothing was written with an older one.
    if (records == 0) return;
    // The key they were written with is gone (tidemark.json was damaged beyond it, or lost), so
    // they cannot be read; moved whole, unread, beside tidemark.json and its .bad copy, so a
    // person who finds the old key can still read them and no new record is written over one.
    const std::string what = "DataStore: the data key is not in tidemark.json any more (damaged or lost) and " +
                             std::to_string(records) + (records == 1 ? " record" : " records") +
                             " written with the old one cannot be read; ";
    std::string error;
    // Adding 1 skips the slash of pathY and leaves "Y1001", so the target is one level above
    // UserData.
    const std::string beside = eng::Files::Join(eng::Application::persistentDataPath(), pathY + 1);
    if (std::optional<std::string> aside = eng::Files::MoveAside(folder, &error, beside)) {
        tLog::LogError(what + "moved them aside, unread, to " + *aside, "");
        return;
    }
    g_recordsHeld = true;
    tLog::LogError(what + "they could not be moved aside (" + error + "), so no record is written this run", "");
}

bool DataStore::WriteRecord(const std::string& name, const std::string& json, bool isEncrypt) {
    std::string path = GetPath(name);
    if (path.empty()) return false;
    // Plain records are refused as well, since they share the folder and could replace an old
    // record of the same name.
    if (g_recordsHeld) {
        tLog::LogError("DataStore: record " + name +
                           " was not written: the records of the lost data key could not be moved aside, and "
                           "this one would be written over unread",
                       "");
        return false;
    }
    std::string text = json;
    if (isEncrypt) {
        std::optional<std::string> enc = EncryptData(json);
        // A failed encipherment becomes an empty text, so the test below stops it together with an
        // empty serialisation. The plain text is never written in its place.
        text = enc ? *enc : std::string();
    }
    if (text.empty()) return false;
    std::string error;
    // The folder is made on each write because it is absent on first use and after the records
    // were moved aside. If that fails, the write is not tried and `error` holds the folder's
    // reason.
    if (!eng::Files::MakeDirs(path0() + pathY, &error) || !eng::Files::WriteFileAtomic(path, text, &error)) {
        tLog::LogError("DataStore: record " + name + " was not written: " + error, "");
        return false;
    }
    return true;
}

// Gives none for a bad name, a missing file, a failed read, an empty file or a failed
// decipherment. A missing or empty file is an ordinary state and is not logged.
std::optional<std::string> DataStore::ReadRecord(const std::string& name, bool isEncrypt) {
    std::string path = GetPath(name);
    if (path.empty() || !eng::Files::Exists(path)) return std::nullopt;
    std::string text, error;
    if (!eng::Files::ReadFile(path, text, &error)) {
        tLog::LogError("DataStore: record " + name + " cannot be read: " + error, "");
        return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    if (!isEncrypt) return text;
    std::optional<std::string> plain = DecryptData(text);
    // The empty second argument stands for having no plain text to show, so the report consists of
    // the name, path and reason only.
    if (!plain) ReportUnreadable(name, std::string(), "it does not decipher with the data key");
    return plain;
}

void DataStore::ReportUnreadable(const std::string& name, const std::string& text, const std::string& error) {
    static const std::array<std::string, 4> kSlotNames{"slot_auto", "slot_1", "slot_2", "slot_3"};
    if (!text.empty() && std::find(kSlotNames.begin(), kSlotNames.end(), name) != kSlotNames.end())
        tLog::LogError("读取userdata时读取到空,这时的存档字符串被记录为:" + text, "");
    tLog::LogError("DataStore: record " + name + " (" + GetPath(name) + ") is unreadable and counts as none: " + error,
                   "");
}

bool DataStore::Check(const std::string& name, bool) {
    std::string path = GetPath(name);
    return !path.empty() && eng::Files::Exists(path);
}

// Deleting a record that does not exist is no error; only a file that is there and stays is
// logged.
void DataStore::DeleteData(const std::string& name) {
    std::string path = GetPath(name);
    if (!path.empty() && eng::Files::Exists(path) && !eng::Files::Remove(path))
        tLog::LogError("DataStore: record " + name + " could not be deleted", "");
}

bool DataStore::WriteStr(const std::string& name, const std::string& content) { return WriteRecord(name, content, true); }

std::optional<std::string> DataStore::LoadStr(const std::string& name) { return ReadRecord(name, true); }

std::optional<std::string> DataStore::EncryptData(std::string_view dataToEncrypt) {
    return EncryptWith(kDataKeySetting, dataToEncrypt);
}

std::optional<std::string> DataStore::DecryptData(std::string_view dataToDecrypt) {
    tLog::Log("*******", "", 1);
    return DecryptWith(kDataKeySetting, dataToDecrypt);
}

std::optional<std::string> DataStore::NetEncryptData(std::string_view dataToEncrypt) {
    return EncryptWith(kNetKeySetting, dataToEncrypt);
}

std::optional<std::string> DataStore::NetDecryptData(std::string_view dataToDecrypt) {
    return DecryptWith(kNetKeySetting, dataToDecrypt);
}

std::optional<tidemark::AesEcb> DataStore::DataKey() { return KeyFrom(kDataKeySetting); }

std::optional<tidemark::AesEcb> DataStore::NetKey() { return KeyFrom(kNetKeySetting); }

// Stricter than a plain parse: a bare 5 or "a" is valid JSON but gives false here, while " [1] "
// is trimmed to "[1]" and passes. The trim also removes form feeds and vertical tabs, which the
// parser itself would reject.
bool DataStore::IsValidJson(std::string_view stringValue) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!stringValue.empty() && isSpace(stringValue.front())) stringValue.remove_prefix(1);
    while (!stringValue.empty() && isSpace(stringValue.back())) stringValue.remove_suffix(1);
    // Two characters are the shortest possible match, "{}" or "[]"; the test also keeps front()
    // and back() off an empty view.
    if (stringValue.size() < 2) return false;
    char first = stringValue.front(), last = stringValue.back();
    if (!((first == '{' && last == '}') || (first == '[' && last == ']'))) return false;
    // accept checks the syntax without building a document and reports bad input as false instead
    // of throwing.
    return nlohmann::json::accept(stringValue.begin(), stringValue.end());
}
