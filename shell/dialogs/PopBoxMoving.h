#pragma once
// The rise of one toast, on its moving part. Timed steps, by name: after (place in line - 1)
// seconds "startUP" shows the toast, 0.5 s later "startMove" starts the rise, and 0.5 s after the
// rise "Vanish" removes the toast.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"

class PopBoxMoving : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(PopBoxMoving)
public:
    PopBoxMoving();

    // Seconds per unit of rise.
    float moveTime = 0.0125f;
    float inverseMoveTime = 0;
    float sqrRemainingDistance = 0;
    // Where the rise ends (world position of the toast's end mark).
    eng::Vec3 end;
    // Place in line, from the toast's counter.
    int count = 0;
    // Screen height over the layout height: the rise scales with the screen.
    float ratio = 1;
    // Screen point of the top-right corner of the view.
    eng::Vec3 max;

    void Start() override;
    void startUP();
    void startMove();
    eng::Coroutine SmoothMovement();
    void Vanish();

private:
    // Every end of the rise frees the place in line once and schedules the vanish.
    void RiseOver();
    bool over_ = false;
};
