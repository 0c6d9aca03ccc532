#pragma once
// The battle's zoom and speed buttons ("Battle/ZoomingUI"), shown when the fight begins. The speed
// choice is stored for the next battles; a battle's end sets the speed back without forgetting it.
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class ZoomingUI : public SingletonBase<ZoomingUI> {
public:
    static constexpr const char* kPanel = "Battle/ZoomingUI";

    eng::Ref<eng::GameObject> zoomingUI;
    DecendantsBag ZoomingUIDecendantsBag;
    bool isTimeScale = false;

    void InitZoomingUI();
    void InitData();
    // The two buttons' handlers.
    void OnZoom();
    void OnSpeed();
};
