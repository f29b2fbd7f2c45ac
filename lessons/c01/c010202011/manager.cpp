/*
 * Plays an intro and then a list of scenes, keeping the toggles, titles, blinks and arrows in step
 * with whichever scene runs. The subscriptions made in wake drive it: the intro's end starts scene
 * 0, a toggle starts its own scene, and each scene reports its start and end back by its position
 * in the list. The information pop-up pauses the scene and the sounds, and a medium's sub pop-up
 * then takes that pop-up's place. Leaving the medium either brings the page back, still paused, or
 * closes the page, and that resumes the scene.
 */
#include "lessons/c01/c010202011/manager.h"

namespace vq::app::c010202011 {
namespace {

// Ignores an index outside the list and an empty entry, so a list may be shorter than Scenes or
// have gaps.
void setEntry(const List<Ref<Node>>& nodes, int index, bool active) {
    if (nodes.hasIndex(index) && nodes[index]) nodes[index]->setActive(active);
}

}  // namespace

void Manager_c010202011::wake() {
    using Self = Manager_c010202011;
    SceneIntroStart->OnSceneEnd = {this, &Self::IntroStartEnd};
    subscribeEach(Scenes, &Scene_O::OnSceneStart, &Self::OnSceneStart);
    subscribeEach(Scenes, &Scene_O::OnSceneEnd, &Self::OnSceneEnd);
    subscribeEach(SceneToggles, &Toggle::onValueChanged, &Self::OnSceneToggleValueChange);
    subscribeEach(PagePopups, &PagePopup_O::OnClose, &Self::OnClosePagePopup);
    for (int index = 0; index < SubPopups.size(); ++index) {
        // The index is captured by value, so each button keeps its own position after the loop has
        // moved on.
        SubPopups[index]->CloseButton->onClick += [this, index] { OnClickCloseSubPopup(index); };
    }
    subscribeEach(RadioSliders, &Slider::onValueChanged, &Self::OnChangeRadioSlider);
    ScriptedManager::wake();
}

void Manager_c010202011::StartContents() {
    // The exchange sets the flag and tests its old value in one step, so a second call does not
    // replay the intro.
    if (std::exchange(isStarted, true)) return;
    SceneObject->show();
    SceneIntroStart->SceneStart();
}

void Manager_c010202011::IntroStartEnd() {
    SceneToggles.first()->node().parent()->show();
    currentIndex = 0;
    StartScene();
}

void Manager_c010202011::StartScene() {
    // Clears every arrow, as OnSceneEnd shows one again only for the scene that has ended.
    for (int index = 0; index < PopupArrowButtons.size(); ++index) setEntry(PopupArrowButtons, index, false);
    Scenes[currentIndex]->SceneStart();
}

void Manager_c010202011::OnSceneStart(int index) {
    SmartphoneMusicSound->stop();
    SmartphoneMusicSound->volume = 1;
    currentIndex = index;
    // Set silently, because a notified change would run OnSceneToggleValueChange, which would
    // start the scene again from within its own start.
    SceneToggles[index]->setIsOnSilently(true);
    InfoButton->hide();
    // Every title's fade is rewound and replayed, but only the current title is active.
    // TitleAlphas needs an entry wherever Titles has one.
    for (int each = 0; each < Titles.size(); ++each) {
        if (Titles[each]) {
            TitleAlphas[each]->resetToBeginning();
            Titles[each]->setActive(each == index);
            TitleAlphas[each]->playForward();
        }
        setEntry(BottomBlinks, each, false);
    }
}

// Points the pupil onward: when scene 1 ends, blink 2 and arrow 1 come on. After the last scene
// there is no next one, so only its arrow shows.
void Manager_c010202011::OnSceneEnd(int index) {
    InfoButton->show();
    if (Scenes.hasIndex(index + 1)) setEntry(BottomBlinks, index + 1, true);
    setEntry(PopupArrowButtons, index, true);
}

void Manager_c010202011::OnSceneToggleValueChange(int index) {
    // The toggle being switched off reports a change too; only the one switched on may start a
    // scene.
    if (!SceneToggles[index]->isOn()) return;
    logInfo("OnSceneToggleValueChange {0}", index);
    if (!Scenes.hasIndex(index)) return;
    // Must come before currentIndex is overwritten, as it stops the scene being left.
    if (index != currentIndex && Scenes[currentIndex]->IsPlaying()) Scenes[currentIndex]->SceneStop();
    currentIndex = index;
    StartScene();
}

void Manager_c010202011::OnClickInformation() {
    PagePopups[currentIndex]->Open(0);
    Scenes[currentIndex]->ScenePause();
    SoundPlayManager::Instance->PauseAllSound();
    RadioMusicSound->pause();
    SmartphoneMusicSound->pause();
}

void Manager_c010202011::OnClosePagePopup(int index) {
    // Only the current scene's page may resume the sounds and the scene that OnClickInformation
    // paused.
    if (index != currentIndex) return;
    Scenes[currentIndex]->SceneUnPause();
    SoundPlayManager::Instance->UnPauseAllSound();
    RadioMusicSound->unpause();
    SmartphoneMusicSound->unpause();
}

// The index is a SubPopup value, while the page behind it is chosen by scene. That page is hidden
// here rather than closed, as both ways out of the medium still need it.
void Manager_c010202011::ShowSubPopup(int index) {
    hide(PagePopups[currentIndex]);
    if (!SubPopups.hasIndex(index)) return;
    SubPopups[index]->Open(0);
    if (index == Print) {
        NewspaperCameraObject->show();
        openMagazineAt(0);
    } else if (index == Radio) {
        RadioAudioSound->node().parent()->show();
        RadioAudioSound->play();
        RadioMusicSound->loop = true;
        RadioMusicSound->play();
        // Closing the radio leaves both volumes at 0; this change runs OnChangeRadioSlider, which
        // sets them again. From a dial at 0 it moves to 0.02, far from a station at 0.5, so the
        // music stays silent.
        RadioSliders.first()->setValue(0.1f);
        RadioAudioSound->volume = 1;
    } else if (index == Smartphone) {
        SPVideoPlayButton->show();
    }
}

// Undoes what a medium switched on, whether the pupil goes back to the page or leaves it.
void Manager_c010202011::OnCloseSubPopup(int index) {
    if (index == Print) {
        NewspaperCameraObject->hide();
    } else if (index == Radio) {
        RadioAudioSound->node().parent()->hide();
        for (const Ref<AudioSource> source : {RadioAudioSound, RadioMusicSound}) {
            source->volume = 0;
            source->stop();
        }
    } else if (index == TV) {
        TVVideo->CloseVideoPopup();
    } else if (index == Smartphone) {
        SPVideo->CloseVideoPopup();
        SPVideoPlayBar->hide();
    }
}

void Manager_c010202011::OnClickCloseSubPopup(int index) {
    SubPopups[index]->Close();
    OnCloseSubPopup(index);
    // Closing the page last leads to OnClosePagePopup, which resumes the scene once the medium's
    // own sounds and videos have been shut down.
    PagePopups[currentIndex]->Close();
}

void Manager_c010202011::OnClickBackSubPopup(int index) {
    SubPopups[index]->Close();
    OnCloseSubPopup(index);
    // The page is shown again without being closed, so the scene stays paused.
    show(PagePopups[currentIndex]);
}

// The knob follows the finger by a fifth of the way.
void Manager_c010202011::OnChangeRadioSlider(int index) {
    // With the dial at 0.4 and the finger at 0.9, the new value is 0.4 + 0.5 / 5 = 0.5.
    const float value = currentSliderValue + (RadioSliders[index]->value() - currentSliderValue) / 5;
    if (approximately(value, 0)) return;
    // Writes the damped value back to every slider, silently so that this handler does not call
    // itself.
    for (const Ref<Slider> slider : RadioSliders) slider->setValueSilently(value);
    currentSliderValue = value;
    BarSlider->setValue(value);

    const float miss = value - RadioMusicValue;
    // For a station at 0.5, the music plays alone between 0.47 and 0.54. Out to 0.45 and 0.56 it
    // is faint under the full hiss: at 0.55 the volumes are 0.2 and 1. The near range contains the
    // tuned one, so tuned is tested first.
    const bool isTunedIn = miss > -0.03f && miss<0.04f, isNear = miss> - 0.05f && miss < 0.06f;
    RadioAudioSound->volume = isTunedIn ? 0 : 1;
    RadioMusicSound->volume = isTunedIn ? 1 : isNear ? 0.2f : 0;
}

void Manager_c010202011::OnClickTVButton() {
    if (TVVideo->VideoPlayer->isPlaying()) return TVVideo->CloseVideoPopup();
    TVVideo->ShowVideoPopupAndInit();
    TVVideo->Play();
}

void Manager_c010202011::OnClickPlaySPVideoButton() {
    SPVideo->ShowVideoPopupAndInit();
    SPVideo->Play();
    SPVideoPlayBar->show();
}

void Manager_c010202011::OnClickMagazineRight() {
    if (magazineIndex == lastSpread) return;
    // The trigger is named after the spread being left: "Cover" from 0, "01" from 1, "02" from 2.
    MagazineAnimator->setTrigger(magazineIndex == 0 ? "Cover" : formatText("{0:00}", magazineIndex));
    openMagazineAt(magazineIndex + 1);
}

void Manager_c010202011::OnClickMagazineLeft() {
    if (magazineIndex == 0) return;
    // Steps first, so that the trigger is named after the spread arrived at. Going from 3 to 2
    // plays "02_Back", the reverse of the "02" that led there.
    openMagazineAt(magazineIndex - 1);
    MagazineAnimator->setTrigger(magazineIndex == 0 ? "Cover_Back" : formatText("{0:00}_Back", magazineIndex));
}

void Manager_c010202011::openMagazineAt(int spread) {
    magazineIndex = spread;
    MagazineLeftButton->setActive(spread > 0);
    MagazineRightButton->setActive(spread < lastSpread);
}

void Manager_c010202011::SetMuteBgmEffects(bool mute) {
    ScriptedManager::SetMuteBgmEffects(mute);
    setMuted({RadioAudioSound, RadioMusicSound, SmartphoneMusicSound}, mute);
    SoundPlayManager::Instance->SetMute(mute);
}

}  // namespace vq::app::c010202011
