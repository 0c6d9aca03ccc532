#pragma once
// What the two slot lists share: the names of slot n's parts ("Item_" n and its suffixes), drawing
// a slot from its summary, the header texts, and the part lists the data checks hold the shipped
// resources to. The slot window shows the same facts through its own parts.
#include <optional>
#include <string>
#include <vector>

#include "data/save/MiniSave.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIHelper.h"

class SlotItems {
public:
    SlotItems() = delete;
    static constexpr int kSlots = 4;

    // "Item_" n + suffix.
    static std::string Part(int n, const std::string& suffix = "");
    // Slot n (1 to 4) from its summary: filled shows "_Text1" to "_Text8" and "_title" with the
    // slot's facts, empty hides them; "_Text9" shows exactly when the slot is empty.
    static void Draw(const DecendantsBag& bag, const std::string& resource, int n, const std::optional<MiniSave>& mini);
    // All four slots from the summaries in memory.
    static void DrawAll(const DecendantsBag& bag, const std::string& resource);
    // Each slot button calls `click` with its number.
    static void ConnectItems(const DecendantsBag& bag, const std::string& resource, void (*click)(int n));
    // "Text_gamecenter" (the user name, or nothing) and "Text_id" (the user id).
    static void DrawUser(const DecendantsBag& bag, const std::string& resource);

    // The facts a slot shows. A port the tables lack is an error line and shows its id.
    static std::string PortName(const MiniSave& mini);
    static std::string AreaName(const MiniSave& mini);
    static std::string FightCount(const MiniSave& mini);
    static std::string Date(const MiniSave& mini);

    // The parts of the two list resources and of the slot window.
    static std::vector<DialogParts::Part> ListParts();
    static std::vector<DialogParts::Part> WindowParts();
};
