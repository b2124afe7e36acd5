#include "farm_map/save/save_system_core.h"

#include <algorithm>
#include <new>
#include <optional>
#include <span>
#include <thread>

#include "engine/core/application.h"
#include "engine/platform/helper_thread.h"
#include "engine/platform/log.h"
#include "engine/serial/nrbf/nrbf_types.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/staged_file.h"
#include "farm_map/save/save_codec.h"

namespace SaveSystem {
namespace {

namespace fs = std::filesystem;

engine::BackedUpFile Store() {
    return engine::BackedUpFile(SaveSystemCore::GetDataFullPath(), "The save file");
}

std::shared_ptr<GameData> Decode(std::string_view bytes, std::string& problem) {
    try {
        return DecodeGameData(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const engine::nrbf::FormatError& e) {
        problem = e.what();
    } catch (const std::bad_alloc&) {
        problem = "it asks for more memory than there is";
    }
    return nullptr;
}

}  // namespace

std::string SaveSystemCore::GetDataFullPath() {
    return engine::Application::persistentDataPath() + "/" + std::string(DataFileName);
}

std::shared_ptr<GameData> SaveSystemCore::LoadData() {
    const engine::BackedUpFile store = Store();
    const engine::CheckFile check(store.file());
    const std::optional<std::vector<std::string>> listed = check.Read();
    const bool hadFile = store.Exists();
    std::shared_ptr<GameData> game;
    const auto loaded =
        store.Load([&](const fs::path&, std::string_view bytes) -> std::optional<std::string> {
            // The check value is hashed on a helper thread while the bytes are decoded (the decoder
            // takes any bytes safely); bytes that match no value are refused all the same.
            std::optional<std::string> value;
            std::jthread hasher;  // joined however the decoding ends
            if (listed) {
                hasher = engine::StartHelperThread([&] {
                    try {
                        value = engine::CheckFile::ValueOf(bytes);
                    } catch (const std::bad_alloc&) {
                        value.reset();
                    }
                });
            }
            std::string problem;
            game = Decode(bytes, problem);
            if (!listed) {
                return game == nullptr ? std::optional(problem) : std::nullopt;
            }
            if (hasher.joinable()) {
                hasher.join();
            }
            if (!value || std::find(listed->begin(), listed->end(), *value) == listed->end()) {
                game.reset();
                return "its bytes match no check value in " + check.path().filename().string();
            }
            return game == nullptr ? std::optional(problem) : std::nullopt;
        });
    if (!loaded) {
        if (hadFile) {
            engine::Log::Error("No readable save game: starting a new game");
        }
        return nullptr;
    }
    return game;
}

bool SaveSystemCore::SaveData(const GameData& gameData) {
    if (*isSystemLocked_) {
        engine::Log::Warning("The save game is locked: nothing written");
        return false;
    }
    engine::nrbf::WrittenBytes bytes;
    try {
        bytes = EncodeGameFile(gameData);
    } catch (const engine::nrbf::FormatError& e) {
        engine::Log::Error(std::string("Cannot save the game: ") + e.what());
        return false;
    }
    const std::string_view contents = bytes.Text();
    const engine::BackedUpFile store = Store();
    const engine::CheckFile check(store.file());
    // The check values go to the disk before the new save takes the old one's place: the save in
    // place, the new one and the backup each match one of them at every moment. Four syncs: the new
    // save's bytes, the check values' bytes, the folder once both are named (the check file's own
    // sync), and the folder once the new save is in place.
    std::vector<std::string> older = check.Read().value_or(std::vector<std::string>{});
    if (older.empty() && !engine::NotARegularFile(store.file())) {
        // A save made without check values (by another program, or before they existed) is kept
        // checkable as the backup.
        if (const auto current = engine::ReadFile(store.file())) {
            older.push_back(engine::CheckFile::ValueOf(*current));
        }
    }
    // The check value is hashed, and the check file written and synced, on a helper thread while
    // the save's bytes go to the disk: the two syncs overlap, and the check file takes its place only
    // once the new save is on the disk, as when one followed the other.
    std::optional<engine::StagedFile> staged;
    std::jthread checkWriter = engine::StartHelperThread([&] {
        try {
            staged.emplace(check.Stage(engine::CheckFile::ValueOf(contents), older));
        } catch (const std::bad_alloc&) {
            staged.reset();
        }
    });
    const bool written = store.WriteNew(contents, engine::FolderSync::Later);
    if (checkWriter.joinable()) {
        checkWriter.join();
    }
    if (!written) {
        return false;
    }
    if (!staged) {
        engine::Log::Error("Cannot save the game: no memory for its check values");
        return false;
    }
    return staged->Commit() && store.PutNewInPlace();
}

bool SaveSystemCore::HasDataFile() {
    return Store().Exists();
}

bool SaveSystemCore::RemoveDataFile() {
    const engine::BackedUpFile store = Store();
    const bool removed = store.Remove();
    return engine::CheckFile(store.file()).Remove() && removed;
}

}  // namespace SaveSystem
