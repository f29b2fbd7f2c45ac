#pragma once

#include "frameworks/content_phase/content.h"
#include "frameworks/safety_kit/rig.h"

namespace vq::app::content_phase {

/// A trial of the attitude look: the object follows the device, eased by a tenth a frame, and faces its starting
/// heading a second after it starts.
class Test_Gyro : public safety_kit::Frax_GyroscopeRotate {
public:
    Test_Gyro();

    /// Enables the component, whatever is asked, and calibrates the heading again.
    void SetEnabled(bool value);

    VQ_EXPOSE(Test_Gyro, SetEnabled)
};

/// A trial look by the keyboard: A and D turn about the world's up axis, W and S about the object's own right axis.
class Test_CameraRotate : public Component {
public:
    float rotateSpeed = 0;  ///< degrees a physics step

private:
    void physicsStep() override;

    VQ_EXPOSE(Test_CameraRotate, rotateSpeed)
};

/// Writes a copy of a picture, opaque black made transparent, as "test.png" in the shipped files' directory.
class Test_TextureColorRemove : public Component {
public:
    Shared<Texture> texture;

    /// The picture with every pixel of exactly opaque black made fully transparent.
    static Bitmap withoutBlack(Bitmap pixels);

private:
    void start() override;

    VQ_EXPOSE(Test_TextureColorRemove, texture)
};

}  // namespace vq::app::content_phase
