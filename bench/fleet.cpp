// One fleet recompute (Team::UpdateData) over nine ships of the full model: every room crewed and
// fitted, ten research rows learned, so each ship asks for its research multipliers many times.
// Printed as microseconds per recompute and as a share of one 16.7 ms frame.
#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchCommon.h"
#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"

namespace {

// Builds the world the benchmark recomputes. It returns false as soon as a ship or sailor cannot
// be made, so a smaller fleet is never timed in place of the full one.
bool BuildFleet() {
    Grid::userData = std::make_shared<UserData>();
    UserData& user = *Grid::userData;
    user.characterSkill.characterSkillsLearned.push_back(11);  // nine ships
    for (const char* r :
         {"hp_05", "store_10", "amor_10", "fight_10", "cannon_10", "loss_10", "fdown_10", "cdown_10", "fup_10", "none"})
        user.schoolScience.scienceBag.push_back(r);
    for (int i = 0; i < 9; ++i) {
        ShipPtr ship = user.AddShipToShipBag("t_full", true, true);
        // No separate call puts the ship in the team here, so the size is checked after each add:
        // the first ship must give 1, the ninth 9. A ship that reached only the bag would fail at
        // once.
        if (!ship || user.team.ships.size() != static_cast<size_t>(i + 1)) return false;
        ship->sailorNum = 100;
        for (const RoomPtr& room : ship->rooms) {
            // Equipment and crew are decided apart. Cannon rooms and kitchens get both, desks,
            // figureheads and ancestorEquip rooms get equipment only, warehouses get neither, and
            // other rooms get just a sailor.
            switch (room->roomTypeId) {
                case RoomTypeId::cannonroom:
                    room->equip = std::make_shared<Equip>("c_big");
                    break;
                case RoomTypeId::desk:
                    room->equip = std::make_shared<Equip>("d_100");
                    break;
                case RoomTypeId::figurehead:
                    room->equip = std::make_shared<Equip>("f_head");
                    break;
                case RoomTypeId::ancestorEquip:
                    room->equip = std::make_shared<Equip>("equip_anc");
                    break;
                case RoomTypeId::kitchen:
                    room->equip = std::make_shared<Equip>("k_item");
                    break;
                default:
                    break;
            }
            if (room->roomTypeId == RoomTypeId::warehouse || room->roomTypeId == RoomTypeId::figurehead ||
                room->roomTypeId == RoomTypeId::desk || room->roomTypeId == RoomTypeId::ancestorEquip)
                continue;
            SailorPtr s = Sailor::Create("s_auto");
            if (!s) return false;
            // The link has two sides: the sailor records the room's type and the room records the
            // sailor's UUID. The room holds no pointer, so the sailor object itself has to go into
            // sailorBag.
            s->roomType = room->roomTypeId;
            room->sailorId = s->UUID;
            user.sailorBag.push_back(s);
        }
    }
    user.team.UpdateData(false);
    // The totals are read after UpdateData has run. A zero totalFightNum would mean the recompute
    // had nothing to add up, and its time would say little.
    return user.team.ships.size() == 9 && user.team.totalFightNum > 0;
}

// The data path is set before the caches are cleared and the fleet is built, so rows come from the
// fixture folder and not from tables loaded earlier.
void NineShipRecompute(benchmark::State& state) {
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/tests/data/assets/fleet");
    eng::Resources::ClearCache();
    JsonDataManager::Clear();
    LanguageUtil::get("");
    {
        // Catches what the build logs. One line is enough to fail the set-up, even if BuildFleet
        // returns true, and the text goes to stderr to show the cause.
        eng::LogCapture setup;
        if (!BuildFleet() || !setup.text().empty()) {
            std::fprintf(stderr, "%s", setup.text().c_str());
            state.SkipWithError("the fleet could not be built cleanly from tests/data/assets/fleet");
            return;
        }
    }
    Team& team = Grid::userData->team;
    {
        FrameShare share(state);
        for (auto _ : state) {
            team.UpdateData(false);
            benchmark::DoNotOptimize(team.totalFightNum);
        }
    }
    // share has already gone out of scope, so freeing the fleet is outside its span.
    Grid::userData.reset();
}
BENCHMARK(NineShipRecompute)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    eng::LogCapture quiet;  // the fixture fleet is clean; a logged line would be timed too
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
