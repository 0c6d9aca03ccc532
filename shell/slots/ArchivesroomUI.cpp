#include "shell/slots/ArchivesroomUI.h"

#include "shell/log/NotBuiltYet.h"

void ArchivesroomUI::Refresh() {
    if (refresh) return refresh();
    NotBuiltYet("ArchivesroomUI::Refresh");
}
