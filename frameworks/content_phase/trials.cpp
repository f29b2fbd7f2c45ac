/*
 * Three trials: a device-attitude look with preset easing and calibration, a keyboard look stepped
 * with the physics, and a picture filter that writes its result as a PNG when it starts.
 */
#include "frameworks/content_phase/trials.h"

namespace vq::app::content_phase {

Test_Gyro::Test_Gyro() {
    smoothing = 0.1f;
    way = {.needsGyroscope = false,
           .asksFrameRate = true,
           .waitsFrameEnd = false,
           .posesParent = false,
           .calibrationDelay = 1,
           .calibrationSpace = Space::Own};
}

void Test_Gyro::SetEnabled(bool) {
    setEnabled(true);
    run(CalibrateYAngle());
}

void Test_CameraRotate::physicsStep() {
    // Turning about the world's axis here and about the object's own axis below adds no roll to a
    // level object. Opposite keys held together cancel out.
    if (Input::keyHeld(Key::A)) node().rotate(Vec3(0, -rotateSpeed, 0), Space::World);
    if (Input::keyHeld(Key::D)) node().rotate(Vec3(0, rotateSpeed, 0), Space::World);
    if (Input::keyHeld(Key::W)) node().rotate(Vec3(-rotateSpeed, 0, 0), Space::Own);
    if (Input::keyHeld(Key::S)) node().rotate(Vec3(rotateSpeed, 0, 0), Space::Own);
}

Bitmap Test_TextureColorRemove::withoutBlack(Bitmap pixels) {
    for (int y = 0; y < pixels.height(); ++y) {
        uint8_t* pixel = pixels.row(y);
        for (int x = 0; x < pixels.width(); ++x, pixel += 4) {
            // The match is exact: 0, 0, 0, 255 becomes 0, 0, 0, 0, while 1, 0, 0, 255 stays.
            if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0 && pixel[3] == 255) pixel[3] = 0;
        }
    }
    return pixels;
}

void Test_TextureColorRemove::start() {
    if (!texture) return;
    Bitmap pixels = texture->pixels();
    // withoutBlack steps four bytes a pixel, so a picture with fewer channels would make it run
    // past the row.
    if (pixels.channels() != 4) return logError("The picture {0} has no colour channels to clear", texture->name());
    const std::string png = withoutBlack(std::move(pixels)).encodePng();
    const String path = Paths::join(Storage::streamingDirectory(), "test.png");
    try {
        Files::writeBytes(path, Bytes(png.begin(), png.end()));
    } catch (const Fault& fault) {
        logError("{0} cannot be written: {1}", path, fault.what());
    }
}

}  // namespace vq::app::content_phase
