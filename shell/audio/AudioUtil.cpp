#include "shell/audio/AudioUtil.h"

#include <charconv>

#include "cards/RogueLikeCardSceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

namespace {
// A missing file loads as a silent stand-in; we treat it as no sound at all.
std::shared_ptr<eng::AudioClip> LoadSound(const std::string& source) {
    auto clip = eng::Resources::LoadAudio(AudioUtil::SoundPath + source);
    if (!clip || clip->placeholder) return nullptr;
    return clip;
}
}  // namespace

void AudioUtil::initAudio(eng::GameObject* gameObject) {
    if (Global::audioPlayer || !gameObject) return;
    auto* source = gameObject->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    Global::audioPlayer = source;
}

void AudioUtil::PlayGameMusic(eng::GameObject* gameObject, const std::string& sceneName) {
    initAudio(gameObject);
    if (auto track = TrackFor(sceneName)) PlayMusic(*track, true);
}

std::optional<std::string> AudioUtil::TrackFor(const std::string& sceneName) {
    if (sceneName == "Card") return "m_cards";
    if (sceneName == "ShipBody") return "m_cabin";
    if (sceneName == "Battle") return BATTLE_MUSICS[static_cast<size_t>(MathUtil::GetIntRandom(0, 2, true))];
    if (sceneName == "RogueLikeCard") {
        tLog::Log("Play BGM!!!!!", "", 1);
        // Without a live manager there is no battle row, which counts as an unknown type.
        RogueLikeCardSceneManager* manager = Grid::rogueLikeCardSceneManager.get();
        std::string type = manager ? manager->roguelikecardbattleconf.type : std::string();
        if (type == "1") return "BGM_3";
        if (type == "2") return "BGM_1";
        if (type == "3") return "BGM_2";
        return std::nullopt;
    }
    if (sceneName == "Main" || sceneName == "Port") {
        int area = CurrentSeaArea();
        if (sceneName == "Main") tLog::Log("PlayGameMusic: sea area " + std::to_string(area), "", 1);
        return AreaTrack(area, sceneName == "Port");
    }
    return OTHER_MUSICS[static_cast<size_t>(MathUtil::GetIntRandom(0, 5, true))];
}

std::string AudioUtil::AreaTrack(int area, bool inPort) {
    switch (area) {
        case 1: case 2: return inPort ? "m_portnorth" : "m_north";
        case 3: case 6: return inPort ? "m_portasia" : "m_asia";
        case 4: case 7: return inPort ? "m_portsouth" : "m_south";
        case 8: case 9: return inPort ? "m_portafrica" : "m_africa";
        default: return inPort ? "m_porteurope" : "m_europe";
    }
}

int AudioUtil::AreaOfSection(const std::string& mapNum) {
    auto row = JsonDataManager::getDataById("map", mapNum);
    if (!row || !row->is_object()) {
        tLog::LogError("AudioUtil: table map has no row " + mapNum + "; music of sea area 0", "");
        return 0;
    }
    auto cell = row->find("area");
    std::string text = cell != row->end() && cell->is_string() ? cell->get<std::string>() : std::string();
    int area = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), area);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        tLog::LogError("AudioUtil: table map row " + mapNum + " has no whole-number \"area\"; music of sea area 0", "");
        return 0;
    }
    return area;
}

int AudioUtil::CurrentSeaArea() {
    // The hand-over record of the sea scene (its mapNum) and the loaded section (Grid.map, whose row
    // would go through AreaOfSection too) are not built yet, so there is no section to ask: area 0.
    return 0;
}

void AudioUtil::PlayMusic(const std::string& source, bool loop) {
    eng::AudioSource* player = Global::audioPlayer.get();
    if (!player) return;
    player->SetLoop(loop);
    auto clip = LoadSound(source);
    if (!clip) {
        // A scene whose track is missing is silent rather than carrying on with the last one.
        tLog::LogError("AudioUtil: no sound " + SoundPath + source, "");
        player->Stop();
        player->SetClip(std::shared_ptr<eng::AudioClip>());
        return;
    }
    player->SetClip(std::move(clip));
    // While music is off the paused voice of the old clip must go, or switching on would resume it.
    if (Grid::offMusic) player->Stop();
    else player->Play();
}

void AudioUtil::PlaySound(const std::string& source) {
    eng::AudioSource* player = Global::audioPlayer.get();
    if (!player || Grid::offMusic) return;
    if (auto clip = LoadSound(source)) player->PlayOneShot(std::move(clip));
}
