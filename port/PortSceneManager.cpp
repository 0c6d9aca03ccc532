/*
 * Runs an arrival in the port scene. Start checks that the port's row, a section and a game exist,
 * sets portConf and portInfo, and then builds the screen that portLocationType asks for. That
 * order matters, because the main screen takes both fields through Find while it is being built.
 * PortSceneInitData carries one-shot flags from the scene before, and Init works off those for a
 * captured port and a finished war battle. The war itself is kept in the player's rank: Init
 * strikes off the port just fought for, and EndBattle then closes areas and finally the war.
 */
#include "port/PortSceneManager.h"

#include <algorithm>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/save/SLGameManager.h"
#include "data/save/SaveText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/DetailUI.h"
#include "explore/events/FinishEventUI.h"
#include "explore/FishingHarvesUI.h"
#include "governance/PubMainUI.h"
#include "port/CommonUI.h"
#include "port/street/PortBuildingUI.h"
#include "port/PortSenceUI.h"
#include "port/market/MarketMainUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/EffectAutoDestoryWhenOver.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"
#include "shell/net/NetMessager.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/slots/DataSLController.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "story/TaskBag.h"
#include "world/Map.h"
#include "world/MapSaveData.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"
#include "world/events/BattleEvent.h"

REGISTER_COMPONENT(PortSceneManager);

