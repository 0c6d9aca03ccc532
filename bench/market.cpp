// Opening the market's two lists in the start port over the mid-game state (tests/data/MidGameFixture.h):
// the goods list with its three priced lines, then the cargo list with three stacks priced for
// this port, each pushed, filled and closed again, with the frame that destroys them. Printed as
// milliseconds and as a share of the 16.7 ms frame.
#include <string>

#include "bench/BenchCommon.h"
#include "bench/MidGameBench.h"
#include "data/player/UserData.h"
#include "port/market/Sell.h"
#include "port/market/SellUI.h"
#include "port/market/buyUI.h"
#include "shell/core/Grid.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "world/GoodStuct.h"
#include "world/Map.h"
#include "world/market/Buy.h"

namespace {

std::string problem;

bool Ready() {
    if (!MidGameBench::Ready()) return problem = MidGameBench::problem, false;
    if (!Grid::map || Grid::map->mapNum != "1001") return problem = "the mid-game state is not in section 1001", false;
    PortSceneInitData::portTypeId = PortSceneInitData::kHomePort;
    Team& team = Grid::userData->team;
    team.remainStorageNum.clear();
    for (const char* id : {"5002", "5004", "5006"}) {
        GoodStuct g;
        g.id = id;
        g.name = std::string("Tid_goods_") + id;
        g.num = 5;
        g.price = g.initialPrice = 50;
        team.AddGoods(g);
    }
    return problem.empty();
}

void OpenMarketLists(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError(problem.c_str());
    size_t lines = 0;
    {
        FrameShare share(state);
        for (auto _ : state) {
            buyUI::GetInstance()->ShowBuy();
            SellUI::GetInstance()->ShowSeil();
            lines = buyUI::GetInstance()->goodList.size() + SellUI::GetInstance()->seil->goods.size();
            UIManager::Clear();
            MidGameBench::harness->Step(1);
            benchmark::DoNotOptimize(lines);
        }
    }
    if (lines != 6) state.SkipWithError("the lists do not hold three lines each");
}
BENCHMARK(OpenMarketLists)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return MidGameBench::Main(argc, argv, "market", problem); }
