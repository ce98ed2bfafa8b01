/*
 * Stores component types and finds them by name or C++ type; registering either twice aborts.
 */
#include "engine/core/Registry.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace lq::engine {

void Registry::insert(std::unique_ptr<TypeInfo> info) {
    info->seal();
    if (byName_.count(info->name) || byType_.count(*info->type)) {
        std::fprintf(stderr, "component type registered twice: %s\n", info->name.c_str());
        std::abort();
    }
    // The key is a view into info->name. It stays valid because moving the unique_ptr leaves the
    // TypeInfo at its address.
    byName_[info->name] = info.get();
    byType_[*info->type] = info.get();
    types_.push_back(std::move(info));
}

const TypeInfo* Registry::byName(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::byType(const std::type_info& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace lq::engine
