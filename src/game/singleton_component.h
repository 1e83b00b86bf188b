#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/registry.h"
#include "engine/singleton.h"
#include "engine/world.h"

namespace game {

// Base of the managers that exist once per process. Instance() finds the live
// one on demand (and caches it); finding none writes "<Type>is nothing" to the
// log and stops the operation that asked.
template <class T>
class SingletonComponent : public engine::Component {
public:
    // The cached instance costs a check; only a miss asks the registry for the name.
    static T& Instance() {
        if (T* cached = instance.get()) return *cached;
        return engine::lookupInstance(instance, engine::Registry::instance().of<T>().name);
    }

protected:
    enum class CopyGoes { WholeObject, ComponentOnly };

    // The creation step of every manager: the first one found stays for the
    // whole process; a later copy removes itself without touching the survivor.
    void keepFirstInstanceOnly(CopyGoes whatGoes) {
        if (&Instance() == this) {
            world().keepAcrossScenes(gameObject());
        } else if (whatGoes == CopyGoes::WholeObject) {
            world().destroy(gameObject());
        } else {
            world().destroy(*this);
        }
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace game
