#pragma once

#include <string_view>

namespace platform {

// Receives one event per thing the game did ("scene keloroom1", "se 8", ...).
// The headless runner prints them as its --trace; elsewhere they are dropped.
class Trace {
public:
    virtual ~Trace() = default;
    virtual void event(std::string_view kind, std::string_view details) = 0;
    // False when events are dropped unread: callers need not write them.
    virtual bool listening() const { return true; }
};

class NullTrace final : public Trace {
public:
    void event(std::string_view, std::string_view) override {}
    bool listening() const override { return false; }
};

}  // namespace platform
