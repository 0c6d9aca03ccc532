#pragma once
// Message bus by name between behaviours. A dispatch calls the subscribed method of every live
// observer by name, with the subscription record (sender and data filled in) as its argument.
#include <any>
#include <optional>
#include <string>

#include "shell/log/MessageData.h"

namespace Brenmoor {

class MessageCenter {
public:
    MessageCenter() = delete;

    static void Add(eng::Behaviour* observer, const std::string& msgName);
    static void Add(eng::Behaviour* observer, const std::string& msgName, const std::string& callback);

    static void Remove(eng::Behaviour* observer);
    static void Remove(eng::Behaviour* observer, const std::string& msgName);
    // A missing name or callback matches every one.
    static void Remove(eng::Behaviour* observer, const std::optional<std::string>& msgName,
                       const std::optional<std::string>& callback);
    static void RemoveAll();

    static void Dispatch(eng::Component* aSender, const std::string& aMsgName);
    static void Dispatch(eng::Component* aSender, const std::string& aMsgName, std::any aData);

    // Subscriptions currently held for a name (live or not yet found dead).
    static int Count(const std::string& msgName);
};

}  // namespace Brenmoor
