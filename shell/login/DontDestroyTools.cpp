/*
 * The first instance to wake survives scene loads; a later one destroys its own object.
 */
#include "shell/login/DontDestroyTools.h"

REGISTER_COMPONENT(DontDestroyTools);

void DontDestroyTools::Awake() {
    if (Instance && Instance.get() != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    eng::Object::DontDestroyOnLoad(gameObject());
}
