// The sailor figures: resource names, part paths and slots, the figure beside its placeholder with
// its name, order and scale, dressing (and a cannon room's nine cannon slots), the room panels'
// figure, and what missing pieces do.
#include "data/fleet/Equip.h"
#include "data/fleet/Sailor.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/res/Resources.h"
#include "fleet/figures/ShipBodyAvatar.h"
#include "engine/ui/Canvas.h"
#include "shell/cache/AnimUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/PrefabDataManager.h"
#include "tests/fleet/ShipBodyFixture.h"

namespace {
// Each missing link gives null: no figure, no skeleton component, no data, no such slot, no
// attachment, or an attachment of another kind. The kind is compared before the static_cast
// because that cast checks nothing at run time. The pointer is borrowed from the slot's
// attachment, so don't keep it past a change of dressing.
const eng::RegionAttachment* RegionOn(eng::GameObject* figure, const std::string& slot) {
    auto* skeleton = figure ? figure->GetComponent<eng::SkeletonAnimation>() : nullptr;
    const eng::Slot* s = skeleton && skeleton->skeletonData() ? skeleton->skeletonData()->FindSlot(slot) : nullptr;
    return s && s->attachment() && s->attachment()->kind == eng::Attachment::Kind::Region
               ? static_cast<const eng::RegionAttachment*>(s->attachment().get())
               : nullptr;
}
// An empty string stands for a slot without a region attachment as well as for an attachment
// without a texture. A test that must tell the two apart asks RegionOn too.
std::string TextureOn(eng::GameObject* figure, const std::string& slot) {
    const eng::RegionAttachment* r = RegionOn(figure, slot);
    return r && r->texture() ? r->texture()->path : std::string();
}

class ShipFiguresTest : public ShipBodyTest {
protected:
    // A placeholder as the drawing and the room panels have it, under a holder of its own.
    eng::GameObject* Placeholder(const std::string& name = "room_1_anim") {
        // Each call makes a new holder, so figures built from two placeholders don't share a
        // parent, and a test can count what was built beside one of them. What comes back is the
        // child, which is why callers reach the holder through parent().
        eng::GameObject* holder = eng::GameObject::CreateUI("Holder");
        holder->AddComponent<eng::Canvas>();
        eng::GameObject* p = eng::GameObject::CreateUI(name, holder);
        p->AddComponent<eng::Image>();
        return p;
    }
    // Without an equipment id, room.equip stays null. With one, the Equip is built by its default
    // constructor and gets its id alone, which is enough for naming and dressing; the desk test
    // uses the constructor that takes an id instead.
    static Room MakeRoom(RoomTypeId kind, const std::string& equipId = "") {
        Room room;
        room.roomTypeId = kind;
        if (!equipId.empty()) {
            room.equip = std::make_shared<Equip>();
            room.equip->equipId = equipId;
        }
        return room;
    }
};
}  // namespace

TEST_F(ShipFiguresTest, PartNamesGiveTheirTexturePathAndSlot) {
    struct Case {
        const char* part;
        const char* texture;
        const char* slot;
    };
    // The first piece and the middle pieces name the folders, and the whole part name is the file.
    // short_head_002 goes on the slot ending in 001, so differently numbered heads of one body
    // share a slot. The skin_head_010 row drops the number altogether, and short_cap gets a double
    // underscore because its middle is empty.
    const Case cases[] = {
        {"short_head_002", "Sprites/ShipBody/short/head/short_head_002", "short_head_001"},
        {"girl_hair_long_010", "Sprites/ShipBody/girl/hair_long/girl_hair_long_010", "girl_hair_long_001"},
        {"skin_head_010", "Sprites/ShipBody/skin/head/skin_head_010", "skin_head"},
        // Two pieces: an empty middle folder, read as one slash when loaded.
        {"skin_head", "Sprites/ShipBody/skin//skin_head", "skin_"},
        {"short_cap", "Sprites/ShipBody/short//short_cap", "short__001"},
        {"fat", "Sprites/ShipBody/fat//fat", "fat_"},
    };
    for (const Case& c : cases) {
        const ShipBodyAvatar::Part p = ShipBodyAvatar::PartOf(c.part);
        EXPECT_EQ(p.texture, c.texture) << c.part;
        EXPECT_EQ(p.slot, c.slot) << c.part;
    }
    // The body is the text before the first underscore, so short_002 gives "short", and a name
    // without an underscore, such as plain, is its own body. The room kind picks the numbered
    // folder: 2606 for the kitchen, 2601 for the captain. Null equipment is allowed.
    const auto res = ShipBodyAvatar::GetAvatarResource("short_002", RoomTypeId::kitchen, nullptr);
    EXPECT_EQ(res.anim, "UI/ShipBody/ShipAnim/short/2606/anim");
    EXPECT_EQ(res.skeletonData, "UI/ShipBody/ShipAnim/short/2606/short_SkeletonData");
    EXPECT_EQ(ShipBodyAvatar::GetAvatarResource("plain", RoomTypeId::captain, nullptr).skeletonData,
              "UI/ShipBody/ShipAnim/plain/2601/plain_SkeletonData");
}

