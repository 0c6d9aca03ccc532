#include "shell/slots/DoadSavaDataUI.h"

#include "shell/log/NotBuiltYet.h"

void DoadSavaDataUI::Refresh() {
    if (refresh) return refresh();
    NotBuiltYet("DoadSavaDataUI::Refresh");
}
