// Shares loaded resources by key for as long as anybody uses them.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

template <class T>
class SharedCache {
public:
    /// The resource that is in use under `key`, or else what `load` gives.
    template <class Load>
    std::shared_ptr<T> get(const std::string& key, Load load) {
        if (const auto found = entries_.find(key); found != entries_.end()) {
            if (auto shared = found->second.lock()) return shared;
        }
        std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
        std::shared_ptr<T> loaded = load();
        entries_[key] = loaded;
        return loaded;
    }

private:
    std::map<std::string, std::weak_ptr<T>> entries_;
};

}  // namespace engine
