// hayloft-save: prints a save game or a data-asset file as typed JSON, and builds one from JSON.
//   hayloft-save dump FILE        the file's JSON on standard output
//   hayloft-save build JSON OUT   writes the file that JSON describes (a save game with its check values)
// A usage error prints the usage and exits with status 2, as the game does; any other failure prints
// one line on standard error and exits with status 1.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/serial/json_text.h"
#include "engine/serial/nrbf/nrbf_types.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/check_file.h"
#include "tools/save/save_json.h"

namespace {

constexpr const char* kUsage = "usage: hayloft-save dump FILE | hayloft-save build JSON OUT";
constexpr std::size_t kLongestWord = 200;  // bytes of one word of an error line; longer ones are cut

std::string ReadInput(const std::string& path) {
    std::string error;
    std::optional<std::string> bytes = engine::ReadFile(path, &error);
    if (!bytes) {
        throw std::runtime_error("cannot read " + path + ": " + error);
    }
    return std::move(*bytes);
}

// One line, each word at most kLongestWord bytes: a message may quote the input.
std::string OneLine(const std::string& message) {
    std::string line;
    std::size_t start = 0;
    while (start <= message.size()) {
        std::size_t end = message.find_first_of(" \n\r", start);
        if (end == std::string::npos) {
            end = message.size();
        }
        if (start > 0) {
            line += ' ';
        }
        line += engine::Excerpt(std::string_view(message).substr(start, end - start), kLongestWord);
        start = end + 1;
    }
    return line;
}

int Fail(const std::string& message) {
    std::cerr << "hayloft-save: " << OneLine(message) << "\n";
    return 1;
}

int Usage() {
    std::cerr << "hayloft-save: " << kUsage << "\n";
    return 2;
}

int DumpFile(const std::string& file) {
    const std::string bytes = ReadInput(file);
    try {
        std::cout << hayloft::save_tool::Dump(
                         std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
                         .dump(2)
                  << "\n";
    } catch (const engine::nrbf::FormatError& e) {
        return Fail(file + ": " + e.what());
    }
    return std::cout.good() ? 0 : Fail("cannot write the output");
}

// The last error the engine logged while writing, for the failure's one line; empty for none.
std::string LastError(const engine::LogCapture& log) {
    std::string last;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Error) {
            last = entry.message;
        }
    }
    return last;
}

int BuildFile(const std::string& input, const std::string& output, const engine::LogCapture& log) {
    using hayloft::save_tool::Json;
    std::string error;
    const std::optional<Json> json = engine::ParseOrderedJson(ReadInput(input), &error);
    if (!json) {
        return Fail(input + ": not valid JSON: " + error);
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = hayloft::save_tool::Build(*json);
    } catch (const std::exception& e) {
        return Fail(input + ": " + e.what());
    }
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A save game is written with its check values, so that the game reads it as its own; the
    // values of the saves already beside it are kept.
    if (hayloft::save_tool::IsSaveGame(*json)) {
        const engine::CheckFile check(output);
        if (!check.Write(engine::CheckFile::ValueOf(contents),
                         check.Read().value_or(std::vector<std::string>{}))) {
            const std::string lastError = LastError(log);
            return Fail(lastError.empty() ? "cannot write " + check.path().string() : lastError);
        }
    }
    if (!engine::WriteFileAtomically(output, contents)) {
        const std::string lastError = LastError(log);
        return Fail(lastError.empty() ? "cannot write " + output : lastError);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The engine's log lines would make a second line of a failure: its errors go into that line.
    const engine::LogCapture log;
    try {
        if (args.size() == 2 && args[0] == "dump") {
            return DumpFile(args[1]);
        }
        if (args.size() == 3 && args[0] == "build") {
            return BuildFile(args[1], args[2], log);
        }
        return Usage();
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
