/*
 * Runs a map lesson as a small state machine over menu_index and a few flags. ClickMenuShaking
 * resets the scene through Init and then sets up the chosen menu. ClickStart requests the forward
 * video, VideoPlayStart marks it as running, and update notices its end and offers the finish
 * button. ClickFinish and PlayReverseVideo do the same for the backward video, after which update
 * brings the start button back. In the movement menu update also feeds the video's position to the
 * slider, whose value picks the narrated segment.
 */
#include "lessons/m21/m210001015/continents.h"

namespace vq::app::m210001015 {

namespace {

// Positions in the per-menu lists such as Videos and StartButtons; position 0 is the opening view.
// Menus below movementMenu share the same playback steps.
constexpr int fossilMenu = 1, glacierMenu = 2, mountainMenu = 3, movementMenu = 4;

void stopVideo(const Ref<Video3D_O>& video) {
    if (video) video->Stop();
}

// An empty reference counts as not playing, so update treats a menu with no such video as already
// finished.
bool isPlaying(const Ref<Video3D_O>& video) { return video && video->VideoPlayer->isPlaying(); }

}  // namespace

// Anything but 0 to 2 gives the last group, so callers keep the index within 0 to 3 themselves.
const Nodes& Manager_m210001015::fossilGroup(int index) const {
    switch (index) {
        case 0: return FossilGroup_0;
        case 1: return FossilGroup_1;
        case 2: return FossilGroup_2;
        default: return FossilGroup_3;
    }
}

void Manager_m210001015::Init() {
    // While this is set, VideoPlayStart and PlayReverseVideo return at once, so a video start that
    // arrives after the menu was left cannot cover the map. ClickStart and ClickFossil clear it.
    init = true;
    // Every video stops below, so none runs on: left from the movement controls, a video that ran would later give
    // the map a finish button, or one that ran backward a start button, that brings the controls over the menu.
    is_playing = false;
    is_reverse_playing = false;
    StopEffectSound();
    StopLoopSound();
    HideOutlineEvent->RunEvent();
    MainAni->node().show();
    VideoObject->hide();
    for (int k = 0; k < menu_num; ++k) {
        hide(StartButtons[k], FinishButtons[k], Menu3DButtons[k]);
        stopVideo(Videos[k]);
        stopVideo(ReverseVideos[k]);
    }
    setAllActive(GlacierGroup, false);
    setAllActive(MountainRangeGroup, false);
    MenuBlock->hide();
    MenuButtonGroup->show();
    hide(*MovementTimeSlider->node().parent(), MovementSliderButtonGroup, MovementPopupGroup, MovementPauseButton,
         MovementUnPauseButton, MovementFinishButton, Earth3DButton, FossilButtonGroup);
    earth3DView().hide();
    videoView().show();
    for (int k = 0; k < 4; ++k) setAllActive(fossilGroup(k), false);
    // Init ends with this view hidden; ClickMenuShaking shows it again as its last step.
    videoView().hide();
}

void Manager_m210001015::ClickMenuShaking(int index, bool shake) {
    if (index < 0 || index >= menu_num) return;
    is_playing = false;
    is_reverse_playing = false;
    // Init leaves the guide popup alone, so it is closed here.
    HideGuidePopup();
    for (int k = 0; k < menu_num; ++k) {
        stopVideo(Videos[k]);
        stopVideo(ReverseVideos[k]);
        Menu3DButtons[k]->hide();
    }
    // Must come before the switch, because it hides the very groups and buttons that the cases
    // show.
    Init();
    menu_index = index;
    switch (index) {
        case 0:
            // update passes false after a backward video, which restores the menu without the
            // shaking and the outline.
            if (shake) {
                MainShaking();
                ShowOutlineEvent->RunEvent();
            }
            PlayEffectSound(0);
            break;
        case fossilMenu:
            FossilButtonGroup->show();
            // Opening the menu afresh forgets earlier finds, so all four fossils must be tapped
            // again.
            std::fill(std::begin(fossilactives), std::end(fossilactives), false);
            PlayLoopSound(1);
            SetIdle();
            break;
        case glacierMenu:
        case mountainMenu:
            setAllActive(index == glacierMenu ? GlacierGroup : MountainRangeGroup, true);
            if (shake) {
                MainShaking();
                ShowOutlineEvent->RunEvent();
                PlayEffectSound(3);
            }
            break;
        case movementMenu:
            is_3d_mode = false;
            // No segment has this number, so the first slider value always counts as a change and
            // brings up its popup and narration.
            current_narration = -1;
            MenuButtonGroup->hide();
            Earth3DButtonOver->hide();
            // Relies on menu_index being set and is_playing being false, both done above.
            ClickStart();
            break;
    }
    // The fossil menu's start button waits for ReadyFossil, once all four fossils are found.
    StartButtons[index]->setActive(index != fossilMenu);
    FinishButtons[index]->hide();
    Menu3DButtons[index]->show();
    videoView().show();
}

void Manager_m210001015::ClickStart() {
    if (is_playing) return;
    // Cleared before playback is requested, or VideoPlayStart would ignore the start.
    init = false;
    StopEffectSound();
    StopLoopSound();
    HideOutlineEvent->RunEvent();
    hide(StartButtons[menu_index], FinishButtons[menu_index]);
    if (const Ref<Video3D_O> video = Videos[menu_index]) {
        video->Prepare();
        video->PlayAfterWaiting();
        if (GuidePopupTextures.hasIndex(menu_index)) ShowGuidePopup();
    }
}

void Manager_m210001015::ShowGuidePopup() {
    if (!GuidePopupTextures.hasIndex(menu_index) || !GuideNarrationClips.hasIndex(menu_index)) return;
    const auto picture = GuidePopupTextures[menu_index];
    const auto narration = GuideNarrationClips[menu_index];
    const Ref<RawImage> image = GuidePopup->node().get<RawImage>();
    // Everything is checked before anything changes, so the popup does not appear with a picture
    // but no narration, or the reverse.
    if (!picture || !narration || !image) return;
    image->texture = picture;
    image->useNativeSize();
    // Gives the popup the length of its narration, set before the node is shown so that the runner
    // already has it by then.
    GuidePopup->time = narration->length();
    GuidePopup->node().show();
    PlayNarration(narration);
}

void Manager_m210001015::HideGuidePopup() {
    GuidePopup->stopAllRoutines();
    GuidePopup->node().hide();
}

void Manager_m210001015::VideoPlayStart() {
    if (init) return;
    if (menu_index < movementMenu) {
        PlayEffectSound(4);
    } else {
        show(MovementPopupGroup, *MovementTimeSlider->node().parent(), MovementSliderButtonGroup, MovementPauseButton,
             MovementFinishButton, Earth3DButton);
        MovementUnPauseButton->hide();
    }
    VideoObject->show();
    MainAni->node().hide();
    // Raised here and not in ClickStart, so that update does not take the wait before playback for
    // the end of the video.
    is_playing = true;
    // Prepared early because ClickFinish plays it without preparing it first.
    if (const Ref<Video3D_O> reverse = ReverseVideos[menu_index]) reverse->Prepare();
}

void Manager_m210001015::ClickFinish() {
    if (is_reverse_playing) return;
    hide(StartButtons[menu_index], FinishButtons[menu_index], Menu3DButtons[menu_index]);
    stopVideo(Videos[menu_index]);
    if (const Ref<Video3D_O> reverse = ReverseVideos[menu_index]) reverse->PlayAfterWaiting();
}

void Manager_m210001015::PlayReverseVideo() {
    if (init) return;
    // Raised only now for the same reason as is_playing: during the wait after ClickFinish, update
    // would see a stopped video and call it finished.
    is_reverse_playing = true;
    if (menu_index < movementMenu) PlayEffectSound(4);
}

void Manager_m210001015::ClickFossil(int index) {
    init = false;
    if (index < 0 || index > 3) return;
    // A flag per fossil, not a count, so repeats do not add up: taps on 0, 0, 1, 2 still leave
    // fossil 3 open.
    fossilactives[index] = true;
    setAllActive(fossilGroup(index), true);
    MainIconIntro();
    if (std::all_of(std::begin(fossilactives), std::end(fossilactives), [](bool found) { return found; }))
        ReadyFossil(true);
}

void Manager_m210001015::ReadyFossil(bool shake) {
    StopEffectSound();
    if (shake) {
        ShowOutlineEvent->RunEvent();
        MainIconShaking();
    }
    StartButtons[fossilMenu]->show();
}

void Manager_m210001015::ClickSliderButton(int index) {
    if (!NarrationClips.hasIndex(index)) return;
    // Set before the video moves, so the slider change that follows finds the segment already
    // current and does not restart its narration.
    current_narration = index;
    SetMovementPopup();
    const auto player = movementPlayer();
    // Lands two frames past the segment's start, so rounding down cannot leave the slider in the
    // segment before. A start of 0.5 in 200 frames gives frame 102, which update turns into 0.51.
    player->setFrame(static_cast<int64_t>(MovementSliderButtonValues[index] * player->frameCount() + 2));
    // The animator's triggers count from 1, so segment 0 sets "play_1".
    if (is_3d_mode) Earth3DAni->setTrigger(formatText("play_{0}", index + 1));
}

void Manager_m210001015::SetMovementPopup() {
    PlayNarrationSound(current_narration);
    for (int k = 0; k < static_cast<int>(MovementNarrationPopups.size()); ++k)
        setActiveIfSet(MovementNarrationPopups[k], k == current_narration);
}

void Manager_m210001015::OnTimeSliderValueChange(float value) {
    int segment = 0;
    // Takes the last start not above the value, which needs the starts in ascending order. With
    // starts 0, 0.25, 0.5 and 0.75, a value of 0.4 gives segment 1.
    for (int k = 0; k < static_cast<int>(MovementSliderButtonValues.size()); ++k)
        if (MovementSliderButtonValues[k] <= value) segment = k;
    // update moves the slider continually; without this check the narration would start over with
    // each change inside a segment.
    if (segment == current_narration) return;
    current_narration = segment;
    SetMovementPopup();
}

void Manager_m210001015::MovementVideoPause() {
    movementPlayer()->pause();
    MovementPauseButton->hide();
    MovementUnPauseButton->show();
}

void Manager_m210001015::MovementVideoUnPause() {
    movementPlayer()->play();
    MovementPauseButton->show();
    MovementUnPauseButton->hide();
}

void Manager_m210001015::ClickMovementLeftButton() {
    MovementVideoPause();
    // Init does not stop the narration, so it is stopped here.
    StopNarrationSound();
    Init();
}

// The segment whose start is nearest the value; past the last start, the last segment.
int Manager_m210001015::nearestSegment(float value) const {
    const auto& starts = MovementSliderButtonValues;
    if (starts.empty() || value <= starts[0]) return 0;
    for (int i = 1; i < static_cast<int>(starts.size()); ++i) {
        // With starts 0, 0.25, 0.5 and 0.75, a value of 0.4 is past the middle 0.375 and gives
        // segment 2, where OnTimeSliderValueChange would still say 1. A value exactly on a middle
        // goes to the later segment.
        const float middle = (starts[i - 1] + starts[i]) / 2;
        if (value < middle) return i - 1;
        if (value <= starts[i]) return i;
    }
    return static_cast<int>(starts.size()) - 1;
}

void Manager_m210001015::Click3DButton() {
    if (is_3d_mode) {
        is_3d_mode = false;
        controlBar().show();
        Earth3DButtonOver->hide();
        earth3DView().hide();
        videoView().show();
        MovementVideoUnPause();
        return;
    }
    // Set before ClickSliderButton below, which sets the globe's trigger only in this mode.
    is_3d_mode = true;
    MovementVideoPause();
    controlBar().hide();
    Earth3DButtonOver->show();
    const int segment = nearestSegment(MovementTimeSlider->value());
    // Also moves the paused video to the segment's start, so leaving the globe resumes from there.
    ClickSliderButton(segment);
    Earth3DRotate->InitValue();
    videoView().hide();
    earth3DView().show();
    // Set once more now that the globe's view is shown; ClickSliderButton set it while the view
    // was still hidden.
    Earth3DAni->setTrigger(formatText("play_{0}", segment + 1));
}

void Manager_m210001015::PlayNarration(Shared<AudioClip> clip) {
    // Stops even when the clip is empty, so an empty clip silences the narration.
    NarrationSound->stop();
    if (clip) NarrationSound->playClip(clip);
}

void Manager_m210001015::update() {
    if (is_reverse_playing) {
        if (!isPlaying(ReverseVideos[menu_index])) {
            // Lowered before ClickMenuShaking or ReadyFossil runs, so the end is handled once.
            is_reverse_playing = false;
            FinishButtons[menu_index]->hide();
            show(StartButtons[menu_index], Menu3DButtons[menu_index]);
            // These menus are set up again in full to bring back their overlays. The fossil menu
            // only gets its start button, since a full setup would forget the fossils found.
            if (menu_index == glacierMenu || menu_index == mountainMenu) ClickMenuShaking(menu_index, false);
            if (menu_index == fossilMenu) ReadyFossil(false);
        }
    } else if (is_playing && !isPlaying(Videos[menu_index])) {
        FinishButtons[menu_index]->show();
        is_playing = false;
    }
    if (menu_index != movementMenu) return;
    const auto player = movementPlayer();
    if (player->frameCount() == 0) {
        // Until the video knows its length the slider keeps its place.
        logInfo("Frame length is 0");
        return;
    }
    // The cast keeps the fraction: frame 50 of 200 gives 0.25.
    MovementTimeSlider->setValue(static_cast<float>(player->frame()) / player->frameCount());
}

}  // namespace vq::app::m210001015
