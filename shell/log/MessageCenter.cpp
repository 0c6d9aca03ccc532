/*
 * Keeps a list of shared subscriptions per message name and calls them in the order they were
 * added. Add makes the table on first use. Removal both takes an entry out of its list and marks
 * it dropped, because a running Dispatch walks its own copy and can only learn of the removal from
 * the mark. Observers found dead on a walk are taken out once it ends.
 */
#include "shell/log/MessageCenter.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace Brenmoor {
namespace {

struct Subscription {
    MessageData record;
    // The observer's identity, kept apart from the handle so that it still matches while the
    // observer is being destroyed (its OnDestroy removes itself).
    uint32_t slot = 0;
    uint32_t generation = 0;
    // Removed while a dispatch was walking its copy of the list: not called any more.
    bool dropped = false;
};
using SubscriptionList = std::vector<std::shared_ptr<Subscription>>;

// Null until the first Add; the other methods treat that as an empty table.
std::unique_ptr<std::unordered_map<std::string, SubscriptionList>> mHashtable;

bool IsObserver(const Subscription& s, const eng::Behaviour* observer) {
    // Both numbers must match: the same slot with another generation is a different observer.
    return s.slot == observer->handleSlot() && s.generation == observer->handleGeneration();
}

void EnsureTable() {
    if (mHashtable) return;
    mHashtable = std::make_unique<std::unordered_map<std::string, SubscriptionList>>();
    static bool hooked = false;
    // The hook empties the table on an engine reset, and the flag keeps it from being registered
    // twice.
    if (!hooked) {
        hooked = true;
        eng::Engine::AddResetHook([] { MessageCenter::RemoveAll(); });
    }
}

// Without a callback, all of the observer's entries in this list go.
void RemoveMatching(SubscriptionList& list, const eng::Behaviour* observer, const std::optional<std::string>& callback) {
    std::erase_if(list, [&](const std::shared_ptr<Subscription>& s) {
        if (!IsObserver(*s, observer) || (callback && s->record.callback != *callback)) return false;
        // Marked before the erase, since a dispatch under way may still hold this same object in
        // its copy.
        s->dropped = true;
        return true;
    });
}

}  // namespace

void MessageCenter::Add(eng::Behaviour* observer, const std::string& msgName) { Add(observer, msgName, msgName); }

void MessageCenter::Add(eng::Behaviour* observer, const std::string& msgName, const std::string& callback) {
    if (msgName.empty()) {
        eng::Log::Error("msgName cannot be null!");
        return;
    }
    if (callback.empty()) {
        eng::Log::Error("callback cannot be null!");
        return;
    }
    if (!observer) {
        eng::Log::Error("Observer cannot be null!");
        return;
    }
    EnsureTable();
    SubscriptionList& list = (*mHashtable)[msgName];
    // The same observer, name and callback count once, so adding them twice still gives one call
    // per dispatch. Another callback on the same observer gets its own entry.
    for (const auto& s : list)
        if (IsObserver(*s, observer) && s->record.callback == callback) return;
    auto s = std::make_shared<Subscription>();
    s->record.observer = observer;
    s->record.msgName = msgName;
    s->record.callback = callback;
    s->slot = observer->handleSlot();
    s->generation = observer->handleGeneration();
    list.push_back(std::move(s));
}

void MessageCenter::Remove(eng::Behaviour* observer) { Remove(observer, std::nullopt, std::nullopt); }

void MessageCenter::Remove(eng::Behaviour* observer, const std::string& msgName) {
    Remove(observer, std::optional<std::string>(msgName), std::nullopt);
}

void MessageCenter::Remove(eng::Behaviour* observer, const std::optional<std::string>& msgName,
                           const std::optional<std::string>& callback) {
    if (!mHashtable || !observer) return;
    if (msgName) {
        auto it = mHashtable->find(*msgName);
        if (it != mHashtable->end()) RemoveMatching(it->second, observer, callback);
        return;
    }
    // Only the lists shrink here and the names stay in the map, so the loop's iterators remain
    // valid.
    for (auto& [name, list] : *mHashtable) RemoveMatching(list, observer, callback);
}

void MessageCenter::RemoveAll() {
    if (!mHashtable) return;
    // Marks come first: after the clear, a running dispatch could no longer be told to stop.
    for (auto& [name, list] : *mHashtable)
        for (auto& s : list) s->dropped = true;
    mHashtable->clear();
}

void MessageCenter::Dispatch(eng::Component* aSender, const std::string& aMsgName) { Dispatch(aSender, aMsgName, std::any()); }

void MessageCenter::Dispatch(eng::Component* aSender, const std::string& aMsgName, std::any aData) {
    if (!mHashtable || !aSender) return;
    auto it = mHashtable->find(aMsgName);
    if (it == mHashtable->end()) return;
    // Handlers may subscribe and unsubscribe, so walk a copy; subscriptions added meanwhile wait
    // for the next dispatch, removed ones are skipped.
    const SubscriptionList walk = it->second;
    // Plain pointers are enough, as `walk` keeps the entries alive to the end. For the same reason
    // a new subscription can't turn up at one of these addresses.
    std::vector<const Subscription*> dead;
    for (const auto& s : walk) {
        if (s->dropped) continue;
        eng::Behaviour* observer = s->record.observer.get();
        if (!observer) {
            dead.push_back(s.get());
            continue;
        }
        s->record.sender = aSender;
        s->record.data = aData;
        // The handler gets a copy of the record, so a nested dispatch of the same message, which
        // overwrites the sender and data in the shared one, doesn't change what this handler was
        // given.
        observer->CallMethod(s->record.callback, std::any(s->record));
    }
    if (dead.empty()) return;
    // Looked up anew because `it` may be stale: a handler that subscribes to a new name can make
    // the map rehash.
    auto again = mHashtable->find(aMsgName);  // a handler may have emptied the table
    if (again == mHashtable->end()) return;
    std::erase_if(again->second, [&](const std::shared_ptr<Subscription>& s) {
        return std::find(dead.begin(), dead.end(), s.get()) != dead.end();
    });
}

int MessageCenter::Count(const std::string& msgName) {
    if (!mHashtable) return 0;
    auto it = mHashtable->find(msgName);
    return it == mHashtable->end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace Brenmoor
