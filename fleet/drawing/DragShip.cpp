/*
 * Pans the ship drawing by following the pointer from frame to frame. Update turns the pointer's
 * movement into a delta, restrainDragPos cancels the parts that lead out past the markers, and
 * MoveChild shifts the drawing and its wave. The new positions go to the ship manager, and
 * ShipBodyUI's isMoving flag tells the room buttons that a drag is under way.
 */
#include "fleet/drawing/DragShip.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/drawing/ShipBodyUI.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "shell/core/Grid.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(DragShip);

namespace {
constexpr size_t kMainViewPanels = 10;  // the main view with nothing above it

float X(const eng::Ref<eng::GameObject>& g) { return g ? g->transform()->position().x : 0; }
float Y(const eng::Ref<eng::GameObject>& g) { return g ? g->transform()->position().y : 0; }
}  // namespace

void DragShip::Start() {
    // The depth found here becomes the z of each pointer position in Update.
    if (eng::Camera* cam = eng::Camera::main()) _vec3TargetScreenSpace = cam->WorldToScreenPoint(transform()->position());
    SetPosition();
}

void DragShip::SetPosition() {
    eng::GameObject* root = UIManager::root();
    eng::GameObject* ui = root ? root->FindChild("ShipPos(Clone)") : nullptr;
    if (!ui) return;
    rightObj = ui->FindChild("rightPos");
    leftObj = ui->FindChild("leftPos");
    downObj = ui->FindChild("downPos");
    upObj = ui->FindChild("upPos");
    upMouseObj = ui->FindChild("upMousePos");
}

bool DragShip::BeyondScreen(eng::Vec2 p) const {
    return p.x > X(rightObj) || p.x < X(leftObj) || p.y < Y(downObj) || p.y > Y(upMouseObj);
}

void DragShip::Update() {
    // The markers belong to another panel, so they are looked up again for as long as they are
    // missing.
    if (!leftObj) SetPosition();
    if (eng::Input::GetMouseButtonUp(0)) {
        multiFinger = false;
        if (ShipBodyUI::HasInstance()) ShipBodyUI::GetInstance()->isMoving = false;
    }
    if (!eng::Input::GetMouseButton(0)) {
        // Zero stands for no drag in progress. The next press then starts from its own position,
        // and the drawing does not jump by the distance between two presses.
        LastMouseSpace = {};
        return;
    }
    eng::GameObject* root = UIManager::root();
    if (!root || root->children().size() != kMainViewPanels || !leftObj) return;
    const eng::Vec2 p = eng::Input::pointerPosition();
    if (BeyondScreen(p)) return;
    const int touches = eng::Input::touchCount();
    if (touches >= 2) {
        // Stays set until the release, so lifting one finger of two does not turn the other into a
        // drag.
        multiFinger = true;
        return;
    }
    if (touches == 1 && (multiFinger || !eng::Input::touchMoved(0))) return;
    const eng::Vec3 now{p.x, p.y, _vec3TargetScreenSpace.z};
    if (LastMouseSpace.x == 0 && LastMouseSpace.y == 0) LastMouseSpace = now;
    const eng::Vec3 delta{LastMouseSpace.x - now.x, LastMouseSpace.y - now.y, LastMouseSpace.z - now.z};
    if (delta.x != 0 && delta.y != 0) ShipBodyUI::GetInstance()->isMoving = true;
    restrainDragPos(delta);
    LastMouseSpace = now;
}

void DragShip::restrainDragPos(eng::Vec3 delta) {
    viewPos = transform()->position();
    bool dropped = false;
    if ((delta.y < 0 && viewPos.y > Y(upObj)) || (delta.y > 0 && viewPos.y < Y(downObj))) delta.y = 0, dropped = true;
    // Only outward movement is cancelled. Dragging from x 100 to 110 gives a delta of -10, which
    // is dropped past the right marker; dragging back gives +10 and passes.
    if ((delta.x > 0 && viewPos.x < X(leftObj)) || (delta.x < 0 && viewPos.x > X(rightObj))) delta.x = 0, dropped = true;
    if (dropped) delta.z = 0;
    if (delta.x != 0 || delta.y != 0) MoveChild(delta);
}

void DragShip::MoveChild(eng::Vec3 delta) {
    const float s = ShipBodyUI::HasInstance() ? ShipBodyUI::GetInstance()->currentScale : 0.8f;
    // Negative because the delta is the last position minus the present one. At scale 0.8 the
    // factor is -0.64, so a delta of -10 moves the drawing 6.4 to the right.
    const float k = -0.8f * s;
    eng::Transform* t = transform();
    const eng::Vec3 p = t->position();
    t->SetPosition({p.x + k * delta.x, p.y + k * delta.y, p.z + k * delta.z});
    ShipBodyManager* m = Grid::shipBodyManager.get();
    if (m) m->shipPos = t->localPosition();
    ShipBodySceneUI& scene = *ShipBodySceneUI::GetInstance();
    if (!scene.CoverUI || !scene.ShipbodyWave) return;
    if (eng::GameObject* wave = scene.ShipbodyWave->FindDeep("wave")) {
        eng::Transform* w = wave->transform();
        const eng::Vec3 q = w->position();
        // The wave follows up and down but keeps its x.
        w->SetPosition({q.x, q.y + k * delta.y, q.z + k * delta.z});
        if (m) m->wavePos = w->localPosition();
    }
}
