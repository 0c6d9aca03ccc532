/*
 * Builds the sailor figures shown in ship rooms and dresses them with images. Create names, sorts
 * and scales a figure that DoCreate has copied from a template and placed next to its placeholder;
 * Avatar then reads the part list for the animation and puts one texture on each named slot. The
 * same component class sits on both placeholder and figure: creation runs on the first, dressing
 * on the second. Parsed skeleton data is cached per prefab, and each figure changes only its own
 * copy of it.
 */
#include "fleet/figures/ShipBodyAvatar.h"

#include <map>
#include <set>

#include "data/fleet/Equip.h"
#include "data/fleet/Room.h"
#include "data/rows/fleet/EquipConf.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/Resources.h"
#include "shell/cache/AnimUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(ShipBodyAvatar);

namespace {
// The room panels' figure, through the shell's entry: the placeholder's scale, nothing added to the order.
const StandInInstall kRoomFigures([] {
    AnimUtil::createRoomFigure = [](eng::GameObject* placeholder, const std::string& anim, const Room& room) -> eng::GameObject* {
        // The component is reused, so asking again for a figure on the same placeholder does not
        // stack up components.
        auto* avatar = placeholder->GetComponent<ShipBodyAvatar>();
        if (!avatar) avatar = placeholder->AddComponent<ShipBodyAvatar>();
        return avatar->Create(anim, room, placeholder->transform()->localScale(), 0);
    };
    AnimUtil::randomSailorAnim = [] { return ShipBodyAvatar::GetRanDomSailorAnim(); };
});
}  // namespace

namespace {
// A missing template, skeleton data or part row is told once per path, not once per figure.
void ReportOnce(const std::string& what) {
    static std::set<std::string> told;
    // insert reports whether the text is new, so a repeated message is dropped for the rest of the
    // run.
    if (told.insert(what).second) tLog::LogError(what, "");
}

// Empty segments read as one slash, as a file system does ("a//b" is "a/b").
std::string CollapseSlashes(const std::string& path) {
    std::string out;
    for (char c : path)
        if (c != '/' || out.empty() || out.back() != '/') out += c;
    return out;
}

std::shared_ptr<eng::Sprite> LoadTexture(const std::string& path) {
    std::string p = CollapseSlashes(path);
    // The sprite cache reads below "Sprites/" itself.
    if (p.rfind(SpritesDataManager::spritesPath, 0) == 0) p = p.substr(SpritesDataManager::spritesPath.size());
    auto s = SpritesDataManager::getSprite(p);
    // The cache's placeholder sprite counts as missing, so PutOn leaves the slot's present image
    // instead of covering it.
    return s && !s->placeholder ? s : nullptr;
}

// Parsed skeleton data per prefab: each figure then takes its own copy.
std::shared_ptr<eng::SkeletonData> DataOf(const std::shared_ptr<eng::Prefab>& prefab) {
    // Keyed by address, which a later prefab may reuse once the first is freed. The weak pointer
    // catches that: an entry counts only if it still locks to this very prefab. It also keeps the
    // cache from holding prefabs alive.
    static std::map<const eng::Prefab*, std::pair<std::weak_ptr<eng::Prefab>, std::shared_ptr<eng::SkeletonData>>> parsed;
    auto it = parsed.find(prefab.get());
    if (it != parsed.end() && it->second.first.lock() == prefab) return it->second.second;
    auto data = eng::SkeletonDataAsset::FromPrefab(*prefab);
    // A failed parse is not stored, so the next figure tries again.
    if (data) parsed[prefab.get()] = {prefab, data};
    return data;
}
}  // namespace

// Only the engine room looks at its equipment: 1701 and 1702 add "_2", 1703 and 1704 add "_1". An
// empty engine room or another id falls back to the plain number.
std::string ShipBodyAvatar::RoomKey(RoomTypeId roomType, const Equip* equip) {
    const std::string kind = std::to_string(static_cast<int>(roomType));
    if (roomType != RoomTypeId::engineroom || !equip) return kind;
    const std::string& id = equip->equipId;
    if (id == "1701" || id == "1702") return kind + "_2";
    if (id == "1703" || id == "1704") return kind + "_1";
    return kind;
}

ShipBodyAvatar::Resource ShipBodyAvatar::GetAvatarResource(const std::string& anim, RoomTypeId roomType,
                                                           const Equip* equip) {
    // The body type is the text before the first underscore: "short_002" gives "short", so its
    // template is "UI/ShipBody/ShipAnim/short/" plus the room key and "/anim". A name without an
    // underscore is used whole.
    const std::string body = anim.substr(0, anim.find('_'));
    const std::string key = RoomKey(roomType, equip);
    const std::string dir = "UI/ShipBody/ShipAnim/" + body + "/" + key + "/";
    return {dir + "anim", dir + body + "_SkeletonData", key};
}

