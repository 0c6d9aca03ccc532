/*
 * Plays a closing scene: Run starts the music, puts the flagship's picture on the player object
 * and calls Show, which fades the mask, plays the talk and then loads "Port". A missing picture is
 * logged and does not stop that sequence.
 */
#include "story/ThirdEndController.h"

#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"

REGISTER_COMPONENT(ThirdEndController);

void ThirdEndController::Register() {
    RegisterStoryScene(kSceneName, kObjectName, [](eng::GameObject* go) { go->AddComponent<ThirdEndController>(); });
}

std::string ThirdEndController::FlagshipPicture() {
    // Missing player data and a fleet without a flagship end in the same error line and an empty
    // path, which Run takes as "keep the current sprite".
    ShipPtr flagship = Grid::userData ? Grid::userData->team.GetUltimateShip() : nullptr;
    if (!flagship) {
        tLog::LogError("ThirdEndController: the fleet has no flagship; the picture stays", "");
        return "";
    }
    const ShipConf* conf = flagship->GetConf();
    if (!conf) {
        tLog::LogError("ThirdEndController: the flagship's ship row does not read; the picture stays", "");
        return "";
    }
    return "Ships/" + conf->logoid + "/5";
}

void ThirdEndController::Run() {
    Music("m_pre_skyfleet");
    player = Need("player");
    BlackMask = Need("BlackCanvas");
    if (auto* sprite = player ? player->GetComponent<eng::SpriteRenderer>() : nullptr) {
        const std::string picture = FlagshipPicture();
        if (!picture.empty()) {
            if (auto s = SpritesDataManager::getSprite(picture)) sprite->SetSprite(s);
            else tLog::LogError("ThirdEndController: no picture \"" + picture + "\"; the picture stays", "");
        }
    }
    Show();
}

void ThirdEndController::Show() {
    auto talk = Live([this] { Chat("end_8", 280, [] { LoadingSceneManager::LoadingScene("Port"); }); });
    // The talk waits for the 1.5 second fade. If no fade could be started it begins at once, since
    // otherwise nothing would lead on to "Port".
    if (std::optional<eng::TweenHandle> out = Fade(BlackMask.get(), 0, 1.5f)) Track(out->OnComplete(talk));
    else talk();
}
