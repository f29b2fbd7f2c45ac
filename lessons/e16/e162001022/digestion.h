#pragma once

#include "frameworks/page_book/page_parts.h"
#include "frameworks/page_book/scripting.h"

namespace vq::app::e162001022 {

enum PageType : int {
    INTRO = pageMenu,
    MOUSE = 1,
    ESOPHAGUS = 2,
    STOMACH = 3,
    SMALL_INTESTINE = 4,
    LARGE_INTESTINE = 5,
    ANUS = 6
};
enum class TargetPoint { LEFT, RIGHT };

/// An organ page, or the introduction: it narrates, holds the model's animation still for three seconds, places the
/// model for its organ and plays the organ's film. While playing all, it hands over once its animation and narration
/// end.
class PageDefault : public PageInfo {
public:
    static inline const String KEY_INDEX = "index";

    Ref<Animator> anim;
    int clip = 0;
    Ref<Scripting> script;
    float delay = 3;
    bool active = false;

    void Init() override;
    void SetModelPosition();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    Routine startRoutine();
    Routine relayRoutine();

    VQ_EXPOSE(PageDefault, anim, clip, delay)
};

/// A label on the canvas over a point of the model, joined to it by a line.
class BtnMenu : public Component {
public:
    bool isMain = false;  ///< only the point follows
    TargetPoint targetPoint = TargetPoint::RIGHT;
    Ref<Node> btn;
    Ref<Image> line, point;
    Ref<Node> target;  ///< its first child is where the label goes
    float fPivot = 0;

    /// Every label back to white.
    static void BtnInit();
    void Init();

private:
    void wake() override;
    void update() override;
    void lateUpdate() override;
    /// Follows the target; false for a label that has no tag to place.
    bool place();
    /// Whether the tag lies wholly on the screen, its point too, and clear of the panels over the model.
    bool fits();
    /// Once a frame, shows each label that fits and whose words meet no nearer label's.
    static void showWhereTheyFit();

    int64_t shownIn_ = -1;  ///< the frame of the last showing of them all

    VQ_EXPOSE(BtnMenu, isMain, targetPoint, btn, line, point, target)
};

/// The outside or the inside look of the model: the outer parts that have an inner namesake take either material.
class ShowIn : public Component {
public:
    Ref<Node> goExternal, goInternal;
    Shared<Material> mExternal, mInternal;
    List<Ref<Renderer>> list;

    void Active(bool external);

private:
    void wake() override;

    VQ_EXPOSE(ShowIn, goExternal, goInternal, mExternal, mInternal, Active)
};

/// The organ pages' step menu, whose toggle picks the look, and the organ's film.
class OrganScreen : public SingletonBase<OrganScreen> {
public:
    Ref<CanvasGroup> stepMenu;
    Ref<Node> stopButton;  ///< ends a run through all the organs, and shows only while one runs
    Ref<VideoPlayer> video;
    List<Shared<VideoClip>> clips;  ///< from the mouth to the anus

    void SetMenus(bool active);
    void SetMovie(int page);
    /// The look that the step menu's toggle asks for.
    void ApplyLook();

private:
    void lateUpdate() override;
    Routine playWhenPrepared();

    VQ_EXPOSE(OrganScreen, stepMenu, stopButton, video, clips, SetMenus, ApplyLook)
};

}  // namespace vq::app::e162001022
