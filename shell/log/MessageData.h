#pragma once
// One subscription of the message bus. The observer's method receives a copy of it with the
// sender and data of the dispatch that is running.
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Brenmoor {

struct MessageData {
    eng::Ref<eng::Component> sender;  // of the latest dispatch; none before the first
    eng::Ref<eng::Behaviour> observer;
    std::string msgName;
    std::string callback;  // name of the observer's registered method
    std::any data;         // of the latest dispatch; empty when it had none
};

}  // namespace Brenmoor
