#pragma once

// Run-time guard for references the designer must set. A station that meets
// an unset one skips its step and says so once, instead of doing nothing
// silently:
//
//   if (!engine::requireSet(*this, LMM, "LMM")) return;

#include "platform/core/object.h"

namespace engine {

class Component;
class TransformRef;

namespace detail {
// Writes one designer error per component and field naming the object path
// and the field; later calls for the same pair stay quiet.
void reportUnset(const Component& owner, const char* field);
}  // namespace detail

// Whether `ref` is live; when not, reports it (once per component and field).
template <class T>
bool requireSet(const Component& owner, const Ref<T>& ref, const char* field) {
    if (ref) return true;
    detail::reportUnset(owner, field);
    return false;
}
bool requireSet(const Component& owner, const TransformRef& ref, const char* field);

}  // namespace engine
