#pragma once

#include <string>

namespace testing_support {

struct ProgramResult {
    int status;       // the exit status, or -1 when the program did not exit by itself
    std::string out;  // stdout and stderr together
};

// Runs a shell command line, as a person or a tool would, and collects what it printed.
ProgramResult runProgram(const std::string& command);

}  // namespace testing_support
