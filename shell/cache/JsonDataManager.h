#pragma once
// The configuration tables, parsed once per scene and kept by name until the scene changes.
// Tables are handed out as shared handles, so one held across a scene change stays valid.
// Objects keep the member order of the file: "the first row in table order" and seeded walks over
// a table's keys depend on it, so a table is never re-sorted by key.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

class JsonDataManager {
public:
    using Json = nlohmann::ordered_json;
    using Table = std::shared_ptr<const Json>;
    inline static const std::string JsonDataPath = "JsonData/";

    // The parsed table, cached unless `dontcache` (a cached table is returned either way).
    // A missing or unreadable table logs "检查配置文件:" + path and gives none; nothing is cached.
    static Table getData(const std::string& filename, bool dontcache = false);
    // The row whose "id" member is the text `id`, or the whole table when `id` is none. A table that is
    // missing or not an object logs "请检查配置1" (on every call until the scene changes) and gives none.
    static Table getDataById(const std::string& filename, const std::optional<std::string>& id);
    // The text of a text resource (a full resource path); none with "检查配置文件:" + path when missing.
    static std::optional<std::string> LoadJsonFromFile(const std::string& jsonName);
    // A JSON text resource by its full path (a section layout, "MapData/<id>"), parsed once and kept
    // beside the tables until the scene changes; none with the same log lines as a table.
    static Table getResource(const std::string& path);
    static void Clear();
    // The file a table name is read from: the name itself, except "RogueLikeCardConf", which is the
    // same card table as "roguelikecardconf" (one file, so checkouts on case-blind disks agree).
    static std::string FileNameOf(const std::string& filename);

    static size_t cachedTableCount();

private:
    struct ById {
        Table table;  // none: the table could not be read as an object
        std::unordered_map<std::string, const Json*> rows;
        bool indexed = false;
    };
    inline static std::map<std::string, Table> JsonDataDictionary;
    inline static std::map<std::string, ById> HashtableDictionary;
    inline static std::map<std::string, Table> ResourceDictionary;
    static Table Parse(const std::string& filename);
    static Table ParseAt(const std::string& path);
};
