/*
 * Puts a check and then a request to the permission service; the check's result is dropped, so it
 * does not gate the request.
 */
#include "scenes/permissions.h"

#include "platform/data/reflection.h"
#include "platform/services/permission_service.h"

namespace game {

void Permissions::OnEnable() {
    engine::PermissionService& service = engine::PermissionService::current();
    service.HasUserAuthorizedPermission(kWriteStorage);
    service.RequestUserPermission(kWriteStorage);
}

ATELIER_REGISTER(Permissions)

}  // namespace game
