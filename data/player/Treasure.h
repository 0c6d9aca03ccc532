#pragma once
// An old kind of backpack entry that holds nothing; the state keeps an always-empty list of it so
// older saves keep their shape.
class Treasure {
public:
    template <class Self, class V> static void SaveMembers(Self&, V&) {}
};
