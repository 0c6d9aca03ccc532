#pragma once
// The trial state's calls into what it shows and sends: the trial map's queue of ports to show, and
// the upload of slot "6" at a run's end (busy overlay, request, the trial hub's reply handler).
// Installed by their owners; left empty, nothing is shown or sent.
#include <string>

#include "data/save/CardMiniSave.h"
#include "shell/util/StandInHook.h"

struct TrialHooks {
    TrialHooks() = delete;

    // CardMapUI::AddItemToshow
    inline static StandInHook<void(const std::string& portId)> addItemToshow;
    // LittleLoadingUI::Init("Tid_1228"), then NetMessager::UpdateSave of slot "6"
    inline static StandInHook<void(const CardMiniSave& mini)> uploadTrial;

    static void AddItemToshow(const std::string& portId) {
        if (addItemToshow) addItemToshow(portId);
    }
};
