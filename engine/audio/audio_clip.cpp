/*
 * Turns resource paths into clips, either from the header of a WAV file or from a bare length in
 * the index, with a readable file winning over the entry. Load resolves one path and LoadAll a
 * whole folder; both go through RelativePath first, so files and index entries share one key, the
 * path under sounds/ without extension. Nothing is cached here: a call that needs the index or a
 * file reads it from disk again, and loading a path twice makes two separate clips.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/audio/detail/wav_info.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/serial/json_text.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

constexpr std::string_view kResourceFolder = "Sounds";  // how resource paths name sounds/
constexpr char kIndexFile[] = "clips.json";

std::filesystem::path SoundsFolder() {
    return Resources::DataRoot() / "sounds";
}

// The part of a resource path under sounds/ ("NonLanguage/a" for "Sounds/NonLanguage/a"), empty
// for "Sounds" itself; nothing when the path does not name the sounds folder or is unsafe.
std::optional<std::string> RelativePath(std::string_view path, bool folder) {
    // Only folders may end in slashes or name the root itself: "Sounds/" is trimmed to "Sounds"
    // and gives the empty path.
    if (folder) {
        while (!path.empty() && path.back() == '/') {
            path.remove_suffix(1);
        }
        if (path == kResourceFolder) {
            return std::string();
        }
    }
    // The size test comes first because it keeps the index into path in range, and it also demands
    // at least one character after the slash. "Soundscape/a" starts with the folder name but fails
    // on the 'c' where the slash should be.
    if (path.size() <= kResourceFolder.size() + 1 || !path.starts_with(kResourceFolder) ||
        path[kResourceFolder.size()] != '/') {
        return std::nullopt;
    }
    const std::string_view rest = path.substr(kResourceFolder.size() + 1);
    if (!Resources::IsAssetPath(rest)) {
        return std::nullopt;
    }
    return std::string(rest);
}

std::string NameOf(std::string_view relative) {
    const size_t slash = relative.rfind('/');
    return std::string(slash == std::string_view::npos ? relative : relative.substr(slash + 1));
}

// Reads the whole file but keeps only what its header tells; the clip remembers the file's path
// instead of the samples.
AudioClipPtr ReadWav(const std::filesystem::path& file, const std::string& name) {
    std::string error;
    const auto bytes = ReadFile(file, &error);
    std::optional<detail::WavInfo> info;
    if (bytes) {
        info = detail::ParseWavInfo(*bytes, &error);
    }
    // Empty after a failed read as well as a failed parse; error then holds the reason from
    // whichever step failed.
    if (!info) {
        Log::Warning("Audio clip " + file.string() + " cannot be read: " + error);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(name, info->length, info->frequency, info->channels, file);
}

// The clips of sounds/clips.json by relative path; bad entries are left out with a warning.
std::map<std::string, float, std::less<>> ReadIndex() {
    std::map<std::string, float, std::less<>> lengths;
    const std::filesystem::path file = SoundsFolder() / kIndexFile;
    std::error_code ec;
    // The index is optional, so its absence gives an empty map without a warning.
    if (!std::filesystem::exists(file, ec)) {
        return lengths;
    }
    std::string error;
    const auto text = ReadFile(file, &error);
    if (!text) {
        Log::Warning("Audio clip index " + file.string() + " cannot be read: " + error);
        return lengths;
    }
    // Text that does not parse becomes a null value, which the object check below turns away along
    // with arrays and plain values.
    const nlohmann::json index = ParseJson(*text).value_or(nlohmann::json());
    if (!index.is_object()) {
        Log::Warning("Audio clip index " + file.string() + " is not a JSON object; it is ignored");
        return lengths;
    }
    for (const auto& [path, entry] : index.items()) {
        const nlohmann::json* length =
            entry.is_object() && entry.contains("length") ? &entry["length"] : nullptr;
        // The order matters: length is tested for null before it is used, and for being a number
        // before get, which throws on other types. A length of 0 is accepted.
        if (!Resources::IsAssetPath(path) || length == nullptr || !length->is_number() ||
            !std::isfinite(length->get<double>()) || length->get<double>() < 0.0) {
            Log::Warning("Audio clip index " + file.string() + ": entry '" + path +
                         "' needs a plain path and a length of 0 s or more; it is left out");
            continue;
        }
        lengths.emplace(path, length->get<float>());
    }
    return lengths;
}

bool IsWavFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-cased so that "A.WAV" counts too. The lambda takes unsigned char because tolower is
    // undefined for negative char values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".wav";
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels,
                     std::filesystem::path file)
    : name_(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      frequency_(std::max(frequency, 0)),
      channels_(std::max(channels, 0)),
      file_(std::move(file)) {}

// Tries the file, then the index, so a damaged WAV still gives a clip with a length when the index
// lists it. A path that RelativePath refuses ends in the same warning as a missing clip.
AudioClipPtr AudioClips::Load(std::string_view path) {
    const auto relative = RelativePath(path, false);
    if (relative) {
        // The extension is appended as text, not swapped in, so a dot in a name survives:
        // "ui/click.v2" looks for "ui/click.v2.wav".
        const std::filesystem::path file = SoundsFolder() / (*relative + ".wav");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            if (auto clip = ReadWav(file, NameOf(*relative))) {
                return clip;
            }
        }
        const auto index = ReadIndex();
        if (const auto found = index.find(*relative); found != index.end()) {
            return std::make_shared<const AudioClip>(NameOf(*relative), found->second);
        }
    }
    Log::Warning("Audio clip not found: '" + std::string(path) + "'");
    return nullptr;
}

std::vector<AudioClipPtr> AudioClips::LoadAll(std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    const auto relative = RelativePath(folder, true);
    if (!relative) {
        return clips;
    }
    // The closing slash keeps siblings out: "Music/" matches "Music/a" but not "Music2/a". For the
    // root the prefix is empty and matches every entry.
    const std::string prefix = relative->empty() ? std::string() : *relative + "/";
    // By relative path without extension, so that a file and an index entry of one clip meet.
    std::map<std::string, AudioClipPtr> found;
    // Index entries go in first so that readable files can replace them below.
    for (const auto& [path, length] : ReadIndex()) {
        if (path.starts_with(prefix)) {
            found[path] = std::make_shared<const AudioClip>(NameOf(path), length);
        }
    }
    const std::filesystem::path root = SoundsFolder();
    std::error_code ec;
    // With the error code a folder missing on disk just skips the loop instead of throwing, and
    // clips known only to the index are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(root / *relative, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || !IsWavFile(it->path())) {
            continue;
        }
        // Relative to sounds/, not to the folder asked for, and with forward slashes on every
        // platform, so that it equals the index's keys.
        const std::string path = it->path().lexically_relative(root).replace_extension().generic_string();
        if (found.contains(path)) {
            Log::Warning("Audio clip '" + path +
                         "' is both a file and an entry of the index; the file is used");
        }
        // An unreadable file leaves the index entry, if any, in its place.
        if (auto clip = ReadWav(it->path(), NameOf(path))) {
            found[path] = std::move(clip);
        }
    }
    // The map hands the clips over sorted by path, whatever order the disk listed them in.
    for (auto& [path, clip] : found) {
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace engine
