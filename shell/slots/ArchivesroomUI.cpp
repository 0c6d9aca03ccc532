#include "shell/slots/ArchivesroomUI.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { ArchivesroomUI::refresh = nullptr; });
    return true;
}();
}  // namespace

void ArchivesroomUI::Refresh() {
    if (refresh) return refresh();
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("ArchivesroomUI::Refresh: not built yet", "", 1);
}
