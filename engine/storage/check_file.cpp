/*
 * Keeps a short list of check values, each a size and a hash, in a text file and reads it back.
 * Stage builds the text and hands it to StagedFile, and Write is Stage followed at once by Commit.
 * Read accepts just the layout Stage produces, and one bad line makes it refuse the whole list.
 * What ValueOf prints and what IsValue tests must therefore change together, or lists written by
 * this code would be set aside on the next read.
 */
#include "engine/storage/check_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "engine/platform/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/damaged_file.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "hayloft-check 1";

// A value line: the size in decimal, a space, 16 lower-case hex digits.
bool IsValue(std::string_view line) {
    const std::size_t space = line.find(' ');
    // The size has 1 to 20 digits, as many as the largest 64-bit number needs. After it come the
    // space and 16 hex digits, so a size of "512" puts the space at 3 and the line must be 20
    // long.
    if (space == 0 || space == std::string_view::npos || space > 20 || line.size() != space + 17) {
        return false;
    }
    return std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(space),
                       [](char c) { return c >= '0' && c <= '9'; }) &&
           std::all_of(line.begin() + static_cast<std::ptrdiff_t>(space) + 1, line.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

CheckFile::CheckFile(const std::filesystem::path& file) : path_(file.string() + std::string(Suffix)) {}

std::string CheckFile::ValueOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // Through unsigned char, since a signed char of 0x80 or more would spread its sign into
        // the upper bits and give another hash where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::to_string(bytes.size()) + " " + hex;
}

std::optional<std::vector<std::string>> CheckFile::Read() const {
    std::error_code missing;
    // The link itself is asked about, not its target, so a link that leads nowhere counts as
    // present and not as a missing check file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, missing))) {
        return std::nullopt;
    }
    std::string problem;
    const std::optional<std::string> text = ReadFile(path_, &problem);
    std::vector<std::string> values;
    if (text) {
        std::string_view rest(*text);
        bool first = true;
        while (!rest.empty() && problem.empty()) {
            const std::size_t end = rest.find('\n');
            if (end == std::string_view::npos) {
                problem = "its last line is cut";
                break;
            }
            const std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end + 1);
            if (first ? line != kHeader : !IsValue(line)) {
                problem = "it does not list check values";
            } else if (!first) {
                values.emplace_back(line);
            }
            first = false;
        }
        // `first` is still true when the text was empty. A header with no values passes and gives
        // an empty list, which is not the same as no check file.
        if (problem.empty() && (first || values.size() > kMaxValues)) {
            problem = "it does not list check values";
        }
    }
    if (!problem.empty()) {
        (void)MoveDamagedFileAside(path_, "The check file", problem);
        return std::nullopt;
    }
    return values;
}

bool CheckFile::Write(const std::string& newest, const std::vector<std::string>& older) const {
    return Stage(newest, older).Commit();
}

StagedFile CheckFile::Stage(const std::string& newest, const std::vector<std::string>& older) const {
    std::vector<std::string> values{newest};
    for (const std::string& value : older) {
        // A repeated value takes no place: newest A with older A, B, C, D lists A, B, C.
        if (values.size() < kMaxValues && std::find(values.begin(), values.end(), value) == values.end()) {
            values.push_back(value);
        }
    }
    std::string text(kHeader);
    text += '\n';
    for (const std::string& value : values) {
        text += value;
        text += '\n';
    }
    return StagedFile::Stage(path_, text);
}

bool CheckFile::Remove() const {
    std::error_code error;
    // A file that is already gone sets no error, so removing it twice succeeds.
    std::filesystem::remove(path_, error);
    if (error) {
        Log::Error("Cannot delete " + path_.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace engine
