/*
 * Assembles the views of the ship interior from UI panels and wires the back button anew for each.
 * The main view gets sky, ship drawing, wave, cover, main UI and side bar; a room's view and a
 * sub-panel's frame get a cover whose arrow does nothing. Back leads from a sub-panel to its room,
 * or to the main view when there is none, from a room to the main view, and from there to the
 * previous scene. PushCover has to run before InitCoverUIData and RefreshCoverUIShow, which look
 * their parts up in the bag it fills.
 */
#include "fleet/scene/ShipBodySceneUI.h"

#include "data/fleet/Room.h"
#include "data/fleet/Ship.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/ShipMainUI.h"
#include "fleet/ShowSailorUI.h"
#include "fleet/drawing/ShipBodyUI.h"
#include "fleet/scene/CoverBtnUI.h"
#include "port/CommonUI.h"
#include "port/PortSenceUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"

namespace {
// Null means no panel, no "backBtn" in it, or no button component on that part; callers then leave
// back unwired and carry on with the rest of the view.
eng::Button* BackButton() {
    eng::GameObject* panel = PortSenceUI::GetInstance()->InitBackBtn();
    eng::GameObject* back = panel ? panel->FindDeep("backBtn") : nullptr;
    if (!back) {
        tLog::LogError("UI resource " + PortSenceUI::BackBtnPath + " has no part \"backBtn\"", "");
        return nullptr;
    }
    return back->GetComponent<eng::Button>();
}
}  // namespace

void ShipBodySceneUI::InitShipBodySceneUI() {
    UIManager::Init();
    CloudAndSky = UIManager::PushUI(CloudAndSkyPath);
    DrawThrough(CloudAndSky.get(), "Camera");
    ShipBodyManager* manager = Grid::shipBodyManager.get();
    // Without a ship only the drawing is left out; the rest of the view is still built.
    if (manager && manager->ship) newShipUI = ShipBodyUI::GetInstance()->InitBodyUI(manager->ship, false, false, "");
    ShipbodyWave = UIManager::PushUI(WavePath);
    DrawThrough(ShipbodyWave.get(), "Main Camera");
    if (eng::GameObject* w = ShipbodyWave.get()) {
        // The panel is new on each build, so the wave is put where the manager, which outlives the
        // view, says it belongs.
        if (eng::GameObject* wave = w->FindDeep("wave"); wave && manager) wave->transform()->SetLocalPosition(manager->wavePos);
    }
    CommonUI::InitShipBodyInsideUI();
    PushCover();
    ShipMainUI::GetInstance()->InitShipMainUI();
    if (eng::Button* back = BackButton()) {
        back->onClick.Add([back] {
            // Emptying the list first lets this handler run once: a second tap during the scene
            // change finds nothing to call. The lines below read no capture.
            back->onClick.Clear();
            // A copy: the scene change rewrites the name it is handed by reference.
            const std::string to = LoadingSceneInitData::preSceneName;
            LoadingSceneManager::LoadingScene(to);
            ShipMainUI::isMoving = false;
        });
    }
    InitCoverUIData(true);
}

void ShipBodySceneUI::DrawThrough(eng::GameObject* panel, const std::string& cameraName) {
    auto* canvas = panel ? panel->GetComponent<eng::Canvas>() : nullptr;
    eng::GameObject* holder = eng::GameObject::Find(cameraName);
    auto* cam = holder ? holder->GetComponent<eng::Camera>() : nullptr;
    // Both are checked before either field is written, so the canvas is not switched to camera
    // mode without a camera to draw through.
    if (!canvas || !cam) return;
    canvas->renderMode = eng::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    // Placed in the camera's world now: callers read world positions right after.
    eng::Canvas::ForceUpdateCanvases();
}

void ShipBodySceneUI::PushCover() {
    CoverUI = UIManager::PushUI(CoverPath);
    // The bag belongs to one pushed panel, so it is replaced with each push; after a failed push
    // it is empty and does not keep the parts of the previous cover.
    CoverUIDecendantsBag = CoverUI ? UIHelper::BuildDecendantsBagAndReplaceTextByTid(CoverUI.get(), nullptr, true)
                                   : DecendantsBag{};
}