std::string ShipBodyAvatar::GetRanDomSailorAnim() {
    const int n = MathUtil::GetIntRandom(0, 5000, true);
    // Each thousand stands for one entry: 3420 gives index 3, "girl_010". The remainder brings
    // 5000, which would be index 5, back to 0.
    return sailorAnimList[static_cast<size_t>(n / 1000) % sailorAnimList.size()];
}

ShipBodyAvatar::Part ShipBodyAvatar::PartOf(const std::string& p) {
    const size_t first = p.find('_');
    const std::string kind = p.substr(0, first);
    std::string middle;
    if (first != std::string::npos) {
        // The middle lies between the first and last underscore. With a single underscore both are
        // the same position and the middle stays empty.
        const size_t last = p.rfind('_');
        if (last > first) middle = p.substr(first + 1, last - first - 1);
    }
    std::string slot = kind + "_" + middle;
    // Only these two body types have slots ending in "_001": "fat_head_002" goes on "fat_head",
    // but "girl_head_002" on "girl_head_001".
    if (kind == "girl" || kind == "short") slot += "_001";
    return {PartTextureBase + kind + "/" + middle + "/" + p, slot};
}

std::string ShipBodyAvatar::FigureName(const std::string& anim, const Room& room) {
    std::string kind = RoomTableName(room.roomTypeId);
    // A kind without a table name is written as its number, so the name still tells rooms apart.
    if (kind.empty()) kind = std::to_string(static_cast<int>(room.roomTypeId));
    std::string name = anim + "_" + kind;
    if (room.equip) name += "_" + room.equip->equipId;
    return name;
}

eng::GameObject* ShipBodyAvatar::Create(const std::string& anim, const Room& room, eng::Vec3 scale, int sortAdd) {
    const std::string name = FigureName(anim, room);
    eng::GameObject* figure = DoCreate(anim, room);
    if (!figure) return nullptr;
    // Set after DoCreate, which gives the figure the placeholder's name.
    figure->name = name;
    // Multiplying by 20 leaves room between neighbouring template orders for sortAdd: order 2 with
    // sortAdd 3 becomes 43, still below the 60 of order 3. A sortAdd of 20 or more would reach the
    // next order.
    if (auto* r = figure->GetComponent<eng::SkeletonRenderer>()) r->sortingOrder = r->sortingOrder * 20 + sortAdd;
    // Compares the squared length with a tiny limit, so a scale that is only nearly zero is
    // replaced too.
    const bool zero = scale.x * scale.x + scale.y * scale.y + scale.z * scale.z < 1e-10f;
    figure->transform()->SetLocalScale(zero ? eng::Vec3{100, 100, 1} : scale);
    return figure;
}

eng::GameObject* ShipBodyAvatar::DoCreate(const std::string& anim, const Room& room) {
    const Resource res = GetAvatarResource(anim, room.roomTypeId, room.equip.get());
    auto templ = PrefabDataManager::getPrefab(res.anim);
    auto dataPrefab = PrefabDataManager::getPrefab(res.skeletonData);
    // Both files are checked before giving up, so one attempt reports both when both are missing.
    if (!templ) ReportOnce("ShipBodyAvatar: no figure template Prefabs/" + res.anim);
    if (!dataPrefab) ReportOnce("ShipBodyAvatar: no skeleton data Prefabs/" + res.skeletonData);
    if (!templ || !dataPrefab) return nullptr;
    auto data = DataOf(dataPrefab);
    if (!data) return nullptr;
    eng::GameObject* holder = gameObject();
    eng::GameObject* figure = templ->Instantiate(holder->transform());
    if (!figure) return nullptr;
    auto* skeleton = figure->GetComponent<eng::SkeletonAnimation>();
    if (!skeleton) skeleton = figure->AddComponent<eng::SkeletonAnimation>();
    // Read before the skeleton data is replaced, and started again below only if track 0 is then
    // empty.
    const std::string start = skeleton->startAnimation;
    // A copy, because dressing edits the slots' attachments; with shared data one sailor's clothes
    // would show up on others.
    skeleton->SetSkeletonData(data->Copy());
    if (!start.empty() && !skeleton->state().GetCurrent(0)) skeleton->state().SetAnimation(0, start, skeleton->startLoop);
    figure->name = holder->name;
    // Standing on the placeholder's pivot (its feet), as a plain child of it would.
    figure->transform()->SetPosition(holder->transform()->position());
    // Moved out to be the placeholder's next sibling. A placeholder without a parent keeps the
    // figure as its child.
    if (eng::GameObject* parent = holder->parent()) {
        figure->SetParent(parent, true);
        figure->SetSiblingIndex(holder->GetSiblingIndex() + 1);
    }
    // Dressing goes through the figure's own component, since Data reads the skeleton of the
    // object it sits on.
    auto* avatar = figure->GetComponent<ShipBodyAvatar>();
    if (!avatar) avatar = figure->AddComponent<ShipBodyAvatar>();
    avatar->Avatar(anim, res.key, room.equip.get());
    return figure;
}

