#include "shell/audio/AudioUtil.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "world/CurrentSection.h"
#include "shell/util/MathUtil.h"

namespace {
// A missing or unreadable file is no sound at all. An unreadable one is an error line naming it;
// a missing one only for music, whose scene then goes on silent (a missing effect says nothing
// beyond the engine's warning).
std::shared_ptr<eng::AudioClip> LoadSound(const std::string& source, bool music) {
    const std::string path = AudioUtil::SoundPath + source;
    auto clip = eng::Resources::LoadAudio(path);
    if (!clip || clip->placeholder) {
        if (music) tLog::LogError("AudioUtil: no sound " + path, "");
        return nullptr;
    }
    if (clip->length <= 0) {
        // The header read first: a file that cannot say how long it is would never play anyway.
        std::string error;
        clip->length = eng::ReadClipLength(clip->file, &error);
        if (!error.empty()) {
            tLog::LogError("AudioUtil: sound " + path + " cannot be played: " + error, "");
            return nullptr;
        }
    }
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
        std::string type = cardRunBattleType ? cardRunBattleType() : std::string();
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

std::vector<std::string> AudioUtil::AllTracks() {
    std::vector<std::string> out;
    auto add = [&](const std::string& track) {
        if (std::find(out.begin(), out.end(), track) == out.end()) out.push_back(track);
    };
    for (const auto& t : OTHER_MUSICS) add(t);
    for (const auto& t : BATTLE_MUSICS) add(t);
    for (const auto& t : BACK_MUSICS) add(t);
    add(*TrackFor("Card"));
    add(*TrackFor("ShipBody"));
    // Every area the table below names, and one past it for the default.
    for (int area = 0; area <= 10; ++area)
        for (bool inPort : {false, true}) add(AreaTrack(area, inPort));
    for (const auto& t : NAMED_LOOPS) add(t);
    return out;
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
    // The hand-over first: on a section change the sea's music starts before the new section loads.
    if (ExploreSceneInitData::mapNum) return AreaOfSection(*ExploreSceneInitData::mapNum);
    if (auto section = CurrentSection::MapNum()) return AreaOfSection(*section);
    return 0;
}

void AudioUtil::PlayMusic(const std::string& source, bool loop) {
    eng::AudioSource* player = Global::audioPlayer.get();
    if (!player) return;
    player->SetLoop(loop);
    auto clip = LoadSound(source, true);
    if (!clip) {
        // A scene whose track is missing is silent rather than carrying on with the last one.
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
    if (auto clip = LoadSound(source, false)) player->PlayOneShot(std::move(clip));
}
