#pragma once
// Named read-outs of the running game for the script step `expect-value KEY VALUE`: one registry,
// to which any folder adds its keys beside the feature they read, with one line:
//
//   const bool kKeys = ExpectValues::Register("money", [](std::string& error) -> std::optional<std::string> {
//       if (!Grid::userData) return error = "no game", std::nullopt;
//       return std::to_string(Grid::userData->money);
//   });
//
// A reader returns the value as the script would write it, or none with `error` saying why it
// cannot be read now. Registering a key twice is a programming error: the second one is refused
// with an error line, so a key always means what its first owner wrote.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ExpectValues {
public:
    ExpectValues() = delete;

    using Reader = std::function<std::optional<std::string>(std::string& error)>;

    // False (and an error line) when the key is empty or already taken. Returns a bool so it can
    // initialise a namespace-scope constant, which runs the registration at start-up.
    // `file` is the registering source, filled in at the call (the runner's reference names its folder).
    static bool Register(const std::string& key, Reader reader, const char* file = __builtin_FILE());
    // A family of keys sharing `prefix` ("fog." for "fog.53_55"): the reader gets the rest of the
    // key. `shape` is how the known-keys list shows the family ("fog.ROW_COL"). An exact key wins.
    using FamilyReader = std::function<std::optional<std::string>(const std::string& rest, std::string& error)>;
    static bool RegisterFamily(const std::string& prefix, const std::string& shape, FamilyReader reader,
                               const char* file = __builtin_FILE());
    // The value of `key`; none with `error` set when the key is unknown (naming the known ones) or
    // its reader refused.
    static std::optional<std::string> Read(const std::string& key, std::string& error);
    // Known keys, sorted.
    static std::vector<std::string> Keys();
    struct KeyInfo {
        std::string key;     // a family by its shape, "fog.ROW_COL"
        std::string folder;  // from the source root, e.g. "port/wharf"
    };
    // Every key and family with the folder that registered it, sorted by key.
    static std::vector<KeyInfo> Registered();
};
