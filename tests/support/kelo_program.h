#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testing_support {

// The kelo program run as a person or a tool runs it: its exit status and
// everything it printed, stdout and stderr together.
struct ProgramRun {
    int status;
    std::string out;
};

inline ProgramRun runKelo(const std::string& args) {
    FILE* pipe = ::popen((std::string(KELO_BINARY) + " " + args + " 2>&1").c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace testing_support
