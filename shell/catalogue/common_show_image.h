#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Pages through a lesson's previews or markers, or the tutorial, fitted to the screen.
class Common_ShowImage : public Component {
public:
    enum class Pages { Previews, Markers, Tutorial };

    Ref<UiRect> mCanvas;
    Ref<Image> ImageView;
    int margin = 200;  ///< canvas units kept free above and below together

    static List<Shared<Texture>> previewsOf(const String& code);
    /// The markers printed for the lesson, which the viewer pages through; none for a lesson without a card.
    static List<Shared<Texture>> markersOf(const String& code);
    static Shared<Texture> placeholder();

    void SetShowPopData(const String& code, Pages type);
    /// Loads the pages and shows the first.
    void SetInit();
    void OnClickLeftBtn() { turn(-1); }
    void OnClickRigthBtn() { turn(1); }
    void OnClose() {}

private:
    void fitFirstPage(float canvasWidth, float canvasHeight);
    void turn(int pages);

    Pages imageType = Pages::Markers;
    String moduleID, imgPath;
    List<Shared<Texture>> mImageList;
    int curIndex = 0;

    VQ_EXPOSE(Common_ShowImage, mCanvas, ImageView, margin, OnClickLeftBtn, OnClickRigthBtn, OnClose)
};

}  // namespace vq::app
