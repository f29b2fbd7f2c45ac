/*
 * Answers permission queries from the device profile's refusals and a list of the names requested
 * so far. What the profile does not refuse is granted without any request.
 */
#include "engine/device/permissions.h"

#include "engine/device/device.h"

namespace vq {
namespace {

// Nothing here removes a name, so a refused permission stays Denied for the rest of the process.
List<String> requested;

}  // namespace

PermissionState Permissions::check(const String& permission) {
    if (!Device::profile().refusedPermissions.contains(permission)) return PermissionState::Granted;
    return requested.contains(permission) ? PermissionState::Denied : PermissionState::ShouldAsk;
}

PermissionState Permissions::request(const String& permission) {
    if (!requested.contains(permission)) requested.add(permission);
    return check(permission);
}

List<PermissionState> Permissions::checkAll(const List<String>& permissions) {
    List<PermissionState> states;
    for (const String& permission : permissions) states.add(check(permission));
    return states;
}

List<PermissionState> Permissions::requestAll(const List<String>& permissions) {
    for (const String& permission : permissions) request(permission);
    return checkAll(permissions);
}

}  // namespace vq
