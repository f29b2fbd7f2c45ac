#pragma once

#include "engine/engine.h"
#include "shell/core/catalogue_screens.h"

/// Components that adapt screens laid out for a canvas of 2560 x 1440 to the canvas at hand.
namespace vq::app {

/// Shares the canvas's height out to the three bands of the catalogue screen.
class Common_UIMain : public Component, public CatalogueLayout {
public:
    Ref<UiRect> m_Canvas, m_Top, m_Mid, m_Bot;
    float ratioTop = 0, ratioMid = 0, ratioBot = 0;

    void SetLayout() override;

private:
    /// Follows a window that is resized.
    void update() override;

    Vec2 laidOutFor_;

    VQ_EXPOSE(Common_UIMain, m_Canvas, m_Top, m_Mid, m_Bot, ratioTop, ratioMid, ratioBot, SetLayout)
};

/// Rearranges the settings screen where the screen is near 4:3.
class Common_UIResiSetMenu : public Component {
public:
    Ref<UiRect> mCanvas, mLay01, mLay02, mLay03, mLay04, mLay05;
    Ref<UiRect> mLay01BtnBack, mLay01Txt;
    Ref<UiRect> mLay02Txt, mLay02DropGrade, mLay02DropSemester, mLay02DropSubject, mLay02DropDevType;
    Ref<UiRect> mLay03TxtNetwork, mLay03TxtData, mLay03TogData;
    Ref<UiRect> mLay04TxtResolution, mLay04DropResolution;
    Ref<UiRect> mLay05TxtDeviceSensor, mLay05TxtGyro, mLay05TogGyro;

private:
    static constexpr float originWidth = 2560, originHeight = 1440;

    void start() override;
    void SetObjectInArray();
    void ResizeUI();

    List<Ref<UiRect>> mLays, mLayChilds, mLayTxts;

    VQ_EXPOSE(Common_UIResiSetMenu, mCanvas, mLay01, mLay02, mLay03, mLay04, mLay05, mLay01BtnBack, mLay01Txt,
              mLay02Txt, mLay02DropGrade, mLay02DropSemester, mLay02DropSubject, mLay02DropDevType, mLay03TxtNetwork,
              mLay03TxtData, mLay03TogData, mLay04TxtResolution, mLay04DropResolution, mLay05TxtDeviceSensor,
              mLay05TxtGyro, mLay05TogGyro)
};

/// Shrinks its rectangle with a smaller canvas, and moves it with any.
class Common_UIRefresh : public Component {
public:
    Ref<UiRect> m_canvas;
    bool _resetSizeX = false, _resetSizeY = false, _resetPositionX = false, _resetPositionY = false;
    float _baseScreenWidth = 2560, _baseScreenHeight = 1440;

private:
    void start() override;

    VQ_EXPOSE(Common_UIRefresh, m_canvas, _resetSizeX, _resetSizeY, _resetPositionX, _resetPositionY, _baseScreenWidth,
              _baseScreenHeight)
};

/// Scales the side padding of its row or grid with the canvas's width.
class Common_UINaviText : public Component {
public:
    Ref<UiRect> m_canvas;
    bool isHorizontalLayout = false, isGridLayout = false;
    float _baseScreenWidth = 2560;

private:
    void start() override;

    VQ_EXPOSE(Common_UINaviText, m_canvas, isHorizontalLayout, isGridLayout, _baseScreenWidth)
};

/// Gives its rectangle the canvas's width and a share of its height.
class Common_UILayoutVertical : public Component {
public:
    enum class SizeType { ratio, pixel };

    Ref<UiRect> _canvas;
    SizeType sizeType = SizeType::ratio;  ///< `pixel` leaves the rectangle alone
    float size = 0;

private:
    void start() override;

    VQ_EXPOSE(Common_UILayoutVertical, _canvas, sizeType, size)
};

/// Names the parts of a screen's canvas.
class Common_ScreenBase : public Component {
public:
    Ref<Canvas> _Canvas;
    Ref<CanvasScaler> _CanvasScaler;
    Ref<GraphicRaycaster> _GraphicRaycaster;

private:
    VQ_EXPOSE(Common_ScreenBase, _Canvas, _CanvasScaler, _GraphicRaycaster)
};

/// Without behaviour; scenes may carry it.
class Common_ChildScript : public Component {
    VQ_EXPOSE(Common_ChildScript)
};

}  // namespace vq::app