void ShipBodySceneUI::InitRoomUI(const std::shared_ptr<Room>& room) {
    // The room opens its own UI first. If that fails, no cover or back button is put around it.
    if (!room || !room->InitUI()) return;
    CommonUI::InitShipBodyInsideUI();
    PushCover();
    InitCoverUIData(false);
    if (eng::Button* back = BackButton()) back->onClick.Add([] { GetInstance()->InitShipBodySceneUI(); });
    RefreshCoverUIShow();
}

void ShipBodySceneUI::InitCommonUI(const std::shared_ptr<Room>& room) {
    CommonUI::InitShipBodyInsideUI();
    PushCover();
    InitCoverUIData(false);
    if (eng::Button* back = BackButton()) {
        // The shared pointer keeps the room alive for as long as the handler exists. A null room
        // means the frame was opened from the main view, as the side bar's crew button does.
        back->onClick.Add([room] {
            if (room) GetInstance()->InitRoomUI(room);
            else GetInstance()->InitShipBodySceneUI();
        });
    }
    RefreshCoverUIShow();
}

void ShipBodySceneUI::InitReplaceSailorUI(const std::shared_ptr<Room>& room, bool isReplace) {
    // Clear has to come first, or it would act on the crew panel and its frame as well.
    UIManager::Clear();
    ShowSailorUI::InitReplaceSailor(room, isReplace);
    InitCommonUI(room);
}

void ShipBodySceneUI::InitCoverUIData(bool flag) {
    if (eng::GameObject* arrow = UIHelper::Get(CoverUIDecendantsBag, "arrow")) {
        if (auto* b = arrow->GetComponent<eng::Button>()) {
            // Handlers add up, so the list is emptied before one is added. Two ClickArrows on one
            // tap would fold the bar and unfold it again.
            b->onClick.Clear();
            if (flag) b->onClick.Add([] { GetInstance()->ClickArrows(); });
        }
    } else {
        tLog::LogError("UI resource " + CoverPath + " has no part \"arrow\"", "");
    }
    if (flag) CoverBtnUI::GetInstance()->InitCoverBtnUI();
    // HasInstance keeps a view without the side bar from creating one only to hide it.
    if (CoverBtnUI::HasInstance()) CoverBtnUI::GetInstance()->Show(flag);
}

void ShipBodySceneUI::RefreshCoverUIShow() {
    ShipBodyManager* manager = Grid::shipBodyManager.get();
    if (!manager || !manager->ship) return;
    const ShipConf* conf = manager->ship->GetConf();
    if (!conf) return;
    // When the sprite is not found the image keeps the one it has; the name below is set either
    // way.
    if (eng::GameObject* icon = DialogParts::Find(CoverUIDecendantsBag, CoverPath, "team_manager"))
        if (auto* img = icon->GetComponent<eng::Image>())
            if (auto sprite = SpritesDataManager::getSprite("icon/shipIcon/" + conf->id)) img->sprite = sprite;
    DialogParts::SetText(CoverUIDecendantsBag, CoverPath, "Text", LanguageUtil::get(conf->name));
}

void ShipBodySceneUI::ClickArrows() {
    // The state is read from the buttons before Show changes them, not stored here. From an open
    // bar, expanded is true: arrowUp goes on, arrowDown off and the bar folds; the next click
    // finds false and reverses all three.
    const bool expanded = CoverBtnUI::HasInstance() && CoverBtnUI::GetInstance()->ButtonIsExpand();
    DialogParts::SetActive(CoverUIDecendantsBag, CoverPath, "arrowUp", expanded);
    DialogParts::SetActive(CoverUIDecendantsBag, CoverPath, "arrowDown", !expanded);
    CoverBtnUI::GetInstance()->Show(!expanded);
}
