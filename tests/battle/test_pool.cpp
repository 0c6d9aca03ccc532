// The object pool: first in, first out, copies named like their template, delayed hand-backs.
#include "engine/res/Resources.h"
#include "tests/battle/BattleFixture.h"

class PoolTest : public BattleUnitTest {
protected:
    ObjectPool* MakePool(bool usePool) {
        eng::GameObject* go = eng::GameObject::Create("Pool");
        auto* pool = go->AddComponent<ObjectPool>();
        pool->objectPrefabs = {eng::Resources::LoadPrefab("Prefabs/battle/pool/Shell"),
                               eng::Resources::LoadPrefab("Prefabs/battle/pool/Blast_1")};
        pool->amountToBuffer = {3};  // Blast_1 lies beyond it: the default amount
        pool->usePool = usePool;
        // The pool fills itself in its first frame, so the prefabs, amounts and flag must all be
        // set before it.
        Frames(1);
        return pool;
    }
};

TEST_F(PoolTest, FourthShellIsMadeAndAllFourComeBack) {
    ObjectPool* pool = MakePool(true);
    EXPECT_EQ(ObjectPool::instance.get(), pool);
    EXPECT_EQ(pool->Waiting("Shell"), 3u);
    EXPECT_EQ(pool->Waiting("Blast_1"), 3u);
    std::vector<eng::GameObject*> shells;
    // Three copies are waiting, so the fourth call finds the queue empty and has to make one.
    for (int i = 0; i < 4; ++i) shells.push_back(pool->GetObjectForType("Shell", nullptr));
    for (eng::GameObject* s : shells) {
        ASSERT_TRUE(s);
        // PoolObject is passed no key, so a copy must keep its template's exact name to return to
        // the right queue.
        EXPECT_EQ(s->name, "Shell");
        EXPECT_TRUE(s->activeSelf());
    }
    EXPECT_EQ(pool->Waiting("Shell"), 0u);
    for (eng::GameObject* s : shells) pool->PoolObject(s, 0);
    // The queue keeps the extra copy: the buffered amount is a starting size, not a limit.
    EXPECT_EQ(pool->Waiting("Shell"), 4u);
    EXPECT_FALSE(shells[0]->activeSelf());
    // First in, first out: the first one given back is the next one taken.
    EXPECT_EQ(pool->GetObjectForType("Shell", nullptr), shells[0]);
}

TEST_F(PoolTest, UnknownKeyGivesNothingAndAStrangerIsLeftAlone) {
    ObjectPool* pool = MakePool(true);
    EXPECT_EQ(pool->GetObjectForType("Chicken", nullptr), nullptr);
    eng::GameObject* stranger = eng::GameObject::Create("Stranger");
    pool->PoolObject(stranger, 0);
    // An object the pool does not know is neither switched off nor moved under another parent.
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->parent(), nullptr);
}

TEST_F(PoolTest, DelayedHandBackStaysVisibleUntilItsTime) {
    ObjectPool* pool = MakePool(true);
    eng::GameObject* s = pool->GetObjectForType("Shell", nullptr);
    pool->PoolObject(s, 0.5f);
    Frames(27);  // 0.45 s
    EXPECT_TRUE(s->activeSelf());
    EXPECT_EQ(pool->Waiting("Shell"), 2u);
    // Makes 33 frames, or 0.55 s, just past the delay. Until then the shell is not counted as
    // waiting, so it cannot be handed out while still visible.
    Frames(6);
    EXPECT_FALSE(s->activeSelf());
    EXPECT_EQ(pool->Waiting("Shell"), 3u);
}

TEST_F(PoolTest, WithoutPoolingCopiesAreMadeAndDestroyed) {
    ObjectPool* pool = MakePool(false);
    EXPECT_EQ(pool->Waiting("Shell"), 0u);
    // The Ref shows the destruction: with pooling off, handing back destroys the copy, which takes
    // a frame to complete.
    eng::Ref<eng::GameObject> s = pool->GetObjectForType("Shell", nullptr);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "Shell");
    pool->PoolObject(s.get(), 0);
    Frames(1);
    EXPECT_FALSE(s);
}
