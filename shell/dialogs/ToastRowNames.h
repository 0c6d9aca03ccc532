#pragma once
// The shown names that toasts take from configuration rows, one lookup per table. Sailors, gems,
// fish, duel cards, ships, secret treasures, secret weapons and card-run cards come from their row
// classes; materials and ports are read from their tables' "name" cell.
// None, with an error line naming the table and the id, when the row or its name does not read.
#include <optional>
#include <string>

class ToastRowNames {
public:
    ToastRowNames() = delete;

    static std::optional<std::string> Sailor(const std::string& id);
    static std::optional<std::string> Gem(const std::string& id);
    static std::optional<std::string> Fish(const std::string& id);
    static std::optional<std::string> Card(const std::string& id);
    static std::optional<std::string> Ship(const std::string& id);
    static std::optional<std::string> SecretTreasure(const std::string& id);
    static std::optional<std::string> SecretWeapon(const std::string& id);
    // A card-run card, in its levelled form when `levelled`.
    static std::optional<std::string> RogueLikeCard(const std::string& id, bool levelled);
    static std::optional<std::string> Material(const std::string& id);
    static std::optional<std::string> Port(const std::string& id);
};
