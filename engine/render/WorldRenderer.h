#pragma once
// Base of the renderers of world objects (sprites, lines). Each frame's draw list gets them at
// order 0, before the UI, through the main camera, back to front: by sorting layer, then sorting
// order, then farther z first, then creation order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Camera;
class DrawList;

class WorldRenderer : public Component {
public:
    WorldRenderer();
    WorldRenderer(const WorldRenderer& o);
    ~WorldRenderer() override;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    std::string sortingLayerName = "Default";  // unknown names draw in "Default", with one error
    int sortingOrder = 0;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    // Enabled, on a live object that is active in the hierarchy.
    bool isVisible() const;
    uint64_t creationIndex() const { return creation_; }
    int sortingLayerValue() const;

    // Appends this renderer's commands, in screen pixels through `camera`.
    virtual void Emit(const Camera& camera, DrawList& out) const = 0;

    void ReadProperties(PropertyReader& r) override;

    // Other things drawn through a camera, sorted among the renderers by the same keys (the
    // camera-space canvases); each piece appends its own commands.
    struct CameraPiece {
        int layer = 0, order = 0;
        float z = 0;
        std::function<void(DrawList&)> emit;
    };
    using CameraSource = std::function<void(std::vector<CameraPiece>&)>;
    static void SetCameraSource(CameraSource source);

private:
    bool enabled_ = true;
    uint64_t creation_;
};

}  // namespace eng
