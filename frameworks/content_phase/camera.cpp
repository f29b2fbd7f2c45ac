#include "frameworks/content_phase/camera.h"

namespace vq::app::content_phase {

Routine Frax_DeviceWebcam::Co_Start() {
    while (DeviceCamera::devices().empty()) co_await endOfFrame();
    const List<FrameSource::Device> cameras = DeviceCamera::devices();
    String chosen = cameras.first().name;
    for (const FrameSource::Device& each : cameras) {
        if (!each.frontFacing) continue;
        chosen = each.name;
        break;
    }
    webCamTexture = make<DeviceCamera>(chosen, width, height, 30);
    webCamTexture->play();
    if (rawImage) rawImage->texture = webCamTexture;
}

}  // namespace vq::app::content_phase
