#pragma once
// The reply handlers of every save transfer: uploads and downloads of the main game's slots "1" to
// "5" and of the card trial's slot "6". The component sits on whatever started the transfer, but
// the handlers use nothing of it: they are static, so a reply that arrives after that object (a
// slot window, a scene) is gone still runs, and touches nothing that died.
//
// Each handler reads every member it needs before it changes anything. A reply it cannot read, or
// that names a slot it does not serve, shows the unreadable-reply message ("error_25" for main-game
// uploads, "Tid_1202" for downloads) and leaves the running game, the summaries and the slot lists
// as they were.
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class DataSLController : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(DataSLController)
public:
    // The manual slots' local save names, then their summary names: item slot + 3 is the summary
    // name of slot 1 to 4.
    static const std::array<std::string, 8> SlotsNames;

    // Upload reply, slots "1" to "5".
    static void UpdateSaveCallback(const nlohmann::json& reply, bool success);
    // Download reply, slots "1" to "5".
    static void DownloadSaveCallback(const nlohmann::json& reply, bool success);
    // Upload reply, slot "6".
    static void UpdateCardSaveCallback(const nlohmann::json& reply, bool success);
    // Download reply, slot "6".
    static void DownloadCardSaveCallback(const nlohmann::json& reply, bool success);

    // The loading picture of a title-screen load, by its object name.
    inline static const std::string LoadingPictureName = "SceneLoading(Clone)";
    static void DestroyLoadingPicture();
};
