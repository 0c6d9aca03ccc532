// check-data: every track the game can loop has a file below sound/ that loops for long enough, and
// every other clip the code plays by name, or a prefab's audio source names, has a file that reads,
// so a name that tools/make-sample-sound does not write is caught.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/check/DataCheck.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Files.h"
#include "engine/res/Resources.h"
#include "shell/audio/AudioUtil.h"

namespace {

constexpr float kShortestLoop = 20.0f;  // seconds; shorter loops repeat too often to bear
const std::vector<std::string> kSoundFiles{".ogg", ".wav", ".mp3"};

// The file of clip `path`, or none (one error line saying who plays it).
std::optional<std::string> ClipFile(rows::CheckContext& c, const std::string& path, const std::string& who) {
    const std::string file = eng::Resources::Resolve(path, kSoundFiles);
    if (file.empty()) {
        c.Error(path + ": no sound file, but " + who);
        return std::nullopt;
    }
    return file;
}

// The clip of every "AudioSource" component of a prefab, with the object's name.
void AudioSourcesOf(const nlohmann::json& node, const std::function<void(const std::string&, const std::string&)>& each) {
    if (!node.is_object()) return;
    const std::string name = node.value("name", std::string("?"));
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const auto& comp : *comps)
            if (comp.is_object() && comp.value("type", std::string()) == "AudioSource" && comp.contains("clip") &&
                comp["clip"].is_string() && !comp["clip"].get<std::string>().empty())
                each(name, comp["clip"].get<std::string>());
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const auto& kid : *kids) AudioSourcesOf(kid, each);
}

// Every prefab file below `dir` (relative to the assets), depth first.
void EachPrefab(const std::string& dir, const std::function<void(const std::string&)>& each) {
    const std::string abs = eng::Files::Join(eng::Resources::root(), dir);
    for (const std::string& name : eng::Files::ListDir(abs)) {
        const std::string rel = dir + "/" + name;
        if (eng::Files::IsDirectory(eng::Files::Join(abs, name))) EachPrefab(rel, each);
        else if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) each(rel);
    }
}

const rows::RegisterReferenceCheck kSoundFilesCheck([](rows::CheckContext& c) {
    // A folder of tables alone (a test's copy of them) carries no sounds to check.
    if (!eng::Files::IsDirectory(eng::Files::Join(eng::Resources::root(), "sound"))) return;
    for (const std::string& track : AudioUtil::AllTracks()) {
        const std::string path = AudioUtil::SoundPath + track;
        std::optional<std::string> file = ClipFile(c, path, "the music plays this track");
        if (!file) continue;
        std::string error;
        const float seconds = eng::ReadClipLength(*file, &error);
        if (!error.empty()) {
            c.Error(path + ": " + error);
        } else if (seconds < kShortestLoop) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.1f", seconds);
            c.Error(path + ": plays " + buf + " s; a music track loops for 20 s or more");
        }
    }
    auto readable = [&](const std::string& path, const std::string& who) {
        std::optional<std::string> file = ClipFile(c, path, who);
        if (!file) return;
        std::string error;
        eng::ReadClipLength(*file, &error);
        if (!error.empty()) c.Error(path + ": " + error);
    };
    for (const std::string& sound : AudioUtil::NAMED_SOUNDS) readable(AudioUtil::SoundPath + sound, "the game plays this sound");
    EachPrefab("Prefabs", [&](const std::string& prefab) {
        std::string text;
        if (!eng::Files::ReadFile(eng::Files::Join(eng::Resources::root(), prefab), text)) return;
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        AudioSourcesOf(doc, [&](const std::string& object, const std::string& clip) {
            readable(clip, prefab + " plays it on \"" + object + "\"");
        });
    });
});

}  // namespace
