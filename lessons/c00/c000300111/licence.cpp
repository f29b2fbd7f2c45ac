/*
 * Composes a licence card from a template, a camera frame and a picture of the issue date, and
 * saves it to the gallery. Taking a picture shows today's date first and composes the card in a
 * delayed call. Composing and saving share currentLicenseTexture, so a save takes whatever the
 * last composition left there.
 */
#include "lessons/c00/c000300111/licence.h"

namespace vq::app::c000300111 {

String Frax_BicycleLicenseObtain::issueLine(const DateTime& when) {
    return "발급일 " + when.format("yyyy") + "년 " + when.format("MM") + "월 " + when.format("dd") + "일";
}

void Frax_BicycleLicenseObtain::Func_Init() {
    currentLicenseTexture = make<Texture>(license->pixels());
    showCard();
}

void Frax_BicycleLicenseObtain::Button_TakePicture() {
    licenseDateText->setText(issueLine(DateTime::now()));
    licenseDate->show();
    // The delay gives the scene's camera time to draw the newly shown date into
    // licenseDateTexture, which the composition reads.
    callLater("Func_CreateImage", 0.1f);
}

void Frax_BicycleLicenseObtain::Func_CreateImage() {
    Bitmap card = license->pixels();
    // Starting again from the template keeps an earlier photo off a retake; the view must then be
    // pointed at the new texture.
    currentLicenseTexture = make<Texture>(card);
    showCard();
    try {
        const Shared<DeviceCamera> camera = deviceWebcam ? deviceWebcam->WebCamTexture() : nullptr;
        if (!camera) throw Fault("No camera picture");
        const Bitmap frame = camera->pixels();
        const Bitmap photo = Resize(frame, pictureWidth, pictureHeight);
        // At the default 300 x 380 the card must measure at least 357 x 451.
        if (57 + pictureWidth > card.width() || 71 + pictureHeight > card.height())
            throw Fault("The photo does not fit inside the card");
        card.paste(photo, 57, 71);
        // Set before the date is checked, so a date that does not fit still leaves the photo on
        // the card.
        currentLicenseTexture->setPixels(card);
        const Bitmap date = licenseDateTexture->pixels();
        if (550 + date.width() > card.width() || 50 + date.height() > card.height())
            throw Fault("The date does not fit inside the card");
        card.paste(date, 550, 50);
        currentLicenseTexture->setPixels(card);
        pictureThumbnail->texture = make<Texture>(frame);
        pictureThumbnail->node().show();
    } catch (const Fault& fault) {
        logInfo("{0}", fault.what());
    }
}

void Frax_BicycleLicenseObtain::Button_SavePicture() {
    try {
        String stamp = DateTime::now().format("yyyy/MM/dd HH:mm:ss");
        // Slashes would read as folder separators in the file name: 2024/05/01 becomes 2024_05_01.
        std::replace(stamp.begin(), stamp.end(), '/', '_');
        savedPath_ = Gallery::save(currentLicenseTexture, "안전교육Ozmi", "자전거 운전 면허증_" + stamp + ".png");
        if (savedPath_.empty()) throw Fault("the gallery took nothing");
    } catch (const Fault& fault) {
        logError("SavePicture Error: {0}", fault.what());
    }
}

}  // namespace vq::app::c000300111
