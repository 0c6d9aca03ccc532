#pragma once
// The containers saved types use, so the one object serialiser (SaveJson.h) knows every shape:
//
//   bool, signed integers, enums (as their number), float (single) and double;
//   std::string ("" is a text) and std::optional<std::string> (none is null);
//   std::vector<T> and std::array<T, N> (replaced whole on read);
//   std::shared_ptr<T> for an object that may be none (null), and lists of them;
//   SaveMap<V> for maps with text keys, written as objects in insertion order.
//
// Saved maps keep the order their keys were first added in: loops over them (the sections met,
// the ports of a section) visit entries in that order, and a read-back text writes the same bytes.
#include <string>

#include <nlohmann/json.hpp>

template <class V> using SaveMap = nlohmann::ordered_map<std::string, V>;
