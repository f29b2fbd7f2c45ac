/*
 * Holds the parts of a lesson about four media and the state that links them. Two separate
 * numberings run through it: currentIndex picks from the lists kept by scene, and a SubPopup value
 * picks the medium on show. The radio's dial and the magazine's spread are kept here as well,
 * since their handlers work from the previous position.
 */
#pragma once

#include "frameworks/marker_kit/script/scripted_scene.h"
#include "frameworks/marker_kit/video/video_popup.h"
#include "frameworks/scripted_lesson/scripted_manager.h"

namespace vq::app::c010202011 {

using namespace marker_kit;

/// Plays an intro and then a script for each medium. A scene's information pop-up pauses it, and leads to the medium
/// itself.
class Manager_c010202011 : public scripted_lesson::ScriptedManager {
public:
    // The values are positions in SubPopups, so that list must keep this order.
    enum SubPopup { Print, Radio, TV, Smartphone };

    Ref<Scene_O> SceneIntroStart;
    Ref<Node> SceneObject, InfoButton;
    Ref<Scene_Event_Audio_O> NarrationSound;

    // By scene.
    List<Ref<Scene_O>> Scenes;
    // BottomBlinks and PopupArrowButtons may be shorter than Scenes or have empty entries, as they
    // are reached through a checked lookup.
    List<Ref<Node>> Titles, BottomBlinks, PopupArrowButtons;
    List<Ref<AlphaTweener>> TitleAlphas;
    List<Ref<Toggle>> SceneToggles;  // the children of one bar
    List<Ref<PagePopup_O>> PagePopups;

    // Indexed by SubPopup, not by scene.
    List<Ref<PagePopup_O>> SubPopups;
    Ref<Node> NewspaperCameraObject, MagazineLeftButton, MagazineRightButton;
    Ref<Animator> MagazineAnimator;
    // All are held at one damped value, so moving one moves the others.
    List<Ref<Slider>> RadioSliders;
    Ref<Slider> BarSlider;
    Ref<AudioSource> RadioAudioSound;  // the hiss between stations; its parent is the radio
    Ref<AudioSource> RadioMusicSound, SmartphoneMusicSound;
    float RadioMusicValue = 0.5f;  // where the station is
    Ref<VideoPopup_O> TVVideo, SPVideo;
    Ref<Node> SPVideoPlayButton, SPVideoPlayBar;

    void OnClickInformation();
    void ShowSubPopup(int index);
    void OnClickBackSubPopup(int index);
    void OnClickTVButton();
    void OnClickPlaySPVideoButton();
    void OnClickMagazineLeft();
    void OnClickMagazineRight();
    void SetMuteBgmEffects(bool mute) override;
    // The narration is muted apart from the radio and smartphone sounds, which go with
    // SetMuteBgmEffects.
    void SetMuteNarrations(bool mute) override { NarrationSound->SetMute(mute); }

private:
    // Spreads run from 0, the closed cover, to this one, which makes three turns. Another spread
    // needs another pair of forward and back triggers in the animator.
    static constexpr int lastSpread = 3;

    void wake() override;
    void ContentStart() override { StartContents(); }
    void StartContents();
    void IntroStartEnd();
    void StartScene();
    void OnSceneStart(int index);
    void OnSceneEnd(int index);
    void OnSceneToggleValueChange(int index);
    void OnClosePagePopup(int index);
    void OnClickCloseSubPopup(int index);
    void OnCloseSubPopup(int index);
    void OnChangeRadioSlider(int index);
    void openMagazineAt(int spread);

    // The dial's damped position, from which the next change is measured. It is kept when the
    // radio closes.
    float currentSliderValue = 0;
    int magazineIndex = 0;  // pages turned
    // Indexes Scenes and PagePopups without a check, so both need an entry for every scene that
    // can become current.
    int currentIndex = 0;

    VQ_EXPOSE(Manager_c010202011, SceneIntroStart, SceneObject, InfoButton, NarrationSound, Scenes, Titles,
              BottomBlinks, PopupArrowButtons, TitleAlphas, SceneToggles, PagePopups, SubPopups, NewspaperCameraObject,
              MagazineLeftButton, MagazineRightButton, MagazineAnimator, RadioSliders, BarSlider, RadioAudioSound,
              RadioMusicSound, SmartphoneMusicSound, RadioMusicValue, TVVideo, SPVideo, SPVideoPlayButton,
              SPVideoPlayBar, OnClickInformation, ShowSubPopup, OnClickBackSubPopup, OnClickTVButton,
              OnClickPlaySPVideoButton, OnClickMagazineLeft, OnClickMagazineRight)
};

}  // namespace vq::app::c010202011
