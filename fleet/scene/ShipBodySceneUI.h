#pragma once
// The ship interior's views: the main view (sky, drawing, wave, HUD, cover, header, back button and
// side bar, ten panels), a room's view and a sub-panel's frame. Every return to the main view builds
// it from scratch; the manager keeps the pan and zoom across.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class Room;

class ShipBodySceneUI : public SingletonBase<ShipBodySceneUI> {
public:
    inline static const std::string CloudAndSkyPath = "ShipBody/CloudAndSky";
    inline static const std::string WavePath = "ShipBody/ShipbodyWave";
    inline static const std::string CoverPath = "ShipBody/CoverUI";

    eng::Ref<eng::GameObject> ShipbodyWave;
    eng::Ref<eng::GameObject> newShipUI;
    eng::Ref<eng::GameObject> CloudAndSky;
    eng::Ref<eng::GameObject> CoverUI;
    DecendantsBag CoverUIDecendantsBag;

    void InitShipBodySceneUI();
    void InitRoomUI(const std::shared_ptr<Room>& room);
    void InitReplaceSailorUI(const std::shared_ptr<Room>& room, bool isReplace);
    void InitCommonUI(const std::shared_ptr<Room>& room);
    void InitCoverUIData(bool flag);
    void RefreshCoverUIShow();
    void ClickArrows();
    // The panel's canvas draws through the scene's camera of that name (the sky through "Camera",
    // the drawing and what it moves against through "Main Camera"): their world units are then
    // screen pixels from the lower left corner. Nothing changes when the camera is missing.
    static void DrawThrough(eng::GameObject* panel, const std::string& cameraName);

private:
    void PushCover();
};
