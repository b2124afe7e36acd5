// hayloft-save: prints a save game or a data-asset file as typed JSON, and builds one from JSON.
//   hayloft-save dump FILE        the file's JSON on standard output
//   hayloft-save build JSON OUT   writes the file that JSON describes
// Any failure prints one line on standard error and exits with status 1.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/serial/nrbf/nrbf_types.h"
#include "tools/save/save_json.h"

namespace {

constexpr const char* kUsage = "usage: hayloft-save dump FILE | hayloft-save build JSON OUT";

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) {
        throw std::runtime_error("cannot read " + path);
    }
    return bytes;
}

int Fail(const std::string& message) {
    std::string line = message;
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    std::cerr << "hayloft-save: " << line << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using hayloft::save_tool::Json;
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && args[0] == "dump") {
            const std::vector<std::uint8_t> bytes = ReadFile(args[1]);
            try {
                std::cout << hayloft::save_tool::Dump(bytes).dump(2) << "\n";
            } catch (const engine::nrbf::FormatError& e) {
                return Fail(args[1] + ": " + e.what());
            }
            return std::cout.good() ? 0 : Fail("cannot write the output");
        }
        if (args.size() == 3 && args[0] == "build") {
            const std::vector<std::uint8_t> text = ReadFile(args[1]);
            const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
            if (json.is_discarded()) {
                return Fail(args[1] + ": not valid JSON");
            }
            std::vector<std::uint8_t> bytes;
            try {
                bytes = hayloft::save_tool::Build(json);
            } catch (const std::exception& e) {
                return Fail(args[1] + ": " + e.what());
            }
            std::ofstream out(args[2], std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            out.close();
            return out ? 0 : Fail("cannot write " + args[2]);
        }
        return Fail(kUsage);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
