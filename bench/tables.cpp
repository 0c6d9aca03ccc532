// A full table load: every registered table parsed from disk, then every row of every table with
// a registered row class built, the way a scene entry that touches everything would (its worst
// case). Printed as milliseconds and as a share of one 16.7 ms frame.
#include <cstdio>
#include <string>

#include "bench/BenchCommon.h"
#include "data/rows/Cells.h"
#include "data/rows/TableRegistry.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"

namespace {

size_t LoadEverything() {
    eng::Resources::ClearCache();
    JsonDataManager::Clear();
    size_t rowsBuilt = 0;
    for (auto& info : rows::TableRegistry::Tables()) {
        auto table = JsonDataManager::getData(info.name);
        const rows::TableReader* reader = rows::TableRegistry::Reader(info.name);
        if (!table || !table->is_object() || !reader) continue;
        for (auto& [key, row] : table->items())
            if ((*reader)(key, row)) ++rowsBuilt;
    }
    return rowsBuilt;
}

void ParseAndBuildEveryTable(benchmark::State& state) {
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    LanguageUtil::get("");  // the text dictionary is filled once per process, not per scene
    size_t built = 0;
    {
        FrameShare share(state);
        for (auto _ : state) benchmark::DoNotOptimize(built = LoadEverything());
    }
    state.counters["rows"] = static_cast<double>(built);
}
BENCHMARK(ParseAndBuildEveryTable)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    eng::LogCapture quiet;  // the sample world is clean; nothing should be logged, nor timed
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
