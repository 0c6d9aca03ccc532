#pragma once
// The developer's cheat panel: a column of debug-GUI buttons that change the live player state or
// jump into a test battle. Players never meet it: only the developer flag (--cheats) puts one in
// the Login scene, and it stays for the rest of the process.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class ChaosBanTool : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ChaosBanTool)
public:
    inline static std::string nextSceneName;
    inline static std::string currentSceneName_1;
    inline static bool IsTrue = false;

    // Set by the developer flag before the game boots; Register then places the panel in "Login".
    inline static bool developerFlag = false;
    static void Register();

    void Start() override;
    void OnDestroy() override;
    void ReadProperties(eng::PropertyReader& r) override;

    int32_t num() const { return Num; }
    eng::GameObject* idPanel() const { return IDPanel.get(); }

private:
    void OnGUI();
    void ShowMaterialIds();
    // The buttons that change the player state have nothing to change before a game is loaded.
    bool HasGame(const std::string& label) const;

    int32_t Num = 0;
    int32_t MaterailId = 0;
    eng::Ref<eng::GameObject> IDPanel;
    int window_ = 0;
};
