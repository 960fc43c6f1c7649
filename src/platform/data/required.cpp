/*
 * Reports a required reference that is unset, once per component and field, by keeping the field
 * names already reported for each live component.
 */
#include "platform/data/required.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"

namespace engine {

namespace detail {

void reportUnset(const Component& owner, const char* field) {
    // Keyed by the component's liveness cell: a later component at the same
    // address is a different owner and reports again.
    static std::mutex mutex;
    // owner_less orders by control block, so a key keeps its place even after its component
    // expires.
    static std::map<std::weak_ptr<ObjectCell>, std::set<std::string>, std::owner_less<>> reported;
    {
        std::lock_guard lock(mutex);
        std::erase_if(reported, [](const auto& entry) { return entry.first.expired(); });
        // insert gives false for a repeat. The lock is released before the scene is queried and
        // the error logged.
        if (!reported[owner.cell()].insert(field).second) return;
    }
    const TypeInfo* type = TypeRegistry::instance().find(typeid(owner));
    BindContext ctx;
    ctx.file = "scene '" + owner.gameObject().scene().name() + "'";
    ctx.objectPath = owner.gameObject().path();
    // Reads like "GamePlay.LMM", or just "LMM" when the class is not registered.
    ctx.field = (type ? type->name + "." : std::string()) + field;
    ctx.error("required, but left unset");
    if (Engine::exists()) log().designerError(ctx.errors.front());
}

}  // namespace detail

bool requireSet(const Component& owner, const TransformRef& ref, const char* field) {
    return requireSet(owner, ref.object(), field);
}

}  // namespace engine
