#pragma once
// The body of fuzz_save, shared by the libFuzzer program (clang) and the GoogleTest that replays
// its seeds and saved crashes in every build. The first byte picks the text's type, the rest is
// the text. Whatever reads must write a text that reads back and writes the same bytes again; a
// player state that reads is installed and its calendar rolled 400 days.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/save/CardMiniSave.h"
#include "data/save/MiniSave.h"
#include "data/save/SaveText.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"

namespace fuzz_save {

// A fault the sanitizers cannot see: a text that does not come back as itself.
inline void Expect(bool ok) {
    if (!ok) std::abort();
}

// The shipped sample world, so row checks and Expand find their tables.
inline void UseSampleWorld() {
    static const std::string assets = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
    if (eng::Application::dataPath() == assets) return;
    eng::Application::SetDataPath(assets);
    eng::Resources::ClearCache();
    JsonDataManager::Clear();
}

inline std::optional<std::string> WriteState(UserData& ud) {
    std::string error;
    ud.SaveMist();
    auto text = SaveText::WriteUserData(ud, error);
    ud.ResetMistStr();
    return text;
}

inline void PlayerState(std::string_view text) {
    std::string error;
    std::shared_ptr<UserData> ud = SaveText::ReadUserData(text, error);
    if (!ud) {
        Expect(!error.empty());
        return;
    }
    std::optional<std::string> once = WriteState(*ud);
    Expect(once.has_value());
    std::shared_ptr<UserData> again = SaveText::ReadUserData(*once, error);
    Expect(again != nullptr);
    Expect(WriteState(*again) == once);

    std::shared_ptr<UserData> before = Grid::userData;
    Grid::userData = ud;
    for (int i = 0; i < 400; ++i) ud->timer.updateDay();
    Expect(ud->timer.IsValidDate());
    Grid::userData = before;
}

inline void TrialState(std::string_view text) {
    std::string error;
    std::shared_ptr<TryTrainbag> bag = SaveText::ReadTryTrainbag(text, error);
    if (!bag) return Expect(!error.empty());
    auto once = SaveText::WriteTryTrainbag(*bag, error);
    Expect(once.has_value());
    auto again = SaveText::ReadTryTrainbag(*once, error);
    Expect(again != nullptr);
    Expect(SaveText::WriteTryTrainbag(*again, error) == once);
}

template <class T> void Record(std::string_view text) {
    std::string error;
    std::optional<T> rec = SaveText::ReadRecord<T>(text, error);
    if (!rec) return Expect(!error.empty());
    auto once = SaveText::WriteRecord(*rec, error);
    Expect(once.has_value());
    auto again = SaveText::ReadRecord<T>(*once, error);
    Expect(again.has_value());
    Expect(SaveText::WriteRecord(*again, error) == once);
}

// Type bytes of the seeds: '0' player state, '1' card trial, '2' slot summary, '3' card summary.
inline void Save(const uint8_t* data, size_t size) {
    if (size == 0) return;
    UseSampleWorld();
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    eng::LogCapture quiet;
    switch (data[0] % 4) {
        case 0: PlayerState(text); break;
        case 1: TrialState(text); break;
        case 2: Record<MiniSave>(text); break;
        default: Record<CardMiniSave>(text); break;
    }
}

}  // namespace fuzz_save