TEST_F(ShipFiguresTest, TheWarehouseHandStandsBesideItsPlaceholderDressedNamedOrderedAndScaled) {
    ASSERT_TRUE(Enter());
    // Room numbers in object names start at 1, so rooms[1] is room_2 and its figure answers to
    // room_2_anim.
    ASSERT_EQ(M().ship->rooms[1]->roomTypeId, RoomTypeId::warehouse);
    eng::GameObject* figure = Body("room_2_anim");
    ASSERT_TRUE(figure);
    ASSERT_TRUE(figure->GetComponent<ShipBodyAvatar>());
    // The test doesn't fix which sailor stands here, so it reads the animation back from the name:
    // short_002_warehouse would give short_002. If the suffix were missing, find would return
    // npos, anim would be the whole name and the next check would fail.
    const std::string anim = figure->name.substr(0, figure->name.find("_warehouse"));
    EXPECT_EQ(figure->name, anim + "_warehouse");
    EXPECT_NE(std::find(ShipBodyAvatar::sailorAnimList.begin(), ShipBodyAvatar::sailorAnimList.end(), anim),
              ShipBodyAvatar::sailorAnimList.end());
    EXPECT_EQ(figure->parent(), Body("room_2")) << "beside the placeholder, in its parent";
    // Create with 0 as its last argument gives 20, as the cannon test shows; the 2 here comes on
    // top of that.
    EXPECT_EQ(figure->GetComponent<eng::SkeletonRenderer>()->sortingOrder, 1 * 20 + 2);
    EXPECT_EQ(figure->transform()->localScale().x, 100);
    EXPECT_EQ(figure->transform()->localScale().z, 1);
    auto* skeleton = figure->GetComponent<eng::SkeletonAnimation>();
    // This has to be an ASSERT, since the next two lines read through the entry of track 0.
    ASSERT_TRUE(skeleton->state().GetCurrent(0));
    EXPECT_EQ(skeleton->state().GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(skeleton->state().GetCurrent(0)->loop);

    // Dressed from its table: each part's texture on its slot, and the draw list says so.
    const std::string body = anim.substr(0, anim.find('_'));
    // The body names the table and the full animation name is the row in it: for short_002, row
    // short_002 of table short.
    auto row = JsonDataManager::getDataById(body, anim);
    ASSERT_TRUE(row);
    h->Step(1);
    const auto& commands = eng::Renderer::BuildDrawList().commands;
    for (const auto& p : (*row)["part"]) {
        // PartOf is pinned by literal values in the first test, so here it can supply the slot and
        // texture to expect.
        const ShipBodyAvatar::Part part = ShipBodyAvatar::PartOf(p.get<std::string>());
        EXPECT_EQ(TextureOn(figure, part.slot), part.texture) << part.slot;
        // A draw command's path is the figure's path, then # and the slot name, which lets the
        // test find the one command that draws this part.
        const std::string path = figure->path() + "#" + part.slot;
        auto it = std::find_if(commands.begin(), commands.end(), [&](const eng::DrawCommand& c) { return c.path == path; });
        ASSERT_NE(it, commands.end()) << path;
        ASSERT_TRUE(it->sprite);
        EXPECT_EQ(it->sprite->path, part.texture);
    }
    // Each figure works on its own copy: the cached data stays undressed.
    auto cached = eng::SkeletonDataAsset::FromPrefab(*PrefabDataManager::getPrefab(
        ShipBodyAvatar::GetAvatarResource(anim, RoomTypeId::warehouse, nullptr).skeletonData));
    ASSERT_TRUE(cached);
    // The cast skips the kind check. It relies on the first part's slot holding a region
    // attachment, which the loop above has already seen on the figure.
    const auto* plain = static_cast<const eng::RegionAttachment*>(
        cached->FindSlot(ShipBodyAvatar::PartOf((*row)["part"][0].get<std::string>()).slot)->attachment().get());
    // If dressing wrote into the cached data, this texture would be set and the next figure built
    // from the same skeleton would start out in this one's clothes.
    EXPECT_FALSE(plain->texture());
}

TEST_F(ShipFiguresTest, ACannonRoomCarriesItsCannonOnTheNineSlotsAndOtherRoomsDoNot) {
    const Room cannon = MakeRoom(RoomTypeId::cannonroom, "1615");
    eng::GameObject* holder = Placeholder();
    auto* avatar = holder->AddComponent<ShipBodyAvatar>();
    eng::GameObject* figure = avatar->Create("soldier_008", cannon, {2, 3, 1}, 0);
    ASSERT_TRUE(figure);
    // The cannon's id becomes a third piece of the name, after the animation and the room kind.
    EXPECT_EQ(figure->name, "soldier_008_cannonroom_1615");
    EXPECT_EQ(figure->transform()->localScale().y, 3) << "a given scale is kept";
    EXPECT_EQ(figure->GetComponent<eng::SkeletonRenderer>()->sortingOrder, 20);
    const std::string t = "Sprites/ShipBody/artillery/1615";
    // Three pictures serve three slots each. The plain one goes on 1615, 1616 and 1617, so the
    // last two don't show textures of their own number; the a and b pictures go on the slots with
    // those letters, where 2 and 3 mark the repeats.
    const std::pair<const char*, std::string> want[] = {{"1615", t},       {"1615a", t + "a"},  {"1615b", t + "b"},
                                                        {"1617", t},       {"1615a2", t + "a"}, {"1615b2", t + "b"},
                                                        {"1616", t},       {"1615a3", t + "a"}, {"1615b3", t + "b"}};
    for (const auto& [slot, texture] : want) EXPECT_EQ(TextureOn(figure, slot), texture) << slot;
    const eng::RegionAttachment* barrel = RegionOn(figure, "1615");
    EXPECT_EQ(barrel->width, barrel->texture()->width) << "the attachment takes the texture's size";
    EXPECT_EQ(barrel->v, 1);
    // Clamping keeps filtering at the picture's border from mixing in pixels of the opposite edge,
    // as repeating would.
    EXPECT_EQ(barrel->rendererObject->page->uWrap, eng::TextureWrap::ClampToEdge);

    // The same dressing for another room kind puts no cannon on.
    eng::GameObject* other = Placeholder()->AddComponent<ShipBodyAvatar>()->Create("soldier_008", cannon, {}, 0);
    ASSERT_TRUE(other);
    auto* fresh = other->GetComponent<eng::SkeletonAnimation>();
    // Create has already put the cannon on this figure. Undressed data is set first, or those
    // textures would still be there and the empty check below would fail whatever Avatar did.
    fresh->SetSkeletonData(eng::SkeletonDataAsset::FromPrefab(
        *PrefabDataManager::getPrefab("UI/ShipBody/ShipAnim/soldier/2605/soldier_SkeletonData")));
    other->GetComponent<ShipBodyAvatar>()->Avatar("soldier_008", "2606", cannon.equip.get());
    EXPECT_EQ(TextureOn(other, "1615"), "");
    // The head shows that Avatar did dress the figure, so the bare cannon slot isn't just the
    // result of a call that did nothing.
    EXPECT_EQ(TextureOn(other, "soldier_head"), "Sprites/ShipBody/soldier/head/soldier_head_008");

    // Only rectangular images take a texture; a missing slot or texture changes nothing.
    auto* data = fresh->skeletonData().get();
    // Each of the three calls spoils one thing: an attachment that is no rectangle, then a null
    // slot, then a null sprite. All must return false rather than fail on the pointer.
    EXPECT_FALSE(ShipBodyAvatar::CreateRegionAttachmentByTexture(data->FindSlot("hit"), eng::Resources::LoadSprite("Sprites/ShipBody/artillery/1615")));
    EXPECT_FALSE(ShipBodyAvatar::CreateRegionAttachmentByTexture(nullptr, eng::Resources::LoadSprite("Sprites/ShipBody/artillery/1615")));
    EXPECT_FALSE(ShipBodyAvatar::CreateRegionAttachmentByTexture(data->FindSlot("1615"), nullptr));
}

TEST_F(ShipFiguresTest, MissingTemplatesAndPartRowsAreToldOnceAndLeaveThingsAsTheyWere) {
    eng::LogCapture log;
    eng::GameObject* holder = Placeholder();
    auto* avatar = holder->AddComponent<ShipBodyAvatar>();
    const Room kitchen = MakeRoom(RoomTypeId::kitchen);
    EXPECT_FALSE(avatar->Create("ghost_001", kitchen, {}, 0));
    // The same request is made again on purpose, to see whether a second failure writes a second
    // line.
    EXPECT_FALSE(avatar->Create("ghost_001", kitchen, {}, 0));
    const std::string text = log.text();
    const std::string templ = "Prefabs/UI/ShipBody/ShipAnim/ghost/2606/anim";
    ASSERT_NE(text.find(templ), std::string::npos);
    // First and last position are equal when the path occurs once. The ASSERT before it matters,
    // because with no occurrence both would be npos and equal as well.
    EXPECT_EQ(text.find(templ), text.rfind(templ)) << "one error per path";
    EXPECT_NE(text.find("ghost_SkeletonData"), std::string::npos);
    EXPECT_EQ(holder->parent()->children().size(), 1u) << "nothing built beside the placeholder";

    // A row the part table lacks: the figure is built, undressed, with one error line.
    eng::GameObject* figure = avatar->Create("short_999", kitchen, {}, 0);
    ASSERT_TRUE(figure);
    EXPECT_NE(log.text().find("short_999"), std::string::npos);
    EXPECT_EQ(TextureOn(figure, "short_head_001"), "");
    // TextureOn is also empty when the attachment is gone, so this line proves that the slot kept
    // its undressed one.
    EXPECT_TRUE(RegionOn(figure, "short_head_001"));
}

TEST_F(ShipFiguresTest, ARoomPanelShowsItsSailorOrItsEmptyMark) {
    // The mark starts switched off, so the empty room has to turn it on, while a room with a
    // figure has to leave it off. Both objects share a holder, as siblings.
    auto panel = [this] {
        eng::GameObject* anim = Placeholder("anim");
        eng::GameObject* background = eng::GameObject::CreateUI("background_1", anim->parent());
        background->SetActive(false);
        return DecendantsBag{{"anim", anim}, {"background_1", background}};
    };
    DecendantsBag empty = panel();
    AnimUtil::ReplaceRoomAnim(empty, MakeRoom(RoomTypeId::captain));
    EXPECT_TRUE(empty["background_1"]->activeSelf());
    EXPECT_FALSE(empty["anim"]->activeSelf());

    DecendantsBag store = panel();
    // The old address is kept before the call because the figure takes the placeholder's place in
    // the bag under the same key. It is compared and not read through.
    eng::GameObject* placeholder = store["anim"].get();
    AnimUtil::ReplaceRoomAnim(store, MakeRoom(RoomTypeId::warehouse));
    ASSERT_TRUE(store["anim"]);
    EXPECT_NE(store["anim"].get(), placeholder);
    EXPECT_TRUE(store["anim"]->activeSelf());
    EXPECT_FALSE(store["background_1"]->activeSelf());
    EXPECT_EQ(store["anim"]->GetComponent<eng::SkeletonRenderer>()->sortingOrder, 20) << "panels add nothing";

    // A crewed room draws its own sailor's animation.
    ShipPtr ship = User().team.ships[0];
    SailorPtr sailor = Sailor::Create("1170");
    ASSERT_TRUE(sailor);
    // The room stores just the sailor's UUID, so the sailor must be in the bag for GetSailorByUUID
    // to find it.
    User().sailorBag.push_back(sailor);
    std::shared_ptr<Room> crewed = ship->rooms[0];
    crewed->sailorId = sailor->UUID;
    DecendantsBag room = panel();
    AnimUtil::ReplaceRoomAnim(room, *crewed);
    const std::string anime = User().GetSailorByUUID(crewed->sailorId)->sailorConf.anime;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. The added underscore keeps short_00 from passing for short_002.
    EXPECT_EQ(room["anim"]->name.rfind(anime + "_", 0), 0u) << room["anim"]->name;
}

// A fitted desk and ancestor cabin show their equipment's own pictures.
TEST_F(ShipFiguresTest, AFittedDeskAndAncestorCabinShowTheirEquipmentsPictures) {
    AddShips({"2111"});
    ASSERT_TRUE(Enter());
    M().GetShipByIndex(1);
    Ship& ship = *M().ship;
    // Zero means not found yet. The numbers count from 1 like the object names, so index 3 is kept
    // as 4 and looked up as room_4, and a first room at index 0 still counts as found.
    int desk = 0, ancestor = 0;
    for (size_t i = 0; i < ship.rooms.size(); ++i) {
        Room& room = *ship.rooms[i];
        if (room.roomTypeId == RoomTypeId::desk && !desk) {
            room.equip = std::make_shared<Equip>("1023");
            desk = static_cast<int>(i) + 1;
        } else if (room.roomTypeId == RoomTypeId::ancestorEquip && !ancestor) {
            room.equip = std::make_shared<Equip>("1024");
            ancestor = static_cast<int>(i) + 1;
        }
    }
    ASSERT_TRUE(desk && ancestor);
    // The equipment was fitted after the scene had been set up, so the scene is set up again
    // before its pictures are read.
    ShipBodySceneUI::GetInstance()->InitShipBodySceneUI();
    auto picture = [](int n) {
        auto* image = Body("room_" + std::to_string(n))->GetComponent<eng::Image>();
        return image && image->sprite ? image->sprite->path : std::string("<none>");
    };
    EXPECT_EQ(picture(desk), "Sprites/icon/equipIcon/1023");
    EXPECT_EQ(picture(ancestor), "Sprites/icon/AncestorsPendant/equip_1024");
}