std::shared_ptr<eng::SkeletonData> ShipBodyAvatar::Data() const {
    auto* skeleton = gameObject() ? gameObject()->GetComponent<eng::SkeletonAnimation>() : nullptr;
    return skeleton ? skeleton->skeletonData() : nullptr;
}

void ShipBodyAvatar::PutOn(const std::string& slot, const std::string& texturePath) {
    auto data = Data();
    if (!data) return;
    // An unknown slot or a missing texture is passed on as null, and the call then changes
    // nothing.
    CreateRegionAttachmentByTexture(data->FindSlot(slot), LoadTexture(texturePath));
}

void ShipBodyAvatar::Avatar(const std::string& anime, const std::string& roomId, const Equip* equip) {
    gameObject()->SetActive(true);
    const std::string body = anime.substr(0, anime.find('_'));
    // The body type names the table and the full animation name its row, so "fat_012" is looked up
    // in table "fat".
    auto row = JsonDataManager::getDataById(body, anime);
    const JsonDataManager::Json* parts = row && row->is_object() && row->contains("part") ? &(*row)["part"] : nullptr;
    if (!parts || !parts->is_array()) {
        // A missing part list does not end the method: a cannon can still be put on below.
        ReportOnce("ShipBodyAvatar: table " + body + " has no part list for " + anime + "; the figure stays undressed");
    } else {
        for (const auto& p : *parts) {
            if (!p.is_string()) continue;
            const Part part = PartOf(p.get<std::string>());
            PutOn(part.slot, part.texture);
        }
    }
    // Compares the room key from RoomKey, not the enum. Without equipment the template's cannon
    // images stay.
    if (roomId != "2605" || !equip) return;
    const EquipConf* conf = const_cast<Equip*>(equip)->GetConf();
    const std::string model = conf && !conf->id.empty() ? conf->id : equip->equipId;
    const std::string t = CannonTextureBase + model;
    // Nine slots share three images: the plain one, "a" and "b". Slots this skeleton lacks are
    // skipped by PutOn.
    const std::pair<const char*, std::string> cannons[] = {{"1615", t},       {"1615a", t + "a"},  {"1615b", t + "b"},
                                                           {"1617", t},       {"1615a2", t + "a"}, {"1615b2", t + "b"},
                                                           {"1616", t},       {"1615a3", t + "a"}, {"1615b3", t + "b"}};
    for (const auto& [slot, path] : cannons) PutOn(slot, path);
}

// Keeps nothing, despite its name: the figure is destroyed.
void ShipBodyAvatar::CacheAnim(eng::GameObject* go) {
    if (go) eng::Object::Destroy(go);
}

std::shared_ptr<eng::Material> ShipBodyAvatar::CreateRegionAttachmentByTexture(eng::Slot* slot,
                                                                               const std::shared_ptr<eng::Sprite>& texture) {
    // The kind must be checked before the cast below, which does no check of its own.
    if (!slot || !texture || !slot->attachment() || slot->attachment()->kind != eng::Attachment::Kind::Region) return nullptr;
    // This is the slot's existing attachment, edited in place, so its skeleton data must belong to
    // one figure only.
    auto att = std::static_pointer_cast<eng::RegionAttachment>(slot->attachment());
    auto page = std::make_shared<eng::AtlasPage>();
    page->name = texture->name();
    page->width = texture->width;
    page->height = texture->height;
    page->uWrap = page->vWrap = eng::TextureWrap::ClampToEdge;
    // The texture becomes an atlas page with a single region covering all of it, so there are no
    // offsets to work out.
    auto region = std::make_shared<eng::AtlasRegion>();
    region->page = page;
    region->name = texture->name();
    region->width = region->originalWidth = texture->width;
    region->height = region->originalHeight = texture->height;
    region->rotate = false;
    att->rendererObject = region;
    // The whole image is used, with v running from 1 down to 0. Rotation is cleared as well,
    // because the replaced region may have been stored turned in its atlas.
    att->u = 0, att->v = 1, att->u2 = 1, att->v2 = 0;
    att->rotate = false;
    auto material = std::make_shared<eng::Material>();
    material->shader = eng::Material::DefaultSpriteShader;
    material->mainTexture = texture;
    // Ties the page to its material; the region already points to the page, so the material can be
    // reached from the attachment.
    page->rendererObject = material;
    // The size follows the new texture's pixels, so a part of another size is not stretched to the
    // old one's.
    att->width = att->regionWidth = static_cast<float>(texture->width);
    att->height = att->regionHeight = static_cast<float>(texture->height);
    slot->SetAttachment(att);
    return material;
}
