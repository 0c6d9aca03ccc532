#include "shell/dialogue/Role.h"

void Role::ReSet() {
    // No queues yet: nothing to empty.
}
