#pragma once

#include "frameworks/content_phase/camera.h"

namespace vq::app::c000300111 {

using namespace content_phase;

/// The bicycle licence card: the card picture with the pupil's photo and the issue date, saved to the gallery.
class Frax_BicycleLicenseObtain : public Component {
public:
    Ref<RawImage> pictureThumbnail;
    Ref<Frax_DeviceWebcam> deviceWebcam;
    Shared<Texture> license;
    Ref<Node> licenseDate;
    Ref<Text> licenseDateText;
    /// What a camera of the scene draws of the shown issue-date panel.
    Shared<Texture> licenseDateTexture;
    int pictureWidth = 300, pictureHeight = 380;  ///< pixels on the card
    /// Where the card is shown as it is composed; may be empty.
    Ref<RawImage> cardView;

    Shared<Texture> CurrentLicenseTexture() const { return currentLicenseTexture; }
    /// Where the last save went; empty before one or after a failure.
    const String& SavedPath() const { return savedPath_; }

    void Button_TakePicture();
    void Button_SavePicture();
    void Func_CreateImage();
    static Bitmap Resize(const Bitmap& source, int width, int height) { return source.resized(width, height); }
    /// "발급일 yyyy년 MM월 dd일" of a date.
    static String issueLine(const DateTime& when);

private:
    void wake() override { Func_Init(); }
    void Func_Init();
    void showCard() {
        if (cardView) cardView->texture = currentLicenseTexture;
    }

    Shared<Texture> currentLicenseTexture;
    String savedPath_;

    VQ_EXPOSE(Frax_BicycleLicenseObtain, pictureThumbnail, deviceWebcam, license, licenseDate, licenseDateText,
              licenseDateTexture, pictureWidth, pictureHeight, cardView, Button_TakePicture, Button_SavePicture,
              Func_CreateImage)
};

}  // namespace vq::app::c000300111
