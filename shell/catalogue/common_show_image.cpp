/*
 * Shows a set of pictures one page at a time, sized from the canvas. SetShowPopData must come
 * first, because it fixes the folder and the code that SetInit then loads and filters by. Turning
 * wraps around at both ends.
 */
#include "shell/catalogue/common_show_image.h"

#include "shell/catalogue/panel_switch.h"

namespace vq::app {
namespace {

constexpr const char* notImgName = "/not_image";

List<Shared<Texture>> picturesNamedAfter(const String& code, const List<Shared<Texture>>& pictures) {
    // A folder can also hold pictures that are not pages, such as `not_image`; matching on the
    // code in the name leaves them out.
    return pictures.where([&](const Shared<Texture>& picture) { return contains(picture->name(), code); });
}

}  // namespace

List<Shared<Texture>> Common_ShowImage::previewsOf(const String& code) {
    return picturesNamedAfter(code, Assets::folder<Texture>("Sarvo/ContImage/" + code));
}

List<Shared<Texture>> Common_ShowImage::markersOf(const String& code) {
    return picturesNamedAfter(code, Assets::folder<Texture>("Sarvo/ARMarker/" + code));
}

Shared<Texture> Common_ShowImage::placeholder() { return Assets::find<Texture>("Sarvo/ContImage/not_image"); }

void Common_ShowImage::SetShowPopData(const String& code, Pages type) {
    moduleID = code;
    imageType = type;
    switch (type) {
        case Pages::Previews: imgPath = "Sarvo/ContImage/" + code; break;
        case Pages::Markers: imgPath = "Sarvo/ARMarker/" + code; break;
        case Pages::Tutorial: imgPath = "Sarvo/Tutorial"; break;
    }
    // Stands in until SetInit puts the first page in its place.
    ImageView->setSprite(Assets::find<Texture>(imgPath + notImgName));
}

void Common_ShowImage::SetInit() {
    const List<Shared<Texture>> pictures = Assets::folder<Texture>(imgPath);
    mImageList = picturesNamedAfter(moduleID, pictures);
    if (pictures.empty()) mImageList.add(placeholder());

    const float width = mCanvas->width(), height = mCanvas->height();
    // A single picture has nowhere to turn to: its arrows would do nothing.
    const bool turns = mImageList.size() > 1;
    if (imageType != Pages::Tutorial) {
        for (const char* button : {"LeftArrBtn", "RightArrBtn"}) PanelSwitch::set(button, turns);
    }
    switch (imageType) {
        // The subtracted units leave room around the page. On a 1920 by 1080 canvas with the
        // default margin of 200, previews get 920 by 580 and markers 1220 by 880.
        case Pages::Previews: fitFirstPage(width - 1000, height - float(margin + 300)); break;
        case Pages::Markers: fitFirstPage(width - 700, height - float(margin)); break;
        case Pages::Tutorial:
            ImageView->uiRect().setSize(Vec2(width, height));
            for (const char* button : {"LeftArrBtn", "RightArrBtn", "ShowImgCloseBtn"}) PanelSwitch::set(button, false);
            break;
    }
    curIndex = 0;
    if (!mImageList.empty()) ImageView->setSprite(mImageList[0]);
}

void Common_ShowImage::fitFirstPage(float canvasWidth, float canvasHeight) {
    if (mImageList.empty()) return;
    const Rect page = mImageList[0]->rect();
    UiRect& view = ImageView->uiRect();
    // An upright page fills the height and a wide one the width, with the other side scaled to
    // keep the proportions: 600 by 800 at a height of 880 becomes 660 by 880.
    if (page.width < page.height) view.setSize(Vec2(page.width * canvasHeight / page.height, canvasHeight));
    if (page.width > page.height) view.setSize(Vec2(canvasWidth, page.height * canvasWidth / page.width));
}

void Common_ShowImage::turn(int pages) {
    const int count = mImageList.size();
    if (count <= 1) return;
    // Adding the count keeps the remainder from going negative: one step left from page 0 of 4
    // gives (0 - 1 + 4) % 4 = 3.
    curIndex = (curIndex + pages + count) % count;
    ImageView->setSprite(mImageList[curIndex]);
}

}  // namespace vq::app