namespace {
constexpr const char* kIconPanel = "Explore/FishingHarvesticon";

// Compares whole ids exactly; an empty list gives false.
bool Listed(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void PortSceneManager::Register() {
    eng::SceneManager::RegisterScene(kSceneName, [](eng::Scene&) {
        eng::GameObject* cam = eng::GameObject::Create(kObjectName);
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
        cam->AddComponent<PortSceneManager>();
    });
}

// The object in the scene is tried first because Start builds its screens before it sets
// Grid::portSceneManager, so a lookup through Grid alone would miss the new manager at that
// moment. The component is tested too, since an object with this name need not carry a port
// manager.
PortSceneManager* PortSceneManager::Find() {
    if (eng::GameObject* cam = eng::GameObject::Find(kObjectName))
        if (auto* m = cam->GetComponent<PortSceneManager>()) return m;
    return Grid::portSceneManager.get();
}

void PortSceneManager::Start() {
    tLog::Log("::::Load Port Scene", "", 1);
    // Started straight in the port (no scene change before): a new game at the home port, as the
    // sea map does when started straight.
    if (LoadingSceneInitData::nextSceneName.empty() && !Grid::userData) Grid::GameStartInit();
    // A port the tables do not know, or no section to stand in, is no port to build half of.
    const std::string id = PortSceneInitData::portTypeId.value_or("");
    std::optional<PortConf> conf = PortConf::ById(id);
    if (!conf || !Grid::map || !Grid::userData) {
        // The message names the first thing missing, in the order row, section, game.
        tLog::LogError("PortSceneManager: cannot enter port \"" + id + "\" (" +
                           (!conf ? std::string("no \"port\" row") : !Grid::map ? "no section loaded" : "no game") +
                           "); back to Login",
                       "");
        // Leaving before the base class's Start keeps a refused entry from looking up or adding a
        // port in the save and from setting Grid::portSceneManager.
        LoadingSceneManager::LoadingScene("Login");
        return;
    }
    SceneManagerWithLoading::Start();
    // The screen is built at once; the preload goes on behind it.
    TimePause::Clear();
    AudioUtil::PlayGameMusic(gameObject(), kSceneName);
    Timer::inPort();
    // Both port fields must be set before the switch below, because PortSenceUI::InitUI takes them
    // over. The row is copied there but portInfo is shared, so a capture booked by the screen also
    // changes this manager's port.
    portConf = *conf;
    UserData& user = *Grid::userData;
    const std::string mapNum = Grid::map->mapNum;
    user.GetMapSaveData(mapNum);
    portInfo = user.GetPortByMapId(mapNum, id);
    // When the save has no entry for this port, FindPort is called and the lookup repeated. Should
    // portInfo still be null, the title bar shows Country_None and Peace.
    if (!portInfo) {
        UserData::FindPort(Grid::map->mapConf.id, id, id);
        portInfo = user.GetPortByMapId(mapNum, id);
    }
    UIManager::Init();
    // Only the default case, and the pub while it opens no panel, run Init. An entry at the market
    // or the square leaves defeatedPort and battleEvent alone, to be handled when Init next runs.
    switch (PortSceneInitData::portLocationType) {
        case PortBuildId::market: MarketMainUI::ShowMarket(); break;
        case PortBuildId::pub:
            PubMainUI::InitPubMainUI();
            if constexpr (!PubMainUI::kOpensPanel) Init();  // no pub screen yet: the main screen instead
            break;
        case PortBuildId::square:
            PortBuildingUI::PortBuildPanel(portInfo, true);
            if (PortSceneInitData::NewCardEnd) {
                // Cleared only after the panel is built, so PortBuildPanel can still read both
                // flags.
                PortSceneInitData::NewCardEnd = false;
                PortSceneInitData::NewCardWin = false;
            }
            break;
        default: Init(); break;
    }
    // Both battle tests before the story hears of the arrival: the story may move on.
    const bool warBattle = Listed(user.rank.portOfBattle, id);
    const bool storyBattle = TaskBag::JudgeEnterPortFight();
    TaskBag::CheckStory("1", id, "", nullptr, CountryType::Country_None, true);
    Grid::portSceneManager = this;
    // Comes before the autosave check, so an upload made below already holds the new version stamp
    // and a treasure granted at once.
    CheckSecretTreasure();
    dataSLController = gameObject()->AddComponent<DataSLController>();
    const std::string& from = LoadingSceneInitData::preSceneName;
    // An arrival with a battle ahead is neither counted nor uploaded here. The return from a war
    // battle makes its own check in Init.
    if (!warBattle && !storyBattle && (from == "Main" || from == "Foreword_4")) SavaDataCheck();
}

std::vector<std::string> PortSceneManager::InitPreloadFiles() {
    std::vector<std::string> files = SceneManagerWithLoading::InitPreloadFiles();
    // Appended to the base class's list, so what that one asks for is still loaded.
    for (const char* f :
         {"Port/PortBuilding/Street", "Port/PortBuilding/role", "Port/PortBuilding/Carriage",
          "Port/PortBuilding/Little cai", "Port/PortBuilding/Table", "Port/PortBuilding/Thief",
          "Port/PortBuilding/Drummer", "Port/PortBuilding/Sailboat", "Port/PortBuilding/Fishing",
          "Port/PortBuilding/PortBuilding1000", "Port/PortBuilding/PortBuilding1001",
          "Port/PortBuilding/PortBuilding1011", "Port/PortBuilding/PortBuilding1021",
          "Port/PortBuilding/PortBuilding1031", "Port/PortBuilding/PortBuilding1041",
          "Port/PortBuilding/PortBuilding1051", "Port/PortBuilding/PortBuilding1061",
          "Port/PortBuilding/PortBuilding1071", "Port/PortBuilding/PortBuilding1081",
          "Port/PortBuilding/PortBuilding1091", "Port/PortBuilding/PortBuilding1010",
          "Common/PortBuilding/BuildProduct", "Port/PortBuilding/PortBuilding1100"})
        files.emplace_back(f);
    return files;
}

void PortSceneManager::PreloadOver() {
    inPreloading = false;
    // The reference may already be empty, so it is fetched and tested before anything is
    // destroyed.
    if (eng::GameObject* g = loading.get()) eng::Object::Destroy(g);
}

// The main screen is built first because Win and the title update work on it. Each result flag is
// cleared as it is used; otherwise the next rebuild of the screen would book the same capture or
// battle again.
void PortSceneManager::Init() {
    PortSenceUI::GetInstance()->InitUI();
    CommonUI::InitMainUI();
    PortSenceUI::GetInstance()->InitPortLittleShip();
    BattleSceneInitData::chaseNumber = 0;
    DetailUI::ClearHint();
    if (!Grid::userData) return;
    Rank& rank = Grid::userData->rank;
    const std::string id = portConf.id;
    if (PortSceneInitData::defeatedPort) {
        PortSenceUI::GetInstance()->Win();
        // InitUI has already drawn the title bar with the former owner, so it is written again
        // once Win has changed the owner and state.
        PortSenceUI::GetInstance()->UpdateProtTitleUI();
        PortSceneInitData::defeatedPort = false;
        PortSenceUI::GetInstance()->ShowDiag();
        TaskBag::CheckAnnualTask("conquerPort", "", "", nullptr, CountryType::Country_None);
    }
    // Back from this port's war battle the port is still listed until the end steps below take it
    // off: asking to fight again here would restart the battle just fought.
    // The war's talks lower a level before their chat takes one, as they do over the sea's panels:
    // the port takes that level for them here, and each talk's end gives it back.
    if (!PortSceneInitData::battleEvent && Listed(rank.portOfBattle, id)) {
        // Two things share a name: rank.battleEvent is the war under way, while
        // PortSceneInitData::battleEvent only says that the player is back from a battle of it. A
        // war with an empty id gets no talk and takes no pause level.
        if (rank.battleEvent) {
            if (!rank.battleEvent->id.empty()) {
                TimePause::Add();
                rank.battleEvent->ShowBattleStartDiag([this] {
                    TimePause::Reduce();
                    StartBattle();
                });
            }
        } else {
            tLog::LogError("PortSceneManager: port " + id + " is at war but no war is under way; no battle talk", "");
        }
    }
    TaskBag::JudgeFinishRanktask();
    if (PortSceneInitData::battleEvent) {
        // EndBattle judges areas and the whole war by this list, so the port must be gone before
        // the end talk's callback runs. Every equal entry is removed, and a port that is not
        // listed changes nothing.
        std::erase(rank.portOfBattle, id);
        PortSceneInitData::battleEvent = false;
        if (rank.battleEvent) {
            TimePause::Add();
            rank.battleEvent->ShowBattleEndDiag([this] {
                TimePause::Reduce();
                EndBattle();
            });
        } else {
            tLog::LogError("PortSceneManager: back from port " + id + "'s war battle with no war under way", "");
        }
        // An upload shows its own busy overlay, which its reply closes.
        SavaDataCheck();
    }
}

void PortSceneManager::StartBattle() {
    // Tested again because this runs from the end of a talk, later than the test in Init.
    if (Grid::userData && Grid::userData->rank.battleEvent) Grid::userData->rank.battleEvent->StartBattle();
}

void PortSceneManager::EndBattle() {
    if (!Grid::userData) return;
    Rank& rank = Grid::userData->rank;
    // An area is finished when none of its ports is still listed. With ports p1 and p2 in an area
    // and p2 left in portOfBattle, the area stays; once p2 is gone it is removed. An area without
    // ports also counts as finished, since none_of is true for an empty range.
    for (auto it = rank.areaOfBattle.begin(); it != rank.areaOfBattle.end(); ++it) {
        const std::vector<std::string> ports = PortUtil::GetAllPortOfArea(*it);
        const bool done = std::none_of(ports.begin(), ports.end(), [&](const std::string& p) { return Listed(rank.portOfBattle, p); });
        if (done) {
            // Erasing invalidates the iterator, so the loop has to stop here; one call closes at
            // most one area.
            rank.areaOfBattle.erase(it);
            break;
        }
    }
    // While ports remain listed the war goes on, and the finishing panel waits for the battle that
    // empties the list.
    if (!rank.portOfBattle.empty()) return;
    const BattleEventConf* conf = rank.battleEvent ? rank.battleEvent->GetConf() : nullptr;
    if (!conf) {
        tLog::LogError("PortSceneManager::EndBattle: the war has no row; no end panel", "");
        return;
    }
    FinishEventUI::Start(conf->finishedEvent, true);
}

void PortSceneManager::SavaDataCheck() {
    // The count is tested before it is raised, so counts 0, 3 and 6 upload while 1, 2, 4 and 5
    // only count. An upload that SavaData gives up is counted as well.
    if (Global::InPortCount % 3 == 0) SavaData();
    Global::InPortCount += 1;
}

void PortSceneManager::SavaData() {
    NetMessager* net = Global::netMsger.get();
    // The parts are gathered first so that nothing is sent unless client, full save and summary
    // are all there. With no summary WriteRecord is not called, and the error text stays empty.
    std::optional<std::string> save = SLGameManager::GetDataStr();
    std::optional<MiniSave> mini = SLGameManager::SaveMiniSave(-1);
    std::string error;
    std::optional<std::string> miniText = mini ? SaveText::WriteRecord(*mini, error) : std::nullopt;
    if (!net || !save || !miniText) {
        tLog::LogError(std::string("PortSceneManager: no autosave (") +
                           (!net ? "no server client" : !save ? "the game could not be written" : "no summary: " + error) + ")",
                       "");
        return;
    }
    net->UpdateSave(*miniText, *save, AutoSlot, DataSLController::UpdateSaveCallback);
    // The overlay, which says that the autosave is being uploaded, opens only after the request is
    // made, so the early return above cannot leave it standing.
    LittleLoadingUI::GetInstance()->Init("正在上传自动存档...");
}

void PortSceneManager::CheckSecretTreasure() {
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    if (user.version == kVersion) return;
    // Stamped before anything is granted, so a save passes this check once per version whatever
    // happens below.
    user.version = kVersion;
    int n = 0;
    if (!user.task.curStoryId) {
        tLog::Log("PortSceneManager: an older save with no main-story step; no late treasures", "", 1);
    } else {
        n = MathUtil::GetNumFromMainStoryId(*user.task.curStoryId).value_or(0);
    }
    // The grants are chained so that their cards do not overlap. At step 120 only treasure_9 can
    // be granted; at step 160 with neither owned, treasure_10 follows when the card of treasure_9
    // closes. Without a story step n is 0 and nothing is granted.
    if (n >= 103 && !user.backpack.HasLicence("treasure_9"))
        GrantTreasure("treasure_9", [this, n] { Checktreasure10(n); });
    else
        Checktreasure10(n);
}

void PortSceneManager::Checktreasure10(int storyNum) {
    if (!Grid::userData) return;
    if (storyNum >= 153 && !Grid::userData->backpack.HasLicence("treasure_10")) GrantTreasure("treasure_10", nullptr);
}

// Grid::userData must exist, which both callers test first. `then` runs at the end of a chain of
// effect, click and closed card, so each early return leaves it uncalled.
void PortSceneManager::GrantTreasure(const std::string& id, std::function<void()> then) {
    SecretTreasure* treasure = nullptr;
    for (SecretTreasure& t : Grid::userData->backpack.GetAllSecretTreasures())
        if (t.id == id) treasure = &t;
    if (!treasure) {
        tLog::LogError("PortSceneManager: the backpack has no secret treasure " + id + "; nothing granted", "");
        return;
    }
    treasure->debrisNumber = 0;
    treasure->isAcquire = true;
    // The callbacks below run after this function has returned, so they hold their own copy, taken
    // once the treasure is marked as acquired.
    const SecretTreasure shown = *treasure;
    AudioUtil::PlaySound("card_win");
    eng::GameObject* panel = UIManager::PushUI(kIconPanel);
    if (!panel) return;
    DecendantsBag bag = UIHelper::BuildDecendantsBag(panel, nullptr, true);
    if (eng::GameObject* icon = DialogParts::Find(bag, kIconPanel, "icon"))
        if (auto* image = icon->GetComponent<eng::Image>()) image->SetSprite(shown.GetIcon());
    // Held as a Ref and fetched again in the callback, because the panel may be gone by then.
    eng::Ref<eng::GameObject> btn = DialogParts::Find(bag, kIconPanel, "btn");
    auto* effect = panel->AddComponent<EffectAutoDestoryWhenOver>();
    effect->InitData("FishingHarvestIcon", [btn, shown, then] {
        eng::GameObject* b = btn.get();
        auto* button = b ? b->GetComponent<eng::Button>() : nullptr;
        if (!button) return;
        // The click is bound inside the effect's callback, so the card cannot be opened from here
        // before that runs.
        button->onClick.Add([shown, then] {
            FishingHarvesUI::GetInstance()->InitTreasure(shown, [shown, then] {
                const SecretTreasureConf* conf = shown.GetConf();
                PopBox::GetInstance()->PopMessage("10", conf ? LanguageUtil::get(conf->name) : shown.id, 1);
                TaskBag::CheckStory("9", conf ? conf->id : shown.id, "", nullptr, CountryType::Country_None, true);
                if (then) then();
            });
            // This is the last part of kIconPanel; the two names must be changed together.
            UIManager::PopSpecifiedUI("FishingHarvesticon");
        });
    }, 1, false);
}
