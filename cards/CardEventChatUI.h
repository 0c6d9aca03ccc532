#pragma once
// The card run's chat panel now lives with the other card-run talks.
#include "cards/chat/CardEventChatUI.h"
