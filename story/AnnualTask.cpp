#include "story/AnnualTask.h"

#include "shell/log/NotBuiltYet.h"

void AnnualTask::CheckProgress() {
    if (checkProgress) return checkProgress();
    NotBuiltYet("AnnualTask::CheckProgress");
}
