/*
 * Registers the component; the class holds data and no behaviour.
 */
#include "world/market/BlackMarket.h"

REGISTER_COMPONENT(BlackMarket);
