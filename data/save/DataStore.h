#pragma once
// Small records in local files, and the game's two cipher pairs: the data key for those files and
// stored texts, the network key for server messages. Both keys are settings (tidemark.json);
// a missing one is generated on first start, a malformed one is reported by its setting's name and
// nothing is ciphered with it. A damaged tidemark.json keeps both keys where its text still holds
// them; records of a data key that is lost anyway are moved aside, never written over. Key values
// are never logged.
//
// A record named N lives in <persistent data>/UserData/Y1001/N.data as one Base64 line with no
// line end, written atomically: a crash mid-write leaves the old file.
#include <optional>
#include <string>
#include <string_view>

#include "common/Cipher.h"
#include "data/save/SaveJson.h"
#include "shell/log/tLog.h"

class DataStore {
public:
    DataStore() = delete;

    static constexpr const char* kDataKeySetting = "dataEncryptKey";
    static constexpr const char* kNetKeySetting = "netEncryptKey";

    // Every device keeps its records below the persistent data folder: the application's own data
    // folder is the read-only assets here.
    static std::string path0();
    static std::string path1();
    static constexpr const char* pathY = "/Y1001";

    // Empty for a name that is not a plain record name ([A-Za-z0-9_], 1 to 64 characters).
    static std::string GetPath(const std::string& name);

    // Serialises `data` and writes it, enciphered with the data key when `isEncrypt`. An empty
    // result writes nothing and leaves an older file as it was. False when nothing was written.
    template <class T> static bool Save(const T& data, const std::string& name, bool isEncrypt) {
        return WriteRecord(name, SaveJson::ToText(data), isEncrypt);
    }
    // None for a missing or empty file; an unreadable one is also none and is logged by name (the
    // file stays until the next Save replaces it).
    template <class T> static std::optional<T> Load(const std::string& name, bool isEncrypt) {
        std::optional<std::string> text = ReadRecord(name, isEncrypt);
        if (!text) return std::nullopt;
        std::string error;
        std::optional<T> out = SaveJson::FromText<T>(*text, error);
        if (!out) ReportUnreadable(name, *text, error);
        return out;
    }
    // Whether the file exists; `isEncrypt` plays no part.
    static bool Check(const std::string& name, bool isEncrypt);
    static void DeleteData(const std::string& name);

    // Always enciphered with the data key.
    static bool WriteStr(const std::string& name, const std::string& content);
    static std::optional<std::string> LoadStr(const std::string& name);
    template <class T> static std::optional<T> LoadStrFromServer(const std::string& stringEncrypt, bool isEncrypt) {
        std::optional<std::string> text = isEncrypt ? DecryptData(stringEncrypt) : std::optional<std::string>(stringEncrypt);
        if (!text) return std::nullopt;
        std::string error;
        std::optional<T> out = SaveJson::FromText<T>(*text, error);
        if (!out) tLog::LogError("DataStore: a stored text does not read: " + error, "");
        return out;
    }

    // None when the key setting is malformed or the text does not decipher.
    static std::optional<std::string> EncryptData(std::string_view dataToEncrypt);
    static std::optional<std::string> DecryptData(std::string_view dataToDecrypt);
    static std::optional<std::string> NetEncryptData(std::string_view dataToEncrypt);
    static std::optional<std::string> NetDecryptData(std::string_view dataToDecrypt);

    // The cipher objects of the two keys; none (and an error line naming the setting) when a key
    // is missing or malformed.
    static std::optional<tidemark::AesEcb> DataKey();
    static std::optional<tidemark::AesEcb> NetKey();

    // Runs after every settings load: when the data key did not come from tidemark.json (a new
    // one was made) while records of the old one are there, they are moved aside, unread, beside
    // tidemark.json (Y1001.bad), with one line; if that fails, no record is written this run.
    static void SetAsideRecordsOfALostKey();

    // Trimmed text that starts and ends with {} or [] and parses.
    static bool IsValidJson(std::string_view stringValue);

private:
    static bool WriteRecord(const std::string& name, const std::string& text, bool isEncrypt);
    static std::optional<std::string> ReadRecord(const std::string& name, bool isEncrypt);
    static void ReportUnreadable(const std::string& name, const std::string& text, const std::string& error);
};
