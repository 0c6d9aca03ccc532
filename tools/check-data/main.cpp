// check-data [ASSETS]: loads every table through its reader and every prefab through the prefab
// reader, prints every error, then a count line; exit 1 on any error. ASSETS defaults to the
// assets folder the game itself would use.
#include <cstdio>
#include <string>

#include "data/rows/check/DataCheck.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "tools/check-data/NamedIds.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [ASSETS-FOLDER]\n", argv[0]);
        return 2;
    }
    std::string dir = argc == 2 ? argv[1] : eng::Application::FindDataPath(argv[0]);
    // The readers' own log lines would repeat what the report prints.
    eng::LogCapture quiet;
    rows::DataCheckReport report = rows::CheckData(dir, NamedIds());
    for (auto& e : report.errors) std::printf("%s\n", e.c_str());
    std::printf("check-data: %zu tables, %zu rows, %zu prefabs, %zu errors\n", report.tables, report.rows, report.prefabs,
                report.errors.size());
    return report.errors.empty() ? 0 : 1;
}
