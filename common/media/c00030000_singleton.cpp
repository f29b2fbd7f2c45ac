/*
 * Logs the full name of a singleton type missing from the scene.
 */
#include "common/media/c00030000_singleton.h"

namespace vq::app {

void reportMissingSingleton(const std::type_info& type) {
    logInfo("싱글턴 {0}이 씬에 존재하지않음", fullTypeName(type));
}

}  // namespace vq::app
