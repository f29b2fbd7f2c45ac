#pragma once

#include "engine/engine.h"

namespace vq::app::stage_menu {

/// A bar of activity labels on the screen canvas, built from its fields when it wakes. The current one is lit.
class StageMenu : public Component {
public:
    bool isCreateIntroduce = false;  ///< an image at the left end
    bool isButtonNeed = false;       ///< labels are clickable
    List<String> textActivity;       ///< one label a stage
    float marginX = 0;               ///< canvas units from the left
    Color stageTextColorUnselected = Color(0.8794f, 0.8794f, 0.8794f, 0.5f);
    Color stageTextColorSelected = Color(0.1686f, 0.9098f, 0.8745f, 1);
    Shared<Font> stageTextFont;
    int fontSize = 24;
    int menuTextSpacing = 50;  ///< added to a label's width to give its plate's
    /// With no `textActivity`: this many stages, labelled `textPrefix`, the number and `textPostfix`, each as large as
    /// its unselected plate and drawn whole; the current stage cannot be clicked again.
    int numberedStages = 0;
    String textPrefix = "활동", textPostfix;
    Shared<Texture> spriteConnector, spriteIntroduce, spriteStageUnselected;
    Shared<Texture> spriteStageSelected;  ///< its height is every plate's

    /// The chosen stage, counted from 1, after the highlight has moved. One event for the scene's stage menus.
    static Event<int>& OnStageChanged();

    List<Ref<Button>> listStageButton;
    List<Ref<Image>> listStageImage;
    List<Ref<Text>> listStageText;

    void CreateStageMenu();
    /// Lights stage `StageNum` (from 1); any other number lights none.
    void ChangeStageMenu(int StageNum);
    void ChangeStageMenu(Ref<Image> StageImage, Ref<Text> StageText, bool Selected);
    int stageCount() const { return listStageImage.size(); }

private:
    void wake() override;
    void clicked(int stage);

    Ref<Node> stageTemplate_, textTemplate_, connectorTemplate_;

    VQ_EXPOSE(StageMenu, isCreateIntroduce, isButtonNeed, textActivity, marginX, stageTextColorUnselected,
              stageTextColorSelected, stageTextFont, fontSize, menuTextSpacing, numberedStages, textPrefix, textPostfix,
              spriteConnector, spriteIntroduce, spriteStageUnselected, spriteStageSelected)
};

/// Numbered steps inside one activity: every step up to the current one is lit.
class DetailStageMenu : public Component {
public:
    bool isCreateCurrentText = false;  ///< a caption at the left end
    float currentTextWidth = 130;
    bool isButtonNeed = false;
    int stageCount = 3;
    float marginX = 240;
    Color stageTextColorUnselected = Color(0.8794f, 0.8794f, 0.8794f, 0.5f);
    Color stageTextColorSelected = Color(0.1686f, 0.9098f, 0.8745f, 1);
    Shared<Font> stageTextFont;
    Shared<Texture> spriteStageUnselected;  ///< its size is every step's
    Shared<Texture> spriteStageSelected;

    /// The clicked step, counted from 1; apart from the stage menus' event.
    static Event<int>& OnStageChanged();

    List<Ref<Button>> listStageButton;
    List<Ref<Image>> listStageImage;
    List<Ref<Text>> listStageText;
    Ref<Text> currentStageText;

    void CreateStageMenu();
    /// Lights steps 1 to `stageNum` and captions them; a number outside the steps hides the bar.
    void ChangeStageMenu(int stageNum, const String& optionalText);
    void ChangeStageMenu(Ref<Image> StageImage, Ref<Text> StageText, bool Selected);

private:
    void wake() override;
    void clicked(int step);

    Ref<Node> stageTemplate_, textTemplate_;

    VQ_EXPOSE(DetailStageMenu, isCreateCurrentText, currentTextWidth, isButtonNeed, stageCount, marginX,
              stageTextColorUnselected, stageTextColorSelected, stageTextFont, spriteStageUnselected,
              spriteStageSelected)
};

}  // namespace vq::app::stage_menu
