/*
 * Runs the settings store against real files in a temporary folder and compares what it holds in
 * memory with what it leaves on disk. Defaults are registered first, Init then merges them with
 * tidemark.json, and the typed getters read the result by dotted key. The store is static, so the
 * fixture resets it around each test, and a test that plays a restart resets it again before a
 * second Init. Problems are checked through captured log text, since a broken file or a wrong type
 * must end in defaults or fallbacks and not in a failed start.
 */
#include "engine/platform/Settings.h"

#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "tests/engine/TempDir.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

using nlohmann::json;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tmp.path;
        // With an empty folder name the path below would point to the root of the file system.
        ASSERT_FALSE(dir.empty());
        file = dir + "/tidemark.json";
        Settings::ResetForTest();
    }
    void TearDown() override {
        Settings::ResetForTest();
    }
    // Uses EXPECT because gtest's ASSERT macros work only in functions that return void.
    std::string Read(const std::string& path) const {
        std::string text;
        EXPECT_TRUE(Files::ReadFile(path, text)) << path;
        return text;
    }
    void Write(const std::string& text) const { ASSERT_TRUE(Files::WriteFileAtomic(file, text)); }

    // Has to match the defaults built into the engine; a change there needs the same change here.
    const json engineDefaults = {{"logLevel", "info"}, {"window", {{"width", 640}, {"height", 1136}}}};
    TempDir tmp;
    std::string dir, file;
};

TEST_F(SettingsTest, FirstStartWritesDefaultsIncludingAddedOnes) {
    // Must come before Init. Defaults merge key by key: height 960 replaces 1136, while width 640
    // beside it survives.
    Settings::AddDefaults({{"server", {{"entrance", "http://127.0.0.1:8600"}}}, {"window", {{"height", 960}}}});
    // Neither "nested" nor "data" exists yet, so Init has to create both levels.
    ASSERT_TRUE(Settings::Init(dir + "/nested/data"));
    json expected = engineDefaults;
    expected["window"]["height"] = 960;
    expected["server"]["entrance"] = "http://127.0.0.1:8600";
    EXPECT_EQ(json::parse(Read(dir + "/nested/data/tidemark.json")), expected);
    EXPECT_EQ(Settings::Raw(), expected);
    EXPECT_EQ(Settings::GetString("server.entrance"), "http://127.0.0.1:8600");
    EXPECT_EQ(Settings::GetInt("window.width"), 640);
}

TEST_F(SettingsTest, RestartKeepsPlayerValuesAndUnknownKeysAndAddsMissingDefaults) {
    // Three kinds of key meet here: values that differ from the defaults, a missing window.height
    // that is filled in with 1136, and an unknown "mod" that has to survive the rewrite.
    Write(R"({"logLevel": "debug", "window": {"width": 800}, "mod": {"list": [1, "两"]}})");
    ASSERT_TRUE(Settings::Init(dir));
    const json expected = {{"logLevel", "debug"},
                           {"window", {{"width", 800}, {"height", 1136}}},
                           {"mod", {{"list", {1, "两"}}}}};
    EXPECT_EQ(Settings::Raw(), expected);
    EXPECT_EQ(json::parse(Read(file)), expected);

    // A complete file is not rewritten: the player's own formatting stays.
    const std::string complete = R"({"logLevel":"error","window":{"width":1,"height":2},"x":null})";
    Write(complete);
    Settings::ResetForTest();
    ASSERT_TRUE(Settings::Init(dir));
    // Compared as raw text, since parsed JSON would hide a change of spacing or key order.
    EXPECT_EQ(Read(file), complete);
    EXPECT_EQ(Settings::GetString("logLevel"), "error");
    // Also shows that no .bad copy or temporary file stays behind.
    EXPECT_EQ(Files::ListDir(dir), std::vector<std::string>{"tidemark.json"});
}

