#pragma once

#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// A lesson's manager derives from this, beside its component base, to tell how far its narration has come.
struct SubtitleProgress {
    virtual ~SubtitleProgress() = default;
    int subtitleNum = 0;
};

/// One subtitle window whose size follows its text. Lengths are those of a 1920 by 1080 canvas. While the marker hint
/// asks for a marker, the window gives way to it: what it tells of is out of view, and it would lie under the hint.
/// It takes touches once it has faded in: a hide while it fades in leaves it up, and its close pressed then would
/// leave it up without its text.
class ArResponsiveSubtitleManager : public SingletonBase<ArResponsiveSubtitleManager> {
public:
    enum class PanelPos { Center, Botton, None };
    enum class PanelType { Instruction, Learning };

    List<Shared<Texture>> panelSprites;  ///< by `PanelType`
    Ref<UiRect> windowTransform;
    Ref<Text> subtitleArea;
    Ref<Node> closeButton;
    Ref<Node> expadedLearningPanel;  ///< shown from the first long learning subtitle on

    /// An instruction. Only the first fades the window in, and none does at subtitle number 3 or 5.
    void SubtitlePanelShow(const String& subtitle, PanelPos panelPos, bool hasSideButton,
                           Callback<> afterCloseAction = {});
    /// A learning subtitle, with a close button.
    void SubtitlePanelShow(const String& subtitle, Callback<> afterCloseAction = {});
    /// Runs the actions collected since the last time.
    void SubtitlePanelHide();

private:
    void wake() override;
    void update() override;
    void fill(PanelType type, const String& subtitle, Callback<> afterCloseAction);
    void place(bool atBottom, Vec2 size, Vec2 textSizeDelta);
    /// From hidden only.
    void fadeIn();

    List<Callback<>> callBackAction;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> windowImage;
    Ref<CanvasGroup> windowGroup;  ///< on the window, if it has one
    bool isOne = false;
    bool fadingIn = false;  ///< takes touches once shown

    VQ_EXPOSE(ArResponsiveSubtitleManager, panelSprites, windowTransform, subtitleArea, closeButton,
              expadedLearningPanel, SubtitlePanelHide)
};

}  // namespace vq::app
