/*
 * Prints and counts errors; info lines go only to the optional second log.
 */
#include "app/stderr_log.h"

#include <iostream>

namespace app {

void StderrLog::info(std::string_view line) {
    // Null `also_` drops the line.
    if (also_) also_->info(line);
}

void StderrLog::error(std::string_view line) {
    ++errors_;
    std::cerr << command_ << ": " << line << "\n";
    if (also_) also_->error(line);
}

}  // namespace app
