#pragma once
// The run-over panel lives with the card run's other result panels.
#include "cards/results/CardLoseUI.h"
