#pragma once
// The slot button that loads: a filled slot of the load list after a confirmation, or the title's
// continue button at once. Either covers the screen with the loading picture and a random tip and
// starts the download 0.2 seconds later; the download's reply takes the picture down, and so does a
// connection failure (the client's "NetworkLoss" notice), so the title never stays covered.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class DataSLController;
namespace eng {
class Prefab;
}

class ShowLoading : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ShowLoading)
public:
    static const std::array<std::string, 12> chatArr;

    int num = 0;
    bool isload = false;
    eng::Ref<eng::GameObject> obj;
    eng::Ref<DataSLController> dataSLController;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetNumAndClick(int num);
    void OnlyClick();
    void DoLoad();
    void LoadData();
    void ContinueData();
    // The connection failed: nothing will take the picture down otherwise.
    void OnNetworkLoss();

private:
    eng::Coroutine LoadLater();
    // What the picture is made of: the title panel's loaded copy of "Prefabs/UI/SceneLoading".
    static std::shared_ptr<eng::Prefab> Picture();
};
