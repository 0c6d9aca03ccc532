/*
 * Builds the cut-away drawing of a ship, fills its rooms with figures or pictures, and zooms it.
 * InitBodyUI pushes the panel, gathers its named parts in a bag, restores the stored pan and wires
 * the room buttons; the other methods then find the parts through that bag. Part names count rooms
 * from 1, while the ship's list counts from 0. DoScale writes the zoom to scale, currentScale and
 * the ship manager together, so that dragging and the next drawing use the same value.
 */
#include "fleet/drawing/ShipBodyUI.h"

#include <algorithm>

#include "data/fleet/Equip.h"
#include "data/fleet/Room.h"
#include "data/fleet/Ship.h"
#include "data/player/UserData.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/ShipMainUI.h"
#include "fleet/drawing/DragShip.h"
#include "fleet/figures/ShipBodyAvatar.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
eng::Image* ImageOf(eng::GameObject* g) { return g ? g->GetComponent<eng::Image>() : nullptr; }

void SetAlpha(eng::GameObject* g, float a) {
    if (eng::Image* img = ImageOf(g)) {
        eng::Color c = img->color;
        c.a = a;
        img->color = c;
    }
}

void SetSprite(eng::GameObject* g, std::shared_ptr<eng::Sprite> s) {
    // A null sprite leaves the present picture in place, so a failed lookup does not blank the
    // part.
    if (eng::Image* img = ImageOf(g); img && s) img->sprite = std::move(s);
}

// Gives null when the manager or its atlas component is missing, which SetSprite accepts.
std::shared_ptr<eng::Sprite> Atlas(const std::string& name) {
    ShipBodyManager* m = Grid::shipBodyManager.get();
    ShipBodyAtlasManager* atlas = m ? m->gameObject()->GetComponent<ShipBodyAtlasManager>() : nullptr;
    return atlas ? atlas->Get(name) : nullptr;
}

