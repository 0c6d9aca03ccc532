/*
 * Registers the Port marker component, which is otherwise plain data.
 */
#include "explore/map/Port.h"

REGISTER_COMPONENT(Port);
