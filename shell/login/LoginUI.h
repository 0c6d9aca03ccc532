#pragma once
// The title menu ("Login/LoginBg"): continue from the autosave, load, new game, the team page,
// the store page, the card trial and the age notice, with the version text. Nothing here starts a
// game before the age check has passed for the signed-in player.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Prefab;
}
class DataSLController;

class LoginUI : public SingletonBase<LoginUI> {
public:
    inline static const std::string PanelPath = "Login/LoginBg";
    inline static const std::string LoadingImagePath = "Prefabs/UI/SceneLoading";

    eng::Ref<eng::GameObject> LoginPanel;
    // Loaded when the menu first opens; the slot buttons make their loading picture from it.
    std::shared_ptr<eng::Prefab> loadingImage;
    DecendantsBag LoginPanelBag;
    eng::Ref<DataSLController> dataSLController;

    void ShowLoginPanel();
    void AddListeners();
    void RemoveListeners();
    void NewGame();
    void ContinueGame();
    void CareOur();
    void _ShowAgeNotice();

    // "V:" + version + "." + the sub-channel.
    static std::string VersionText();
    static constexpr int kButtonCount = 7;
    static const char* const kButtons[kButtonCount];
};
