#include "farm_map/save/save_system_core.h"

#include <algorithm>
#include <array>
#include <span>
#include <system_error>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/serial/nrbf/nrbf_types.h"
#include "engine/storage/atomic_file.h"
#include "farm_map/save/save_codec.h"
#include "foundation/kit/damaged_file.h"

namespace SaveSystem {
namespace {

namespace fs = std::filesystem;

fs::path Sibling(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

// The game in a file; a file that is there but cannot be read is moved aside.
std::shared_ptr<GameData> LoadFile(const fs::path& file) {
    std::string error;
    const std::optional<std::string> bytes = engine::ReadFile(file, &error);
    if (!bytes) {
        engine::Log::Error("Cannot read the save file " + file.string() + ": " + error);
        return nullptr;
    }
    try {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        return DecodeGameData(std::span(data, bytes->size()));
    } catch (const engine::nrbf::FormatError& e) {
        engine::Log::Error("The save file " + file.string() + " is damaged: " + e.what());
    } catch (const std::bad_alloc&) {
        engine::Log::Error("The save file " + file.string() +
                           " is damaged: it asks for more memory than there is");
    }
    (void)Kestrin::MoveDamagedFileAside(file);
    return nullptr;
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

// Where a save game may be, in the order it is looked for: the file; a new save written whole but cut
// off before it took the file's place; the previous save.
std::array<fs::path, 3> Candidates(const fs::path& file) {
    return {file, Sibling(file, SaveSystemCore::NewSuffix), Sibling(file, SaveSystemCore::BackupSuffix)};
}

}  // namespace

std::string SaveSystemCore::GetDataFullPath() {
    return engine::Application::persistentDataPath() + "/" + std::string(DataFileName);
}

std::shared_ptr<GameData> SaveSystemCore::LoadData() {
    const fs::path file = GetDataFullPath();
    const bool hadFile = Exists(file);
    for (const fs::path& candidate : Candidates(file)) {
        if (!Exists(candidate)) {
            continue;
        }
        if (auto game = LoadFile(candidate)) {
            if (candidate != file) {
                engine::Log::Warning("Loaded the save game from " + candidate.string());
            }
            return game;
        }
    }
    if (hadFile) {
        engine::Log::Error("No readable save game: starting a new game");
    }
    return nullptr;
}

bool SaveSystemCore::SaveData(const GameData& gameData) {
    if (*isSystemLocked_) {
        engine::Log::Warning("The save game is locked: nothing written");
        return false;
    }
    const fs::path file = GetDataFullPath();
    const fs::path fresh = Sibling(file, NewSuffix);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = EncodeGameData(gameData);
    } catch (const engine::nrbf::FormatError& e) {
        engine::Log::Error(std::string("Cannot save the game: ") + e.what());
        return false;
    }
    if (!engine::WriteFileAtomically(
            fresh, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        return false;
    }
    std::error_code error;
    if (Exists(file)) {
        fs::rename(file, Sibling(file, BackupSuffix), error);
    }
    if (!error) {
        fs::rename(fresh, file, error);
    }
    if (error) {
        engine::Log::Error("Cannot put the new save in place at " + file.string() + ": " + error.message());
        return false;
    }
    return true;
}

bool SaveSystemCore::HasDataFile() {
    const auto candidates = Candidates(GetDataFullPath());
    return std::any_of(candidates.begin(), candidates.end(), Exists);
}

bool SaveSystemCore::RemoveDataFile() {
    const fs::path file = GetDataFullPath();
    bool removed = true;
    for (const fs::path& candidate : Candidates(file)) {
        std::error_code error;
        fs::remove(candidate, error);
        if (error) {
            engine::Log::Error("Cannot delete " + candidate.string() + ": " + error.message());
            removed = false;
        }
    }
    return removed;
}

}  // namespace SaveSystem
