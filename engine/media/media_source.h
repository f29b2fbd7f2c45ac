#pragma once

#include <memory>
#include <string>

namespace vq {

/// Where a sound or video comes from. It may be handed to another thread.
struct MediaSource {
    std::string address{};                       ///< a path, a file URL or an HTTP(S) URL
    std::shared_ptr<const std::string> bytes{};  ///< if set, the whole file
    bool isCamera = false;                       ///< the address is a Video4Linux device
    std::string cameraSize{}, cameraRate{};      ///< wishes such as "1280x720" and "30"
};

}  // namespace vq
