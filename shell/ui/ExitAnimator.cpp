/*
 * Registers Exit by name, so an animation event can reach it.
 */
#include "shell/ui/ExitAnimator.h"

#include "engine/core/GameObject.h"

REGISTER_COMPONENT(ExitAnimator);

void ExitAnimator::Awake() { RegisterMethod("Exit", &ExitAnimator::Exit); }

void ExitAnimator::Exit() { eng::Object::Destroy(gameObject()); }
