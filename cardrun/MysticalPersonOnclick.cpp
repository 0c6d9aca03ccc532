#include "cardrun/MysticalPersonOnclick.h"

#include "shell/log/NotBuiltYet.h"

void MysticalPersonOnclick::CheckTaskAccept() { NotBuiltYet("MysticalPersonOnclick::CheckTaskAccept"); }
