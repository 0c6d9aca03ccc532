/*
 * Answers the script step expect-value from two process-wide maps, one of exact keys and one of
 * key prefixes. Registration adds a reader under its key or prefix and refuses a duplicate. Read
 * tries the exact key first, then the prefixes, and puts the key in front of the reader's reason
 * when there is no value.
 */
#include "shell/script/ExpectValues.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

namespace {

struct Key {
    ExpectValues::Reader reader;
    std::string folder;
};
// A function-local static is built on first use, so a registration made during another source
// file's static initialisation finds the map ready, whatever order the files are initialised in.
std::map<std::string, Key>& Readers() {
    static std::map<std::string, Key> readers;
    return readers;
}

struct Family {
    std::string shape;
    ExpectValues::FamilyReader reader;
    std::string folder;
};
std::map<std::string, Family>& Families() {
    static std::map<std::string, Family> families;
    return families;
}

std::string KnownKeys() {
    std::string all;
    for (const std::string& k : ExpectValues::Keys()) all += (all.empty() ? "" : ", ") + k;
    return all;
}

const bool kRegistered = [] {
    using eng::testing::ScriptRunner;
    ScriptRunner::RegisterCommand(
        "expect-value", "expect-value KEY VALUE   (a named read-out of the game; an unknown KEY lists the known ones)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.size() != 2) return e = "needs KEY VALUE (known keys: " + KnownKeys() + ")", false;
            std::optional<std::string> value = ExpectValues::Read(c.args[0], e);
            if (!value) return false;
            // The comparison is on exact text: a reader's "100" does not match "100.0" or "0100"
            // in the script.
            if (*value == c.args[1]) return true;
            e = c.args[0] + " is \"" + *value + "\"";
            return false;
        });
    return true;
}();

}  // namespace

bool ExpectValues::Register(const std::string& key, Reader reader, const char* file) {
    if (key.empty() || !reader) {
        eng::Log::Error("ExpectValues: an empty key or reader is not registered");
        return false;
    }
    // An existing entry is not overwritten by emplace: the first reader stays and the returned
    // flag is false.
    if (!Readers().emplace(key, Key{std::move(reader), eng::testing::SourceFolder(file ? file : "")}).second) {
        eng::Log::Error("ExpectValues: the key \"", key, "\" is registered twice; the second is ignored");
        return false;
    }
    return true;
}

bool ExpectValues::RegisterFamily(const std::string& prefix, const std::string& shape, FamilyReader reader,
                                  const char* file) {
    if (prefix.empty() || !reader) {
        eng::Log::Error("ExpectValues: an empty key family or reader is not registered");
        return false;
    }
    // Only identical prefixes collide here; "fog." and "fog.a." can both be registered.
    if (!Families().emplace(prefix, Family{shape, std::move(reader), eng::testing::SourceFolder(file ? file : "")})
             .second) {
        eng::Log::Error("ExpectValues: the key family \"", prefix, "\" is registered twice; the second is ignored");
        return false;
    }
    return true;
}

std::optional<std::string> ExpectValues::Read(const std::string& key, std::string& error) {
    auto it = Readers().find(key);
    if (it == Readers().end()) {
        // The map is sorted, so when two prefixes fit, the shorter comes first and takes the key:
        // with "fog." and "fog.a." registered, "fog.a.1" goes to "fog." with the rest "a.1". If
        // that reader refuses, no other family is tried.
        for (auto& [prefix, family] : Families()) {
            // A key equal to the prefix leaves nothing for the reader and does not match: "fog."
            // is passed over, while "fog.53_55" hands on "53_55".
            if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
            std::string why;
            std::optional<std::string> value = family.reader(key.substr(prefix.size()), why);
            if (!value) error = key + " cannot be read: " + (why.empty() ? "no value" : why);
            return value;
        }
        error = "unknown key \"" + key + "\"; known keys: " + KnownKeys();
        return std::nullopt;
    }
    // The reader writes into a local string, so text it leaves there while still returning a value
    // does not reach the caller's error.
    std::string why;
    std::optional<std::string> value = it->second.reader(why);
    if (!value) error = key + " cannot be read: " + (why.empty() ? "no value" : why);
    return value;
}

std::vector<std::string> ExpectValues::Keys() {
    std::vector<std::string> keys;
    for (auto& [k, r] : Readers()) keys.push_back(k);
    for (auto& [prefix, family] : Families()) keys.push_back(family.shape);
    // Families are appended after the exact keys and listed by shape, not by the prefix that
    // orders their map, so the joined list needs its own sort.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<ExpectValues::KeyInfo> ExpectValues::Registered() {
    std::vector<KeyInfo> all;
    for (auto& [k, r] : Readers()) all.push_back({k, r.folder});
    for (auto& [prefix, family] : Families()) all.push_back({family.shape, family.folder});
    std::sort(all.begin(), all.end(), [](const KeyInfo& a, const KeyInfo& b) { return a.key < b.key; });
    return all;
}
