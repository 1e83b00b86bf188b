#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code reaches through a reference to nothing: a destroyed or
// unset object, or a manager lookup that found none. The frame loop catches
// it around every step, so the operation stops where it was and the game
// goes on. When the thrower has already written its log line (the manager
// lookup does), the frame loop writes none of its own.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what, bool alreadyLogged = false)
        : std::runtime_error(what), alreadyLogged_(alreadyLogged) {}
    bool alreadyLogged() const { return alreadyLogged_; }

private:
    bool alreadyLogged_;
};

}  // namespace engine
