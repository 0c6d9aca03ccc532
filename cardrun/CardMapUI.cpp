#include "cardrun/CardMapUI.h"

#include "cards/TrialHooks.h"
#include "shell/log/NotBuiltYet.h"

void CardMapUI::Destrory() { NotBuiltYet("CardMapUI::Destrory"); }

void CardMapUI::AddItemToshow(const std::string&) { NotBuiltYet("CardMapUI::AddItemToshow"); }

void CardMapUI::InitCardMapUI(bool) { NotBuiltYet("CardMapUI::InitCardMapUI"); }

namespace {
const StandInInstall kInstall([] {
    TrialHooks::addItemToshow = [](const std::string& portId) { CardMapUI::GetInstance()->AddItemToshow(portId); };
});
}  // namespace
