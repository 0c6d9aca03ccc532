#pragma once
// What the eight room panels share: the opening steps, the child writes, the sailor block and the
// number forms of their bonus lines.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "data/fleet/Room.h"
#include "data/fleet/Sailor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class Equip;

// Writes into one panel's children; a child the resource lacks is one error line and is skipped.
struct PanelWriter {
    const DecendantsBag& bag;
    const std::string& path;

    eng::GameObject* Find(const std::string& part) const;
    void Text(const std::string& part, const std::string& text) const;
    // The text of a text id.
    void Tid(const std::string& part, const std::string& textId) const;
    void Show(const std::string& part, bool on) const;
    void Sprite(const std::string& part, const std::string& spritePath) const;
    void Color(const std::string& part, eng::Color c) const;
    void OnClick(const std::string& part, std::function<void()> handler) const;
};

namespace roomui {

inline constexpr eng::Color kGreen{0, 1, 0, 1};
inline constexpr eng::Color kRed{1, 0, 0, 1};

// Steps 2 to 4 of every room panel: pushed with its destroy callback, drawn through the interior's
// second camera "Camera", its texts looked up. Null when the resource is missing.
eng::GameObject* OpenPanel(const std::string& path, Global::CallBack onDestroy, DecendantsBag& bag);
// The room as the fleet owns it (the panels hand it on to the crew list and the strip).
std::shared_ptr<Room> OwnedRoom(Room& room);
// The room's sailor; none without one, and one error line when the UUID names nobody.
SailorPtr SailorOf(const Room& room, const std::string& panel);

// "3" + the text of "chatId_237".
std::string LevelText(const Room& room);
// "+" and the percentage.
std::string Bonus(double fraction);
// 10000 / c_sp in single precision to one decimal, halves to even; "0" without a positive c_sp.
std::string Shots(std::optional<float> cSp);
// The reload class text id of a c_sp.
std::string ReloadClass(float cSp);
// A status value of the item's row, or none (with one error line) when the row or key is missing.
std::optional<float> Status(Equip* equip, const std::string& key, const std::string& panel);

// The shared sailor block. `statParts` names the children of lp, fp, sa and kl in that order;
// `ownStats`, when given, replaces the sailor's own stats (the captain room's fields).
void SailorBlock(const PanelWriter& w, const Sailor* sailor, RoomTypeId kind, const std::array<std::string, 4>& statParts,
                 const std::optional<std::array<float, 4>>& ownStats = std::nullopt);
// The portrait "Image_9".
void Portrait(const PanelWriter& w, const Sailor& sailor);

}  // namespace roomui
