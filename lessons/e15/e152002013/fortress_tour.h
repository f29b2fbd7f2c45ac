#pragma once

#include "common/objects/touchables.h"
#include "common/vr/long_narration.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e152002013 {

/// The views of one main place. Entry 0 holds the others and stays on.
struct SubSkyBox {
    List<Ref<Node>> SubskyBoxArray;

    VQ_EXPOSE(SubSkyBox, SubskyBoxArray)
};

/// On a view-entry control: the main place and the view within it.
class LocationNumber : public Component {
public:
    int MainNum = 0, SubNum = 0;

    VQ_EXPOSE(LocationNumber, MainNum, SubNum)
};

/// The fortress tour: the model with its gate choice, a gate's points, and panorama views of single places, each
/// switch covered by a fade.
class PlayManager : public Component {
public:
    Ref<Node> Player;  ///< reset to the origin when a view is entered and on restart
    Ref<Node> NamHanPortress;
    List<e152002013::SubSkyBox> SubSkyBox;  ///< group 0, and entry 0 of every group, are never switched off
    Ref<CanvasGroup> FadePanel;
    List<Ref<Node>> MovePoint;  ///< the gate point groups
    Ref<Node> PointBtn, BeforeBtn, GotofirstBtn;
    Ref<vq::AudioSource> MainAudioSource;
    Ref<Node> MainTextBoxObj;
    Ref<Image> LocationName;
    Ref<Node> LocationName2;
    List<String> LocationNameString;  ///< by main place
    Ref<Text> LocationNameText;
    Ref<Node> FastMoveButton;
    List<Shared<Texture>> NameBackGrpund;  ///< by gate
    Ref<Node> explanBtn, explanCancleBtn;

    void ContentStart() { run(coStart()); }
    void explanationBtn();
    void explanationCancleBtn();
    void MajorGateBtn(int num);
    void NarrationOn();
    void MovetoLocation(Ref<LocationNumber> locationNumber) {
        run(coMove(locationNumber->MainNum, locationNumber->SubNum));
    }
    void BeForeBtn() { run(coBack()); }
    void FastMovepoint(Ref<MovePointNum> num);
    void ReStartBtn() { run(coRestart()); }
    void wallout();
    void wallin();

    Ref<LongnarrationText> narrationOf(const Ref<Node>& node) const;

private:
    Routine coStart();
    Routine coMove(int mainNum, int subNum);
    Routine coBack();
    Routine coRestart();
    Routine coFade(float alpha);
    Routine coPlaceName(String name);
    void fade(float alpha) { run(coFade(alpha)); }
    void hideViews();
    void stopNarration();
    void resetPlayer();

    VQ_EXPOSE(PlayManager, Player, NamHanPortress, SubSkyBox, FadePanel, MovePoint, PointBtn, BeforeBtn, GotofirstBtn,
              MainAudioSource, MainTextBoxObj, LocationName, LocationName2, LocationNameString, LocationNameText,
              FastMoveButton, NameBackGrpund, explanBtn, explanCancleBtn, ContentStart, explanationBtn,
              explanationCancleBtn, MajorGateBtn, NarrationOn, MovetoLocation, BeForeBtn, FastMovepoint, ReStartBtn,
              wallout, wallin)
};

/// One narration with its text each time it is enabled, its box sized first by the text that the box still holds.
class NarrtionText : public SingletonBase<NarrtionText> {
public:
    Ref<vq::AudioSource> AudioSource;
    Shared<AudioClip> NarClip;
    String NarText;
    Ref<Text> NarTextBox;
    Ref<Node> TextBoxObj;
    Ref<UiRect> TextBoxRect;

private:
    void onEnable() override { run(narrate()); }
    Routine narrate();

    VQ_EXPOSE(NarrtionText, AudioSource, NarClip, NarText, NarTextBox, TextBoxObj, TextBoxRect)
};

/// Brings the explanation controls back once the explanation has had its time.
class ImageSequence : public Component {
public:
    Ref<Node> castleButton, Explanbtn, Canclebtn;
    float seconds = 58;

    void ImageChanceSequence() { run(coBringBack()); }

private:
    Routine coBringBack();

    VQ_EXPOSE(ImageSequence, castleButton, Explanbtn, Canclebtn, seconds, ImageChanceSequence)
};

/// Turns the fortress model about its own vertical while the device leans to one side, a degree a frame, at most a
/// full turn away from its start either way.
class CamRotate : public Component {
public:
    Ref<Node> CalderCamera, NamHansansung;
    float mRotateValue = 0;  ///< degrees turned so far

private:
    void update() override;

    VQ_EXPOSE(CamRotate, CalderCamera, NamHansansung, mRotateValue)
};

}  // namespace vq::app::e152002013
