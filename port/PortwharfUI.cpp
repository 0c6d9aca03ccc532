/*
 * Reports the wharf screen's entry point as not built yet.
 */
#include "port/PortwharfUI.h"

#include "shell/log/NotBuiltYet.h"

void PortwharfUI::InitPortwharfUI() { NotBuiltYet("PortwharfUI::InitPortwharfUI"); }
