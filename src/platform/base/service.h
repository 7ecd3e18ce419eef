// The base of the engine's services, of which exactly one exists while an engine runs.
#pragma once

#include <cassert>

namespace engine {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& instance() {
        assert(instance_ && "no engine is running");
        return static_cast<T&>(*instance_);
    }

protected:
    Service() {
        assert(!instance_ && "one engine at a time");
        instance_ = this;
    }
    ~Service() { instance_ = nullptr; }

private:
    static inline Service* instance_ = nullptr;
};

}  // namespace engine
