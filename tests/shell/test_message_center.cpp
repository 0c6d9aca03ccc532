// The message bus: subscriptions, dispatch by method name, dead observers, changes mid-dispatch.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/log/MessageCenter.h"
#include "tests/engine/EngineFixture.h"

using Brenmoor::MessageCenter;
using Brenmoor::MessageData;

namespace {

// One log shared by all listeners, so a test can check the order of calls between objects and not
// only within one. SetUp clears it and Take empties it.
std::vector<std::string> g_calls;

// Records "object.method" for each call; `onA` runs inside the OnA handler.
class Listener : public eng::Behaviour {
public:
    // A copy of the latest message received, kept so that a test can look at it after the dispatch
    // has ended.
    MessageData last;
    std::function<void()> onA;
    // The bus finds handlers by name, so a method has to be registered here to be callable. A name
    // that is not registered is skipped without an error, as the last test shows.
    Listener() {
        RegisterMethod("OnA", &Listener::OnA);
        RegisterMethod("OnB", &Listener::OnB);
    }
    // The call is recorded before the hook runs, so it is in the log even when the hook removes
    // subscriptions or destroys objects.
    void OnA(const std::any& a) {
        Record("OnA", a);
        if (onA) onA();
    }
    void OnB(const std::any& a) { Record("OnB", a); }

private:
    void Record(const char* method, const std::any& a) {
        g_calls.push_back(gameObject()->name + "." + method);
        // The pointer form of any_cast gives null on another type instead of throwing; `last` then
        // keeps its earlier value.
        if (const auto* d = std::any_cast<MessageData>(&a)) last = *d;
    }
};

class MessageCenterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        // The sender is a Listener too but is not subscribed to anything in these tests, so
        // "Sender" never shows up in the expected calls.
        sender_ = eng::GameObject::Create("Sender")->AddComponent<Listener>();
    }
    static Listener* Make(const char* name) { return eng::GameObject::Create(name)->AddComponent<Listener>(); }
    // Hands over the calls and leaves the log empty, so the next check sees only what came after
    // this one.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
    Listener* sender_ = nullptr;
};

using V = std::vector<std::string>;

}  // namespace

// A subscription is the same only if observer, message name and callback all match. The repeated
// OnA is dropped, while OnA and OnB under "Over" count as two and run in the order they were
// added.
TEST_F(MessageCenterTest, DuplicateAddKeepsOneAndTwoCallbacksBothRun) {
    Listener* a = Make("A");
    MessageCenter::Add(a, "OnA");  // the callback defaults to the message name
    MessageCenter::Add(a, "OnA", "OnA");
    EXPECT_EQ(MessageCenter::Count("OnA"), 1);

    MessageCenter::Add(a, "Over", "OnA");
    MessageCenter::Add(a, "Over", "OnB");
    EXPECT_EQ(MessageCenter::Count("Over"), 2);
    MessageCenter::Dispatch(sender_, "Over", std::any(7));
    EXPECT_EQ(Take(), (V{"A.OnA", "A.OnB"}));

    // The handler gets the subscription with this dispatch's sender and data.
    EXPECT_EQ(a->last.sender.get(), sender_);
    EXPECT_EQ(a->last.observer.get(), a);
    EXPECT_EQ(a->last.msgName, "Over");
    EXPECT_EQ(a->last.callback, "OnB");
    ASSERT_TRUE(a->last.data.has_value());
    EXPECT_EQ(std::any_cast<int>(a->last.data), 7);

    // Sent again without data, to show that the 7 is not kept in the subscription. Take only
    // throws away the two calls this makes.
    MessageCenter::Dispatch(sender_, "Over");
    Take();
    EXPECT_FALSE(a->last.data.has_value()) << "a dispatch without data must not show the previous one's";
}

TEST_F(MessageCenterTest, DestroyedObserverIsSkippedAndDropped) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    MessageCenter::Add(a, "Over", "OnA");
    MessageCenter::Add(b, "Over", "OnA");
    // Destroy is deferred, so a frame has to pass before the dispatch finds the observer gone.
    eng::Object::Destroy(a->gameObject());
    Frames(1);
    MessageCenter::Dispatch(sender_, "Over");
    EXPECT_EQ(Take(), (V{"B.OnA"}));
    EXPECT_EQ(MessageCenter::Count("Over"), 1);
}

