// A market refresh over the mid-game state (tests/data/MidGameFixture.h): every regular,
// black-market and sell price of every sample port the player has met, then one month's stock
// rebuild of all known ports, as the first day of a month does. Printed as milliseconds and as a
// share of the 16.7 ms frame.
#include <memory>
#include <string>

#include "bench/BenchCommon.h"
#include "bench/MidGameBench.h"
#include "data/player/UserData.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "world/DataComputeUtil.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"

namespace {

const std::string& problem = MidGameBench::problem;
bool Ready() { return MidGameBench::Ready(); }

// Every price of every met port's market lists; the sum keeps the work observable.
int64_t PriceEveryMarket() {
    int64_t sum = 0;
    auto table = JsonDataManager::getData(PortConf::kTable);
    if (!table) return -1;
    for (auto& [id, row] : table->items()) {
        auto port = PortUtil::GetPortInfoById(id);
        if (!port) continue;
        auto price = [&](const SaveMap<int32_t>& list, float (*formula)(const goodsConf&, PortInfo&)) {
            for (const auto& [goodsId, n] : list)
                if (auto goods = goodsConf::ById(goodsId)) sum += DataComputeUtil::ToCoins(formula(*goods, *port));
        };
        price(port->goodsList, &DataComputeUtil::GetSGoodsPrice);
        price(port->bGoodsList, &DataComputeUtil::GetBGoodsPrice);
        price(port->goodsList, &DataComputeUtil::GetSellPrice);
        price(port->bGoodsList, &DataComputeUtil::GetSellPrice);
        price(port->lgoodList, &DataComputeUtil::GetSellPrice);
    }
    return sum;
}

void MarketRefresh(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError(problem.c_str());
    int64_t sum = 0;
    {
        FrameShare share(state);
        for (auto _ : state) {
            sum = PriceEveryMarket();
            Grid::userData->RefreshGoods();
            benchmark::DoNotOptimize(sum);
        }
    }
    if (sum <= 0) state.SkipWithError("no prices: the mid-game state meets no port");
}
BENCHMARK(MarketRefresh)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) { return MidGameBench::Main(argc, argv, "mid-game state", problem); }
