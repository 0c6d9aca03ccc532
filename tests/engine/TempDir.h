#pragma once
// A fresh folder for one test, removed afterwards.
#include <string>

#include "engine/core/Files.h"

struct TempDir {
    std::string path = eng::Files::MakeTempDir("tidemark-test-");
    TempDir() = default;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() { eng::Files::RemoveTree(path); }
};
