#pragma once

#include <optional>

#include "frameworks/event_task/services.h"

namespace vq::app::event_task {

struct DovelNaviArrowData {
    int index = 0;
    String title;
    String description;
};

struct DovelNaviArrowList {
    List<DovelNaviArrowData> arrowList;
};

class DovelNaviArrowCtrl;

/// The bar of step arrows: where the lesson stands, the next step blinking once a step is done, and the finished
/// steps to go back or forth to.
class DovelNaviArrowManager : public DovelSingleton<DovelNaviArrowManager> {
public:
    enum class STEP_TYPE { STEP_0, STEP_1, STEP_2, STEP_3, STEP_4, STEP_5, STEP_6, STEP_7, STEP_8, STEP_9 };

    int arrowCount = 0;
    List<Ref<DovelNaviArrowCtrl>> arrows;
    STEP_TYPE currentStep = STEP_TYPE::STEP_0;
    /// The steps' titles, in bar order; "\n" in a title breaks its line.
    List<String> titles;
    /// Objects whose animators the first arrow resets, and objects it hides, on every click.
    List<String> resetByFirstArrow;
    List<String> hiddenByFirstArrow;
    /// `InitData` lays out the arrows from `titles` or `naviData`; else they keep what the scene gave them,
    /// `arrowCount` too.
    bool initFromTitles = true;
    /// Selecting an arrow ends the script's held wait.
    bool selectReleasesWait = false;
    /// A click on the arrow of the current step, once that step is done, plays it again.
    bool replaysCurrentStep = false;
    /// A click and a blink play their sounds (`FX` 5 and 4).
    bool arrowSounds = true;
    /// A packaged XML file (a `DovelNaviArrowList`) whose records give the arrows their titles and descriptions, as
    /// written, in place of `titles`. Its arrows are wired to their clicks here, not by the scene. A file that cannot
    /// be read leaves the bar as the scene built it.
    String naviData;

    void InitData();
    void InitArrow();
    /// Arrows up to the step are selected, the rest plain.
    void SetStep(STEP_TYPE step);
    /// The next step's arrow blinks, with its sound; nothing on the last step.
    void SetBlinkNextStep();

protected:
    void start() override { InitData(); }

    bool readNaviData(DovelNaviArrowList& data) const;

    VQ_EXPOSE(DovelNaviArrowManager, arrowCount, arrows, titles, resetByFirstArrow, hiddenByFirstArrow, initFromTitles,
              selectReleasesWait, replaysCurrentStep, arrowSounds, naviData)
};

/// One arrow of the bar.
class DovelNaviArrowCtrl : public Component {
public:
    enum class ARROW_STATUS { NORMAL, SELECT, BLINK };
    using STEP_TYPE = DovelNaviArrowManager::STEP_TYPE;

    Ref<Image> image;
    Shared<Texture> sprite_normal;
    Shared<Texture> sprite_select;
    Ref<Text> title;
    Ref<Text> des;
    Ref<Node> contentBox;
    Ref<Animator> animator;
    Ref<Button> button;
    STEP_TYPE mStep = STEP_TYPE::STEP_0;
    std::optional<DovelNaviArrowData> mData;

    ARROW_STATUS status() const { return mStatus; }
    void setStatus(ARROW_STATUS value);
    /// With `wireClick`, the button's click calls `OnClickButton`; each call adds one more listener.
    void Init(bool isLast, bool wireClick = false);
    /// `breakLines` turns a written "\n" into a line break.
    void SetData(DovelNaviArrowData data, bool breakLines = true);
    void SetTitle(const String& str);
    void SetDescription(const String& str);
    void OnClickButton();

private:
    ARROW_STATUS mStatus = ARROW_STATUS::NORMAL;

    VQ_EXPOSE(DovelNaviArrowCtrl, image, sprite_normal, sprite_select, title, des, contentBox, animator, button, mStep,
              OnClickButton)
};

/// "\n" written in scene data as a line break.
String withLineBreaks(const String& text);

}  // namespace vq::app::event_task
