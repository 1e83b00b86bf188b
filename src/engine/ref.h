#pragma once

#include <memory>

#include "engine/errors.h"

namespace engine {

// Base of everything a weak reference can point at. Expiring the token makes
// every reference to the thing read as null at once, while its memory stays
// valid until the end of the frame.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<const void> watch() const { return token_; }

protected:
    void expire() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

// A weak reference to a scene object or a component: null when unset or
// when the target has been destroyed. Reaching through a null reference
// throws MissingReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), life_(target ? target->watch() : std::weak_ptr<const void>()) {}  // NOLINT

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return deref(); }
    T* operator->() const { return &deref(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T& deref() const {
        T* t = get();
        if (!t) throw MissingReference("a reference to an object that does not exist");
        return *t;
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
