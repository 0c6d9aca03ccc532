#include "shell/core/Grid.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "shell/dialogue/Role.h"

std::shared_ptr<Role> Grid::role = std::make_shared<Role>();

namespace {
void NotBuiltYet(bool& said, const char* what) {
    if (said) return;
    said = true;
    eng::Log::Warning("Grid::", what, ": not built yet");
}
}  // namespace

void Grid::GameStartInit() {
    static bool said = false;
    NotBuiltYet(said, "GameStartInit");
}

void Grid::GameLoadInit() {
    static bool said = false;
    NotBuiltYet(said, "GameLoadInit");
}

void Grid::SwitchMusic() {
    eng::AudioSource* source = Global::audioPlayer.get();
    if (offMusic) {
        offMusic = false;
        if (source) {
            source->UnPause();
            if (!source->isPlaying() && source->clip()) source->Play();
        }
    } else {
        if (source) source->Pause();
        offMusic = true;
    }
    // The switch is kept in the settings record "SetSave" once the save records exist.
}
