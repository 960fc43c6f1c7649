/*
 * Answers permission requests from the policy, remembers the answers and counts the requests.
 * Construction makes a service the active one, and destroying the active service puts its
 * predecessor back.
 */
#include "platform/services/permission_service.h"

#include "platform/core/engine.h"

namespace engine {

namespace {
PermissionService*& active() {
    static PermissionService* service = nullptr;
    return service;
}
void note(const std::string& line) {
    // Logging goes through the engine, while the service itself can be used without one.
    if (Engine::exists()) log().info(line);
}
}  // namespace

PermissionService::PermissionService() : previous_(active()) {
    active() = this;
}

PermissionService::~PermissionService() {
    if (active() == this) active() = previous_;
}

PermissionService& PermissionService::current() {
    if (active()) return *active();
    // The fallback's constructor makes it active, so later calls return above.
    static PermissionService fallback;
    return fallback;
}

bool PermissionService::parsePolicy(std::string_view text, Policy& policy) {
    if (text == "grant")
        policy = Policy::Grant;
    else if (text == "refuse")
        policy = Policy::Refuse;
    else
        return false;
    return true;
}

bool PermissionService::HasUserAuthorizedPermission(const std::string& permission) const {
    const auto it = granted_.find(permission);
    // A permission never asked for counts as not granted, and looking it up adds no entry.
    const bool granted = it != granted_.end() && it->second;
    note("Permission " + permission + (granted ? " is granted" : " is not granted"));
    return granted;
}

void PermissionService::RequestUserPermission(const std::string& permission) {
    ++requests_[permission];
    const bool grant = policy_ == Policy::Grant;
    // The answer is stored, so a later policy change affects only new requests.
    granted_[permission] = grant;
    note("Permission " + permission + (grant ? " granted" : " refused"));
}

int PermissionService::requests(const std::string& permission) const {
    const auto it = requests_.find(permission);
    return it == requests_.end() ? 0 : it->second;
}

}  // namespace engine