TEST_F(MessageCenterTest, RemoveByObserverNameAndCallback) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    MessageCenter::Add(a, "One", "OnA");
    MessageCenter::Add(a, "Two", "OnA");
    MessageCenter::Add(a, "Two", "OnB");
    MessageCenter::Add(b, "One", "OnA");

    // No message name means any name, so this removes A's OnB wherever it is subscribed: "Two"
    // goes from 2 to 1, and its OnA stays.
    MessageCenter::Remove(a, std::nullopt, std::string("OnB"));
    EXPECT_EQ(MessageCenter::Count("Two"), 1);
    MessageCenter::Remove(a, "Nobody");  // a name nobody uses changes nothing
    // With the observer alone, everything A still has goes: its part of "One", where B stays, and
    // the last entry of "Two".
    MessageCenter::Remove(a);
    EXPECT_EQ(MessageCenter::Count("One"), 1);
    EXPECT_EQ(MessageCenter::Count("Two"), 0);
    MessageCenter::Dispatch(sender_, "One");
    MessageCenter::Dispatch(sender_, "Two");
    EXPECT_EQ(Take(), (V{"B.OnA"}));
}

// The list changes while it is being walked. A has already been called, B is removed and D
// destroyed before their turn, and C is added too late, so the first dispatch reaches A alone and
// the second C alone.
TEST_F(MessageCenterTest, HandlerChangesSubscriptionsDuringDispatch) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    Listener* c = Make("C");
    Listener* d = Make("D");
    MessageCenter::Add(a, "Over", "OnA");
    MessageCenter::Add(b, "Over", "OnA");
    MessageCenter::Add(d, "Over", "OnA");
    // Captures the locals by reference, which holds because the hook runs only inside this test's
    // dispatches.
    a->onA = [&] {
        MessageCenter::Remove(a);            // itself
        MessageCenter::Remove(b, "Over");    // one further down the list: it must not be called now
        MessageCenter::Add(c, "Over", "OnA");  // waits for the next dispatch
        eng::Object::DestroyImmediate(d->gameObject());
    };
    MessageCenter::Dispatch(sender_, "Over");
    EXPECT_EQ(Take(), (V{"A.OnA"}));
    EXPECT_EQ(MessageCenter::Count("Over"), 1) << "only C is left; the destroyed D is dropped";
    MessageCenter::Dispatch(sender_, "Over");
    EXPECT_EQ(Take(), (V{"C.OnA"}));
}

TEST_F(MessageCenterTest, HandlerEmptyingTheBusEndsTheDispatch) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    MessageCenter::Add(a, "Over", "OnA");
    MessageCenter::Add(b, "Over", "OnA");
    // Harsher than removing single entries: the whole bus is emptied under the running dispatch,
    // which must stop without reaching B.
    a->onA = [] { MessageCenter::RemoveAll(); };
    MessageCenter::Dispatch(sender_, "Over");
    EXPECT_EQ(Take(), (V{"A.OnA"}));
    EXPECT_EQ(MessageCenter::Count("Over"), 0);
}

TEST_F(MessageCenterTest, BadArgumentsAndEmptyDispatchesDoNothing) {
    Listener* a = Make("A");
    struct Case {
        eng::Behaviour* observer;
        const char* msgName;
        const char* callback;
        const char* error;
    };
    const Case cases[] = {
        {a, "", "OnA", "msgName cannot be null!"},
        {a, "Over", "", "callback cannot be null!"},
        {nullptr, "Over", "OnA", "Observer cannot be null!"},
    };
    // A new capture for each case, compared as a whole, so exactly one error line is allowed and
    // nothing from the case before can be mixed in.
    for (const auto& c : cases) {
        eng::LogCapture cap;
        MessageCenter::Add(c.observer, c.msgName, c.callback);
        EXPECT_EQ(cap.text(), std::string("[error] ") + c.error + "\n");
    }
    EXPECT_EQ(MessageCenter::Count("Over"), 0);

    MessageCenter::Add(a, "Over", "NoSuchMethod");
    // A valid subscription, so that the silence of the dispatch without a sender is due to the
    // missing sender and not to a missing handler.
    MessageCenter::Add(a, "Other", "OnA");
    eng::LogCapture cap;
    MessageCenter::Dispatch(sender_, "Over");       // no such method: skipped silently
    MessageCenter::Dispatch(nullptr, "Other");      // no sender
    MessageCenter::Dispatch(sender_, "Unheard");    // nobody subscribed
    EXPECT_EQ(cap.text(), "");
    EXPECT_TRUE(Take().empty());
}
