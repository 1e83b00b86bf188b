/*
 * Runs a shell command through popen and returns its output with a decoded exit status.
 */
#include "support/run_program.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testing_support {

ProgramResult runProgram(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // Comes after reading to the end, since pclose waits for the program.
    int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace testing_support
