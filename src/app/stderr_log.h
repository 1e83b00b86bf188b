#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/log.h"

namespace app {

// For lines the person running a command must see whether or not it traces:
// each error goes to stderr after the command's name, and on to `also`.
class StderrLog final : public platform::Log {
public:
    explicit StderrLog(std::string command, platform::Log* also = nullptr)
        : command_(std::move(command)), also_(also) {}
    void info(std::string_view line) override;
    void error(std::string_view line) override;
    std::size_t errors() const { return errors_; }

private:
    std::string command_;
    platform::Log* also_;
    std::size_t errors_ = 0;
};

}  // namespace app
