#pragma once

#include "engine/core/log.h"
#include "engine/net/http_request.h"

namespace vq::app {

/// Says which request failed, and why. Not for one whose address tells something of the pupil.
inline void logFailedRequest(const HttpRequest& request) { logError("{0}: {1}", request.url(), request.error()); }

}  // namespace vq::app
