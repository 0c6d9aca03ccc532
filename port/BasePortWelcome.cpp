#include "port/BasePortWelcome.h"

#include "shell/log/NotBuiltYet.h"

BasePortWelcome::BasePortWelcome(PortBuildId id) : name("cmsg_chat_name_9000"), iconId("9999"), buildId(id) {
    NotBuiltYet("BasePortWelcome (the building's speaker)");
}