TEST_F(SettingsTest, BrokenFileIsKeptAsBadAndDefaultsTakeOver) {
    struct Case { std::string text; const char* logged; };
    // Text cut off on its second line, an empty file, a byte that is not valid UTF-8, and two
    // valid documents whose root is no object. Syntax errors must be logged with their position.
    const Case cases[] = {
        {"{\"logLevel\": \"debug\",\n  \"window\": {\"width\": 9", "line 2, column"},
        {"", "line 1, column 1"},
        {"{\"name\": \"\xff\"}", "line 1"},
        {"[1, 2]", "not a JSON object"},
        {"\"just text\"", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings::ResetForTest();
        Write(c.text);
        LogCapture log;
        ASSERT_TRUE(Settings::Init(dir));
        EXPECT_TRUE(log.Contains(file)) << log.text();
        EXPECT_TRUE(log.Contains(c.logged)) << log.text();
        // The cases share one folder, so from the second on a .bad file already exists and must be
        // replaced.
        EXPECT_EQ(Read(file + ".bad"), c.text);
        EXPECT_EQ(json::parse(Read(file)), engineDefaults);
        EXPECT_EQ(Settings::GetString("logLevel"), "info");
    }
}

TEST_F(SettingsTest, DottedKeysAndWrongTypesFallBackWithWarning) {
    Write(R"({"window": {"width": "wide", "height": 1136.5, "depth": {"deep": 3}},
              "flag": true, "name": 5, "ratio": 2, "scale": 0.5, "big": 10000000000})");
    ASSERT_TRUE(Settings::Init(dir));
    EXPECT_EQ(Settings::GetInt("window.depth.deep"), 3);
    EXPECT_TRUE(Settings::GetBool("flag"));
    EXPECT_FLOAT_EQ(Settings::GetFloat("ratio"), 2.0f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("scale"), 0.5f);
    ASSERT_NE(Settings::Find("window.depth"), nullptr);
    EXPECT_TRUE(Settings::Find("window.depth")->is_object());
    // A path through a value that is no object, and an empty part at the start, middle or end,
    // find nothing instead of the nearest match.
    for (const char* key : {"window.width.x", "window.", ".window", "window..width", "nothing.here", ""})
        EXPECT_EQ(Settings::Find(key), nullptr) << key;
    {
        LogCapture log;
        EXPECT_EQ(Settings::GetString("nothing", "fb"), "fb");
        EXPECT_EQ(log.text(), "");  // a missing key is not the player's mistake
    }

    struct Wrong { const char* key; std::function<bool()> fellBack; };
    // Values are not bent to fit: 1136.5 is not cut to 1136, and 10000000000 is beyond a 32-bit
    // int. For "ratio" the fallback is true, so it is the warning checked below that tells a
    // refusal from a 2 read as true.
    const Wrong wrong[] = {
        {"window.width", [] { return Settings::GetInt("window.width", 7) == 7; }},
        {"window.height", [] { return Settings::GetInt("window.height", 7) == 7; }},
        {"big", [] { return Settings::GetInt("big", 7) == 7; }},
        {"name", [] { return Settings::GetString("name", "fb") == "fb"; }},
        {"flag", [] { return Settings::GetFloat("flag", 1.5f) == 1.5f; }},
        {"ratio", [] { return Settings::GetBool("ratio", true); }},
        {"window", [] { return Settings::GetString("window", "fb") == "fb"; }},
    };
    for (const Wrong& w : wrong) {
        LogCapture log;
        EXPECT_TRUE(w.fellBack()) << w.key;
        EXPECT_TRUE(log.Contains(std::string("[warn] Settings: ") + w.key + " in ")) << log.text();
    }
}

TEST_F(SettingsTest, FolderThatCannotBeCreatedFails) {
    Write("{}");
    LogCapture log;
    // tidemark.json is a regular file, so no folder can be made beneath it. Init must report the
    // path and leave the file in the way untouched.
    EXPECT_FALSE(Settings::Init(file + "/sub"));
    EXPECT_TRUE(log.Contains(file + "/sub")) << log.text();
    EXPECT_EQ(Read(file), "{}");
}

}  // namespace
}  // namespace eng
