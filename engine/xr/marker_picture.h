#pragma once

#include "engine/render/texture.h"
#include "engine/xr/marker_dataset.h"

namespace vq {

/// A marker's stand-in as a picture that the catalogue shows for printing. It is painted when it is first drawn.
class MarkerPicture : public Texture, private TextureSource {
public:
    String marker;     ///< its name; `emoji` and `caption` count too
    float aspect = 1;  ///< width over height

    ~MarkerPicture() override { setSource(nullptr); }

    void onLoaded() override { setSource(this, paintedWidth, roundToInt(paintedWidth / aspect)); }

private:
    static constexpr int paintedWidth = 640;

    void refresh(Texture&) override {
        setSource(nullptr);
        setPixels(MarkerDesign{marker, emoji, caption, aspect}.paint(paintedWidth));
    }

    VQ_EXPOSE(MarkerPicture, marker, aspect)
};

}  // namespace vq