void Show(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

ShipBodyUI::ShipBodyUI() {
    // DragShip multiplies its movement by currentScale, so a new instance has to take over the
    // zoom in use instead of keeping 0.8.
    if (ShipBodyManager* m = Grid::shipBodyManager.get()) currentScale = m->currentScale;
}

eng::GameObject* ShipBodyUI::InitBodyUI(const std::shared_ptr<Ship>& s, bool hasPos, bool isInsert,
                                        const std::string& source) {
    ship = s;
    // This panel holds the markers that bound dragging. Callers that already have it on the stack
    // pass hasPos as true.
    if (!hasPos) ShipBodySceneUI::DrawThrough(UIManager::PushUI(PosPath, [] { ShipBodyUI::DestroyInstance(); }), "Main Camera");
    const ShipConf* conf = ship ? ship->GetConf() : nullptr;
    const std::string modelId = conf ? conf->id : std::string();
    const std::string path = ShipPathBase + modelId;
    eng::GameObject* panel = isInsert ? UIManager::PushUIIntoStackInside(path, source, [] { ShipBodyUI::DestroyInstance(); })
                                      : UIManager::PushUI(path, [] { ShipBodyUI::DestroyInstance(); });
    BodyUI = panel;
    ShipBodySceneUI::DrawThrough(panel, "Main Camera");
    if (!panel) {
        tLog::LogError("ShipBodyUI: no drawing " + path + " for ship model " + modelId, "");
        return nullptr;
    }
    ShipBodyUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    eng::GameObject* content = UIHelper::Get(ShipBodyUIDecendantsBag, "content");
    // Without this part the ship is still drawn, but it cannot be dragged and the stored pan is
    // not applied.
    if (!content) tLog::LogError("ShipBodyUI: ship model " + modelId + " has no part \"content\"", "");
    else if (!content->GetComponent<DragShip>()) content->AddComponent<DragShip>();
    ShipBodyManager* manager = Grid::shipBodyManager.get();
    if (content && manager) {
        const eng::Vec3 p = manager->shipPos;
        // An all-zero position is taken as no stored pan, and the drawing stays where its panel
        // places it.
        if (p.x != 0 || p.y != 0 || p.z != 0) content->transform()->SetLocalPosition(p);
    }
    // The resting place DoScale returns to when zooming out. The pan is not part of it, because
    // that moves the content inside the panel.
    startPos = panel->transform()->localPosition();
    for (size_t i = 0; i < ship->rooms.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        std::shared_ptr<Room> room = ship->rooms[i];
        // The closure shares ownership of the room, so the tap still has it after the loop has
        // moved on. One closure serves both the room button and the statue.
        auto open = [room] {
            // The live drawing's flag at tap time: a drag may have started since this was wired.
            if (ShipBodyUI::HasInstance() && ShipBodyUI::GetInstance()->isMoving) return;
            if (ShipMainUI::isMoving) return;
            ShipBodySceneUI::GetInstance()->InitRoomUI(room);
        };
        eng::GameObject* button = UIHelper::Get(ShipBodyUIDecendantsBag, "room_" + std::to_string(n));
        auto* b = button ? button->GetComponent<eng::Button>() : nullptr;
        if (!b) {
            tLog::LogError("ShipBodyUI: ship model " + modelId + " has no room button \"room_" + std::to_string(n) + "\"", "");
            // The rest of this room's setup is skipped as well, including its figure and level-up
            // arrow; the other rooms go on.
            continue;
        }
        b->onClick.Add(open);
        // InitEquipAndSailor hides the room image when a figurehead is fitted, and the button with
        // it, so the statue needs the same action.
        if (room && room->roomTypeId == RoomTypeId::figurehead)
            if (eng::GameObject* statue = UIHelper::Get(ShipBodyUIDecendantsBag, "shipStatue"))
                if (auto* sb = statue->GetComponent<eng::Button>()) sb->onClick.Add(open);
        InitEquipAndSailor(n, room);
    }
    // Must be set before ShipScale, which applies this field to the panel's children.
    scale = manager ? manager->currentScale : Global::defaultShipScale;
    ShipScale();
    ReplaceCannonPicture();
    return panel;
}

void ShipBodyUI::InitEquipAndSailor(int num, const std::shared_ptr<Room>& room) {
    if (!room || !ship) return;
    const std::string n = std::to_string(num);
    const DecendantsBag& bag = ShipBodyUIDecendantsBag;
    // The arrow shows while the room is behind the ship: a level 3 room on a level 5 ship has it,
    // a level 5 room does not.
    if (eng::GameObject* up = UIHelper::Get(bag, "UpArrow_" + n)) up->SetActive(room->lv < ship->lv);
    const int kind = static_cast<int>(room->roomTypeId);
    // Types outside this range get no picture or figure, just the arrow above.
    if (kind < 2601 || kind > 2611) return;
    eng::GameObject* image = UIHelper::Get(bag, "room_" + n);
    eng::GameObject* anim = UIHelper::Get(bag, "room_" + n + "_anim");
    eng::GameObject* empty = UIHelper::Get(bag, "Empty_" + n);
    eng::GameObject* statue = UIHelper::Get(bag, "shipStatue");
    Equip* equip = room->equip.get();
    // An empty equipId counts as no equipment, so the cases below need to test only the
    // configuration.
    const EquipConf* equipConf = equip && !equip->equipId.empty() ? equip->GetConf() : nullptr;
    switch (room->roomTypeId) {
        case RoomTypeId::warehouse:
            // Made transparent and not inactive, because the room's button sits on the same object
            // and must still take taps.
            SetAlpha(image, 0);
            PutFigure(num, anim, ShipBodyAvatar::GetRanDomSailorAnim(), *room);
            break;
        case RoomTypeId::figurehead:
            // Statue and room image take turns: one is shown exactly when the other is hidden, so
            // fitting or removing the equipment can be redrawn either way.
            if (equipConf && !equipConf->id.empty()) {
                SetSprite(statue, Atlas(equipConf->id));
                Show(statue, true);
                Show(image, false);
            } else {
                SetSprite(statue, Atlas("2609"));
                Show(statue, false);
                Show(image, true);
            }
            break;
        case RoomTypeId::desk:
            // Without usable equipment the picture comes from the atlas. The ancestorEquip case
            // works alike, but names its file by the icon field, not the id.
            SetSprite(image, equipConf && !equipConf->id.empty()
                                 ? SpritesDataManager::getSprite("icon/equipIcon/" + equipConf->id)
                                 : Atlas("2610"));
            break;
        case RoomTypeId::ancestorEquip:
            SetSprite(image, equipConf && !equipConf->id.empty()
                                 ? SpritesDataManager::getSprite("icon/AncestorsPendant/" + equipConf->icon)
                                 : Atlas("2611"));
            break;
        default: {
            std::shared_ptr<Sailor> sailor;
            if (!room->sailorId.empty() && Grid::userData) {
                sailor = Grid::userData->GetSailorByUUID(room->sailorId);
                // A sailor id that matches nobody is logged, and the room is then drawn as empty.
                if (!sailor) tLog::LogError("ShipBodyUI: room " + n + " names sailor " + room->sailorId + ", who is not aboard", "");
            }
            // Image, empty mark and figure are all set on each call, so a room that gains or loses
            // its sailor leaves nothing of its former state on view.
            SetAlpha(image, sailor ? 0.0f : 1.0f);
            Show(empty, !sailor);
            if (sailor) PutFigure(num, anim, sailor->sailorConf.anime, *room);
            else Show(anim, false);
            break;
        }
    }
}

// Creates the figure through a ShipBodyAvatar on the placeholder, which is added on first use and
// reused later.
void ShipBodyUI::PutFigure(int num, eng::GameObject* placeholder, const std::string& animation, const Room& room) {
    if (!placeholder) return;
    auto* avatar = placeholder->GetComponent<ShipBodyAvatar>();
    if (!avatar) avatar = placeholder->AddComponent<ShipBodyAvatar>();
    eng::GameObject* figure = avatar->Create(animation, room, {0, 0, 0}, num);
    if (!figure) {
        Show(placeholder, false);  // the template or its data is missing: no stand-in box either
        return;
    }
    ShipBodyAvatar::CacheAnim(placeholder);
    // From here on the name leads to the figure, so later lookups in the bag get it instead of the
    // placeholder.
    ShipBodyUIDecendantsBag["room_" + std::to_string(num) + "_anim"] = figure;
    figure->SetActive(true);
}

// Gives cannon rooms the picture of their fitted equipment. Rooms with no equipment or no
// configuration keep the picture they have.
void ShipBodyUI::ReplaceCannonPicture() {
    if (!ship) return;
    for (size_t i = 0; i < ship->rooms.size(); ++i) {
        const auto& room = ship->rooms[i];
        if (!room || room->roomTypeId != RoomTypeId::cannonroom || !room->equip) continue;
        const EquipConf* conf = room->equip->GetConf();
        if (!conf) continue;
        SetSprite(UIHelper::Get(ShipBodyUIDecendantsBag, "room_" + std::to_string(i + 1)),
                  SpritesDataManager::getSprite("CabinNobody/" + conf->id));
    }
}

// Steps up and down are sized separately, each being the distance from the default to its own
// limit divided by numShipScale. If the default were 0.8, the maximum 1.2 and the count 4, "up"
// would add 0.1. Another mode adds nothing and only clamps.
float ShipBodyUI::StepScale(float s, const std::string& mode) {
    float step = 0;
    if (mode == "up") step = (Global::maxShipScale - Global::defaultShipScale) / static_cast<float>(Global::numShipScale);
    else if (mode == "down")
        step = -(Global::defaultShipScale - Global::minShipScale) / static_cast<float>(Global::numShipScale);
    return std::max(Global::minShipScale, std::min(Global::maxShipScale, s + step));
}

void ShipBodyUI::DoScale(const std::string& mode) {
    if (mode == "down") {
        // Zooming out also puts the panel back at its start position; zooming in leaves it alone.
        if (eng::GameObject* body = BodyUI.get()) {
            const eng::Vec3 p = body->transform()->localPosition();
            if (p.x != startPos.x || p.y != startPos.y) body->transform()->SetLocalPosition(startPos);
        }
    }
    scale = StepScale(scale, mode);
    currentScale = scale;
    // The manager outlives this instance, so the zoom survives a rebuild of the drawing.
    if (ShipBodyManager* m = Grid::shipBodyManager.get()) m->currentScale = scale;
    ShipScale();
}

void ShipBodyUI::ShipScale() {
    // Scales the panel's children and not the panel itself.
    if (eng::GameObject* body = BodyUI.get())
        for (auto& child : body->children()) child->transform()->SetLocalScale({scale, scale, 0});
}

// Applies a zoom given by the caller and stores it in the manager. The scale field is not changed,
// so the next DoScale step starts from the value held there; SetScale changes that one. Without
// children to scale, the manager keeps its old zoom.
void ShipBodyUI::ShipScale(float s) {
    eng::GameObject* body = BodyUI.get();
    if (!body || body->children().empty()) return;
    for (auto& child : body->children()) child->transform()->SetLocalScale({s, s, 0});
    if (ShipBodyManager* m = Grid::shipBodyManager.get()) m->currentScale = s;
}
