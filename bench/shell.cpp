// Shell hot spots: opening a big panel, row lookups in a big table, filling the text dictionary.
#include <nlohmann/json.hpp>

#include <string>

#include "bench/BenchCommon.h"
#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/ui/UIManager.h"

namespace {
// A throwaway assets folder with a 300-node panel, a 5,000-row table, a 30,000-row table and ten
// 3,000-entry language files.
struct Assets {
    // Initialised before the constructor body runs, so every path below can build on it. The
    // destructor removes the whole tree again.
    std::string dir = eng::Files::MakeTempDir("tidemark-bench-");
    Assets() {
        eng::Files::MakeDirs(dir + "/Prefabs/UI");
        eng::Files::MakeDirs(dir + "/JsonData");
        nlohmann::json panel = {{"name", "Big"}, {"rect", {{"anchor", "stretch"}}},
                                {"components", {{{"type", "Canvas"}}}}, {"children", nlohmann::json::array()}};
        // Each row brings itself and nine cells, so 30 rows give 30 * 10 = 300 nodes below the
        // root.
        for (int i = 0; i < 30; ++i) {
            nlohmann::json row = {{"name", "row" + std::to_string(i)}, {"children", nlohmann::json::array()}};
            for (int k = 0; k < 9; ++k)
                row["children"].push_back({{"name", "cell" + std::to_string(k)},
                                           {"components", {{{"type", "Text"}, {"text", "Tid_" + std::to_string(k)}}}}});
            panel["children"].push_back(row);
        }
        eng::Files::WriteFileAtomic(dir + "/Prefabs/UI/Big.json", panel.dump());
        nlohmann::json table = nlohmann::json::object();
        // Ids run from "100000" to "104999", the same range the lookup benchmark cycles through;
        // change both together.
        for (int i = 0; i < 5000; ++i) table[std::to_string(100000 + i)] = {{"id", std::to_string(100000 + i)}, {"v", i}};
        eng::Files::WriteFileAtomic(dir + "/JsonData/big.json", table.dump());
        // Cells are texts, as in every shipped table.
        nlohmann::json huge = nlohmann::json::object();
        // The row count is checked again in ParseTableOf30000Members. Prices repeat every 977 rows
        // and are stored as text: i = 1000 gives "23".
        for (int i = 0; i < 30000; ++i) {
            std::string id = std::to_string(200000 + i);
            huge[id] = {{"id", id}, {"name", "Name_Tid_" + id}, {"price", std::to_string(i % 977)}, {"type", "2"}};
        }
        eng::Files::WriteFileAtomic(dir + "/JsonData/huge.json", huge.dump());
        for (const char* f : {"chatId_zh", "cmsg_zh", "zh", "Name_Tid_zh", "TaskTalk_zh", "StoryTalk_zh",
                              "storyconfiginfo_zh", "storytalkTID_zh", "talk_zh", "girltalktid_zh"}) {
            nlohmann::json lang = nlohmann::json::object();
            // Keys carry their file's name, so they stay distinct across the ten files, 30,000 in
            // all. "zh_1", which the dictionary benchmark asks for, comes from the file "zh".
            for (int i = 0; i < 3000; ++i) lang[std::string(f) + "_" + std::to_string(i)] = "风起 云涌@第" + std::to_string(i) + "回";
            eng::Files::WriteFileAtomic(dir + "/JsonData/" + f + ".json", lang.dump());
        }
        eng::Application::SetDataPath(dir);
    }
    ~Assets() { eng::Files::RemoveTree(dir); }
};
// Built on the first call and kept until the process ends. Each benchmark calls it before its
// timed loop, so writing the files is never measured, and whichever benchmark runs first finds the
// data path set.
Assets& TheAssets() {
    static Assets a;
    return a;
}

void PushUIOf300NodePanel(benchmark::State& state) {
    TheAssets();
    // The engine goes down before UIManager::Init, so the panel stack is set up on a fresh engine
    // and not on one about to be torn down.
    eng::Engine::Shutdown();
    UIManager::Init();
    {
        FrameShare share(state);
        for (auto _ : state) {
            benchmark::DoNotOptimize(UIManager::PushUI("Big"));
            // The popped panel is destroyed at once, so panels don't pile up from pass to pass.
            // The measured time therefore covers both opening and removing the 300 nodes.
            if (eng::GameObject* g = UIManager::PopUI()) eng::Object::DestroyImmediate(g);
        }
    }
    eng::Engine::Shutdown();
}
BENCHMARK(PushUIOf300NodePanel)->Unit(benchmark::kMicrosecond);

void GetDataByIdOver5000Rows(benchmark::State& state) {
    TheAssets();
    // One lookup before the timing brings the table in, so the loop measures finding rows and not
    // parsing the file.
    JsonDataManager::getDataById("big", "100000");
    int i = 0;
    {
        FrameShare share(state);
        // The index wraps after 5,000 lookups: i = 4999 asks for "104999", i = 5000 for "100000"
        // again. Every id asked for exists, and building its string is part of the measured time.
        for (auto _ : state) benchmark::DoNotOptimize(JsonDataManager::getDataById("big", std::to_string(100000 + (i++ % 5000))));
    }
    JsonDataManager::Clear();
}
BENCHMARK(GetDataByIdOver5000Rows)->Unit(benchmark::kMicrosecond);

// One table object of 30,000 members, parsed (the text is read once; the parse is what is timed).
void ParseTableOf30000Members(benchmark::State& state) {
    TheAssets();
    JsonDataManager::Clear();
    {
        FrameShare share(state);
        for (auto _ : state) {
            JsonDataManager::Table t = JsonDataManager::getData("huge", true);
            // A missing or short table ends the benchmark with an error, since parsing fewer rows
            // would otherwise pass for a faster result.
            if (!t || t->size() != 30000) return state.SkipWithError("the 30,000-row table did not read whole");
            benchmark::DoNotOptimize(t.get());
        }
    }
}
BENCHMARK(ParseTableOf30000Members)->Unit(benchmark::kMillisecond);

void FillDictionaryFromTenFiles(benchmark::State& state) {
    TheAssets();
    {
        FrameShare share(state);
        for (auto _ : state) {
            // Both the dictionary and the table cache are emptied on every pass. With either left
            // filled, later passes would skip work that the first one did.
            LanguageUtil::ResetForTest();
            JsonDataManager::Clear();
            benchmark::DoNotOptimize(LanguageUtil::get("zh_1"));
        }
    }
}
BENCHMARK(FillDictionaryFromTenFiles)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
