/*
 * Fills the loading panels: the shared part sets title, type badge and bar, and the download panel
 * adds a text of megabytes. `present` ends in the virtual `SetLoadingBar`, so a derived panel's
 * own text starts again together with the bar.
 */
#include "shell/core/loading_panels.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

void LessonProgressPanel::present(const String& title, const String& devtype) {
    if (!title.empty()) _titleText->setText(title);
    _arImg->node().setActive(devtype == DEVTYPE_AR);
    _vrImg->node().setActive(devtype == DEVTYPE_VR);
    _360Img->node().setActive(devtype != DEVTYPE_AR && devtype != DEVTYPE_VR);
    SetLoadingBar(0);
}

void LessonProgressPanel::SetLoadingBar(float value) {
    constexpr float barHeight = -66.5f;
    // At 1 the bar lies at x = 0 and at 0 a whole width to the left; 0.25 on a width of 400 gives
    // -300.
    _loadingbar->node().setLocalPosition({-(1 - value) * _loadingbar->width(), barHeight, 0});
    _progress->setText(formatText("{0}%", static_cast<int>(value * 100)));
}

int DownLoadingManager::megabytesOf(const String& memory) {
    constexpr int unknownSize = 10;
    // "12.9" gives 12.
    if (contains(memory, ".")) return tryParseInt(split(memory, ".").first()).value_or(unknownSize);
    const int size = tryParseInt(memory).value_or(0);
    return size < 1 ? unknownSize : size;
}

void DownLoadingManager::Init(const String& title, const String& devtype, int megabytes) {
    // Must come before `present`, whose call of `SetLoadingBar` already prints the volume.
    contentVolume = megabytes;
    present(title, devtype);
}

void DownLoadingManager::SetLoadingBar(float value) {
    LessonProgressPanel::SetLoadingBar(value);
    _sizeText->setText(formatText("[{0} MB / {1} MB]", static_cast<int64_t>(contentVolume * value), contentVolume));
}

}  // namespace vq::app
