#pragma once

// A command-line tool run as its user runs it, with what it printed.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hayloft::testing {

struct ToolOutcome {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string out;
    std::string err;
};

// Runs `tool arguments` through the shell; its output goes through files in `folder`.
inline ToolOutcome RunTool(const std::string& tool, const std::string& arguments,
                           const std::filesystem::path& folder) {
    const std::filesystem::path out = folder / "stdout";
    const std::filesystem::path err = folder / "stderr";
    const std::string command = tool + " " + arguments + " >" + out.string() + " 2>" + err.string();
    const int raw = std::system(command.c_str());
    const auto text = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    };
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text(out), text(err)};
}

}  // namespace hayloft::testing
