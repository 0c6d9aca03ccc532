// The fleet bar's redraw over the mid-game state's nine ships (tests/data/MidGameFixture.h): the
// sea map redraws it every running frame, so it is measured as a share of the 16.7 ms frame.
#include "bench/BenchCommon.h"
#include "bench/MidGameBench.h"
#include "data/player/UserData.h"
#include "port/TeamInfoUI.h"
#include "shell/core/Grid.h"
#include "shell/ui/UIManager.h"

namespace {

const std::string& problem = MidGameBench::problem;

void TeamInfoRefresh(benchmark::State& state) {
    if (!MidGameBench::Ready()) return state.SkipWithError(problem.c_str());
    UIManager::Init();
    TeamInfoUI& bar = *TeamInfoUI::GetInstance();
    bar.InitTeamInfoUI();
    if (!bar.teamInfoUI) return state.SkipWithError("the fleet bar \"Common/TeamInfo\" did not open");
    if (Grid::userData->team.ships.size() != 9) return state.SkipWithError("the mid-game fleet is not nine ships");
    {
        FrameShare share(state);
        for (auto _ : state) bar.Refresh();
    }
    UIManager::Clear();
}
BENCHMARK(TeamInfoRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return MidGameBench::Main(argc, argv, "port", problem); }
