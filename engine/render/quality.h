#pragma once

#include <string_view>

namespace vq {

/// How much work a frame may take. These settings outlive scenes.
struct Quality {
    static constexpr int levelCount = 6;

    /// 0 ("Very Low") to 5 ("Ultra", at first). The levels differ in multisampling and in the shadows' sharpness.
    static int level();
    static void setLevel(int level);
    static std::string_view levelName(int level);

    /// World units from the camera within which shadows are drawn; 0: as far as it sees.
    static inline float shadowDistance = 0;
    /// Pictures loaded from now on are halved this many times.
    static inline int textureLimit = 0;

    static int samples();
    static int shadowMapSize();
};

}  // namespace vq
