#pragma once
// The component registry: every component class by name and by C++ type.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/component_type.h"

namespace lq::engine {

class Registry {
public:
    template <class T> void add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = &typeid(T);
        info->create = [] { return std::make_unique<T>(); };
        TypeBuilder<T> builder(*info);
        T::describe(builder);
        insert(std::move(info));
    }

    const TypeInfo* byName(std::string_view name) const;
    const TypeInfo* byType(const std::type_info& type) const;
    // The type of a live component (its dynamic type), or nullptr if unregistered.
    const TypeInfo* typeOf(const Component& c) const { return byType(typeid(c)); }

private:
    void insert(std::unique_ptr<TypeInfo> info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string_view, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace lq::engine
