#pragma once

#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

/// Opens a camera of the device, the one facing the pupil where there is one, and shows it on `rawImage`.
class Frax_DeviceWebcam : public Component {
public:
    Ref<RawImage> rawImage;
    int width = 1280, height = 720;  ///< pixels asked for

    Shared<DeviceCamera> WebCamTexture() const { return webCamTexture; }

private:
    void start() override { run(Co_Start()); }
    Routine Co_Start();

    Shared<DeviceCamera> webCamTexture;

    VQ_EXPOSE(Frax_DeviceWebcam, rawImage, width, height)
};

}  // namespace vq::app::content_phase
