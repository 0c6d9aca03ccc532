#pragma once
// The worlds by number, and the fleet kinds by the names the loot table's keys use.
#include <cstdint>

enum class World : int32_t { BaoLanWorld = 1, KuLouHai = 2 };

enum class NpcConfigName : int32_t { pfleet = 1, mfleet = 2, todo = 3, monster = 5, pgift = 6, rfleet = 7, hfleet = 8 };
