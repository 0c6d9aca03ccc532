#pragma once
// The thumb map of one section ("Common/Map/Minutemap"): its villages, ports, supply ports,
// fishing spots and monsters on the marker layer ("Common/Map/villageEmpty"), the ship, the counts
// of what was found, and a port's click that asks to set the navigation target.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/rows/world/MapConf.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/UIHelper.h"
#include "world/Map.h"

class CityInfo;

class ThumbMapUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ThumbMapUI)
public:
    using Layout = nlohmann::ordered_json;
    inline static const std::string SourcePath = "Prefabs/UI/Common/Map/villageItem";
    inline static const std::string SourceTownPath = "Prefabs/UI/Common/Map/townItem";
    inline static const std::string FishSourcePath = "Prefabs/UI/Common/Map/fishSource";
    inline static const std::string MonsterSourcePath = "Prefabs/UI/Common/Map/monsterSource";
    inline static const std::string SelfPath = "Prefabs/UI/Common/Map/selfItem";

    eng::Ref<eng::Button> worldBtn;
    eng::Ref<eng::Button> earthBtn;
    DecendantsBag CannonroomUIDecendantsBag;
    eng::Vec2 startPos{-200, 30};
    float ratio = 4.1f;
    int mainPort = 0, sumMainPort = 0, supply = 0, sumSupply = 0, portCount = 0, SumPort = 0, village = 0, SumVillage = 0;
    eng::Ref<eng::GameObject> emptyMap;
    std::string source = SourcePath, sourceTown = SourceTownPath, fishSource = FishSourcePath,
                monsterSource = MonsterSourcePath;
    std::string mapId;
    eng::Ref<eng::GameObject> backPanel;  // the back button pushed over this map
    std::shared_ptr<const Layout> layout_;

    // As the component is added: the buttons, the parts, the marker layer.
    void Attach();
    // The layout is shared, not copied: every port marker's tap holds it.
    void Init(const std::string& id, std::shared_ptr<const Layout> layout, const MapConf& conf);
    // Closes the back button, the marker layer and the map, by their objects.
    void DestoryPanel();
    void ShowWorldPanel();
    void ShowAreaMap();

    // A section's saved state, read without creating anything; an empty id is the loaded section.
    static bool isFindPort(const std::string& portId, const std::string& mapId = "");
    static bool isFindSupply(int row, int col, const std::string& mapId = "");
    static const CityInfo* GetCity(const std::string& id, const std::string& mapId = "");
    static bool isFindCity(const std::string& id, const std::string& mapId = "");
    // Yes of the navigation request: the target is that port of `layout`'s section.
    void OnClickPort(const std::string& portId, const Layout& layout);

    // Where a marker of tile (row, col) stands on the marker layer.
    eng::Vec3 MarkerPosition(int row, int col) const;
    // Exchange sort by col, largest first (for each place, every later larger col is swapped in).
    template <class T> static void SortByCol(std::vector<T>& v) {
        for (size_t i = 0; i < v.size(); ++i)
            for (size_t j = i + 1; j < v.size(); ++j)
                if (v[j].col > v[i].col) std::swap(v[i], v[j]);
    }

private:
    eng::GameObject* Marker(const std::string& templ, int row, int col, const std::string& key = "");
    void Villages(const Layout& layout);
    void Ports(const Layout& layout);
    void PortMarker(eng::GameObject* m, const MapPort& p);
    void Self();
    // Moves a marker name that would meet another above its marker.
    void SpreadLabels();
    void Counts();
    // Asks whether to steer for the port of this map's section.
    void AskNavigation(const std::string& portId);
};
