/*
 * Carries out the commands of a scenario, each as a routine that takes its arguments from fixed
 * places in a row of values. How long a routine runs is how long whoever awaits it is held, and in
 * several commands the flag in place 0 decides whether it lasts as long as the clip or film. Flow
 * commands steer by changing the run number in the shared `UnitControl`. Music and video commands
 * ask `VRControl` for the main music and for the way films start, and share the helpers at the
 * top.
 */
#include "frameworks/scenario/core.h"
#include "frameworks/scenario/panels.h"
#include "frameworks/scenario/vr_control.h"

namespace vq::app::scenario {

namespace {

// An empty node gives an empty source, so callers have one test for both cases.
Ref<AudioSource> sourceOn(Ref<Node> node) { return node ? node->get<AudioSource>() : Ref<AudioSource>(); }

Ref<AudioSource> mainMusic() {
    const Ref<VRControl> control = VRControl::instance();
    return control ? sourceOn(control->MainBGM) : Ref<AudioSource>();
}

void playIfIdle(AudioSource& source) {
    if (!source.isPlaying()) source.play();
}

// Loop and volume are set even on a track that already plays, so repeating the command changes its
// level without starting it again.
void playMusic(Ref<AudioSource> source, float volume) {
    if (!source) return;
    source->loop = true;
    source->volume = volume;
    playIfIdle(*source);
}

// The volume jumps to `top` first, whatever it was, and an idle track is started so that there is
// something to fade. The step is taken per frame, so the length of the fade depends on the frame
// rate. Stopping at exactly 0 through `max` is what ends the loop.
Routine fadeOutMusic(Ref<AudioSource> source, float top, float step, bool pauses) {
    if (!source) co_return;
    source->volume = top;
    playIfIdle(*source);
    while (source->volume > 0) {
        source->volume = std::max(0.0f, source->volume - step);
        co_await endOfFrame();
    }
    pauses ? source->pause() : source->stop();
}

Routine fadeInMusic(Ref<AudioSource> source, float top, float step) {
    if (!source) co_return;
    source->volume = 0;
    playIfIdle(*source);
    // Added float steps can end a hair below `top`; the small tolerance keeps that from costing
    // one more step. When `top` is no multiple of the step, the last step goes past it: 0.12 in
    // steps of 0.05 ends at 0.15.
    while (source->volume < top - 0.0001f) {
        source->volume = std::min(1.0f, source->volume + step);
        co_await endOfFrame();
    }
}

// Shared by the main music's play and fade commands, so a track that was faded in ends about as
// loud as one started outright.
constexpr float mainVolume = 0.18f;
constexpr float subVolume = 0.25f;

Ref<VideoPlayer> playerOn(const Values& v) {
    return v[2].gameObjectValue ? v[2].gameObjectValue->get<VideoPlayer>() : Ref<VideoPlayer>();
}

// The panel's own picture comes before one found among its children.
Ref<RawImage> pictureOf(const Values& v) {
    const Ref<Node> panel = v[2].gameObjectValue;
    if (!panel) return {};
    if (const Ref<RawImage> own = panel->get<RawImage>()) return own;
    return panel->getInChildren<RawImage>();
}

// Only the picture component is switched. The panel's node stays active, and with it the player
// that sits on the same node.
void showPicture(const Values& v, bool shown) {
    if (const Ref<RawImage> picture = pictureOf(v)) picture->setEnabled(shown);
}

// Without a control the film starts behind a hidden picture.
VideoStart videoStart() {
    const Ref<VRControl> control = VRControl::instance();
    return control ? control->videoStart : VideoStart::PictureOffPause;
}

}  // namespace

// Flow.

Routine UnitImplement::Group(Values) { co_await nextFrame(); }

// The number is lowered before the wait, so the change already stands when the routine ends.
Routine UnitImplement::SchedulePause(Values) {
    --UnitControl::instance()->scheduleRunNumber;
    co_await endOfFrame();
}

Routine UnitImplement::GotoGroup(Values v) {
    const Shared<UnitControl> current = UnitControl::instance();
    const int index = current->FindGroup(v[1].stringValue);
    // An unknown group leaves the run number alone and ends without waiting a frame.
    if (index < 0) co_return;
    current->scheduleRunNumber = index;
    co_await nextFrame();
}

Routine UnitImplement::Wait(Values v) { co_await seconds(v[1].floatValue); }

// Scenes.

Routine UnitImplement::ChangeScene(Values v) { co_await Scenes::loadInBackground(v[1].sceneValue.sceneName()); }

// For the scene `Lobby` the search is for `/Lobby`, which fits `Scenes/Lobby.scene` but not
// `Scenes/OldLobby.scene`. The name that gets loaded is the file name of the path found, without
// its extension. With no package or no match nothing is loaded.
Routine UnitImplement::ChangeScene_Embed(Values v) {
    const Shared<Package> package = Main::instance().bundle;
    if (!package || package->scenePaths().empty()) co_return;
    const String wanted = "/" + v[1].sceneValue.sceneName();  // the first listed that contains it
    for (const String& path : package->scenePaths()) {
        const size_t at = path.find(wanted);
        if (at == String::npos || at == 0) continue;
        co_await Scenes::loadInBackground(Paths::stem(path));
        co_return;
    }
}

Routine UnitImplement::FinishContent(Values) {
    if (const Ref<VRControl> control = VRControl::instance()) control->Exit();
    co_await nextFrame();
}

// Objects, panels, missions and cues: the action in the frame the command is reached, then one frame.

namespace {
// The row is taken by value, so the routine owns it across the frame it waits; a reference could
// outlive the caller's row. Most actions below use their argument untested, so the row must fill
// the place they read.
template <void (*action)(const Values&)>
Routine thenFrame(Values v) {
    action(v);
    co_await nextFrame();
}

void showObject(const Values& v) { v[1].gameObjectValue->show(); }
void hideObject(const Values& v) { v[1].gameObjectValue->hide(); }
void showUI(const Values& v) { v[1].uiObjectPanelValue->Show(); }
// Serves both kinds of panel: the game panel is used when the ordinary one is empty, so one of the
// two must be set.
void showUINoSound(const Values& v) {
    const Ref<UiPanel> panel = v[1].uiObjectPanelValue;
    panel ? panel->ShowNoSound() : v[1].uiObjectGamePanelValue->ShowNoSound();
}
void hideUI(const Values& v) { v[1].uiObjectPanelValue->Hide(); }
void showGameUI(const Values& v) { v[1].uiObjectGamePanelValue->Show(); }
void hideGameUI(const Values& v) { v[1].uiObjectGamePanelValue->Hide(); }
// Missions and cursors are read from place 0, unlike objects and panels, which are in place 1. A
// mission's number is in place 1.
void showMission(const Values& v) { v[0].unitMissionInfoValue->Show(); }
void showMissionNoSound(const Values& v) { v[0].unitMissionInfoValue->ShowNoSound(); }
void showMissionNumber(const Values& v) { v[0].unitMissionInfoValue->Show(v[1].intValue); }
void showMissionNumberNoSound(const Values& v) { v[0].unitMissionInfoValue->ShowNoSound(v[1].intValue); }
void hideMission(const Values& v) { v[0].unitMissionInfoValue->Hide(); }
void showCursor(const Values& v) { v[0].gameObjectValue->show(); }
void hideCursor(const Values& v) { v[0].gameObjectValue->hide(); }
void addMissionScore(const Values& v) { Main::instance().AddMissionScore(v[1].intValue); }
void panelCue1(const Values& v) { v[1].uiObjectGamePanelValue->ReOrder1(); }
void panelCue2(const Values& v) { v[1].uiObjectGamePanelValue->ReOrder2(); }
void panelCue3(const Values& v) { v[1].uiObjectGamePanelValue->ReOrder3(); }
void unitStart(const Values& v) { v[1].unitOrderValue->InitOrder(); }
void unitCue1(const Values& v) { v[1].unitOrderValue->ReOrder1(); }
void unitCue2(const Values& v) { v[1].unitOrderValue->ReOrder2(); }
void unitCue3(const Values& v) { v[1].unitOrderValue->ReOrder3(); }
}  // namespace

// This and the commands below are plain functions that move their row into the routine of
// `thenFrame` and return that routine.
Routine UnitImplement::ShowObject(Values v) { return thenFrame<showObject>(std::move(v)); }
Routine UnitImplement::HideObject(Values v) { return thenFrame<hideObject>(std::move(v)); }
Routine UnitImplement::ShowUI(Values v) { return thenFrame<showUI>(std::move(v)); }
Routine UnitImplement::ShowUINoSound(Values v) { return thenFrame<showUINoSound>(std::move(v)); }
Routine UnitImplement::HideUI(Values v) { return thenFrame<hideUI>(std::move(v)); }
Routine UnitImplement::ShowGameUI(Values v) { return thenFrame<showGameUI>(std::move(v)); }
Routine UnitImplement::HideGameUI(Values v) { return thenFrame<hideGameUI>(std::move(v)); }
Routine UnitImplement::ShowMissionUI(Values v) { return thenFrame<showMission>(std::move(v)); }
Routine UnitImplement::ShowMissionUINoSound(Values v) { return thenFrame<showMissionNoSound>(std::move(v)); }
Routine UnitImplement::ShowMissionUI_num(Values v) { return thenFrame<showMissionNumber>(std::move(v)); }
Routine UnitImplement::ShowMissionUINoSound_num(Values v) { return thenFrame<showMissionNumberNoSound>(std::move(v)); }
Routine UnitImplement::HideMissionUI(Values v) { return thenFrame<hideMission>(std::move(v)); }
Routine UnitImplement::ShowGameTargetCursor(Values v) { return thenFrame<showCursor>(std::move(v)); }
Routine UnitImplement::HideGameTargetCursor(Values v) { return thenFrame<hideCursor>(std::move(v)); }
Routine UnitImplement::AddMissionScore(Values v) { return thenFrame<addMissionScore>(std::move(v)); }
Routine UnitImplement::ReOrder1(Values v) { return thenFrame<panelCue1>(std::move(v)); }
Routine UnitImplement::ReOrder2(Values v) { return thenFrame<panelCue2>(std::move(v)); }
Routine UnitImplement::ReOrder3(Values v) { return thenFrame<panelCue3>(std::move(v)); }
Routine UnitImplement::UnitOrder_Init(Values v) { return thenFrame<unitStart>(std::move(v)); }
Routine UnitImplement::UnitOrder_Reorder1(Values v) { return thenFrame<unitCue1>(std::move(v)); }
Routine UnitImplement::UnitOrder_Reorder2(Values v) { return thenFrame<unitCue2>(std::move(v)); }
Routine UnitImplement::UnitOrder_Reorder3(Values v) { return thenFrame<unitCue3>(std::move(v)); }

// Motion and looks.

Vec2 UnitImplement::CalRot(float s, float e) {
    if (e < 0) e += 360;
    if (s < 0) s += 360;
    if (e >= 270 && e < 360) {
        if (s >= 0 && s < 90) {
            e -= 360;
        } else if (s >= 90 && s < 180 && e - s > 180) {
            e -= 360;
        }
    } else if (s >= 270 && s < 360) {
        if (e >= 0 && e < 90) {
            s -= 360;
        } else if (e >= 90 && e < 180 && s - e > 180) {
            s -= 360;
        }
    }
    return {s, e};
}

Routine UnitImplement::LerpTransform(Values v) {
    return lerpPose(v[1].gameObjectValue, v[2].transformValue, v[3].transformValue, v[4].floatValue);
}

Routine UnitImplement::lerpPose(Ref<Node> object, Ref<Node> org, Ref<Node> target, float time) {
    // Without a positive time nothing moves, and the division by `time` below is not reached.
    if (time <= 0) co_return;
    // Both poses are read once, so later movement of either node is not followed, and the object
    // may itself be the start. Positions are in world space while angles are relative to the
    // parent.
    const Vec3 from = org->position();
    const Vec3 to = target->position();
    const Vec3 a = org->localEuler();
    const Vec3 b = target->localEuler();
    const Vec2 x = CalRot(a.x, b.x), y = CalRot(a.y, b.y), z = CalRot(a.z, b.z);
    // Each pair holds start and end of one axis; here they are sorted back into two sets of
    // angles.
    const Vec3 start(x.x, y.x, z.x), end(x.y, y.y, z.y);
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += Time::delta();
        // The clamp makes the last step land on the target even when the frame runs over. With a
        // time of 1 and frames of 0.4 the blend goes 0.4, 0.8, 1.
        const float f = clamp01(elapsed / time);
        object->setPosition(from + (to - from) * f);
        object->setLocalEuler(start + (end - start) * f);
        co_await endOfFrame();
    }
}

Routine UnitImplement::LerpScale(Values v) {
    const Ref<Node> object = v[1].gameObjectValue;
    const Vec3 from = v[2].vector3Value, to = v[3].vector3Value;
    const float time = v[4].floatValue;
    float elapsed = 0;
    // A time of zero skips the loop, so the division is not reached and the scale stays as it was.
    while (time > elapsed) {
        elapsed += Time::delta();
        object->setLocalScale(from + (to - from) * clamp01(elapsed / time));
        co_await endOfFrame();
    }
}

Routine UnitImplement::ChangeMaterial(Values v) {
    // The renderer must sit on the node itself, as children are not searched.
    v[1].gameObjectValue->get<MeshRenderer>()->setMaterial(v[2].materialValue);
    co_await nextFrame();
}

Routine UnitImplement::AnimationTrigger(Values v) {
    const Ref<Animator> animator = v[1].gameObjectValue->get<Animator>();
    const String trigger = v[2].stringValue;
    animator->setTrigger(trigger);
    if (v[0].boolValue) {
        // The length is looked up under the trigger's name, so the clip must be called the same
        // for the wait to fit. The extra 0.1 s lets the clip finish.
        co_await seconds(animator->clipLength(trigger) + 0.1f);
    }
    co_await nextFrame();
}

// Music and sound.

Routine UnitImplement::PlayMainBGM(Values) {
    // Ends without giving up a frame; the `co_return` is what makes this function a routine.
    playMusic(mainMusic(), mainVolume);
    co_return;
}

Routine UnitImplement::PlayMainBGM2(Values v) {
    playMusic(sourceOn(v[1].gameObjectValue), mainVolume);
    co_return;
}

Routine UnitImplement::PauseMainBGM(Values) {
    if (const Ref<AudioSource> source = mainMusic()) source->pause();
    co_return;
}

// From 0.18 in steps of 0.01 takes about 18 frames, or 0.3 s at 60 frames a second. The track is
// paused, not stopped, so it keeps its place.
Routine UnitImplement::FadeOutMainBGM(Values) { return fadeOutMusic(mainMusic(), mainVolume, 0.01f, true); }
Routine UnitImplement::FadeInMainBGM(Values) { return fadeInMusic(mainMusic(), mainVolume, 0.01f); }

Routine UnitImplement::PlaySubBGM(Values v) {
    playMusic(sourceOn(v[1].gameObjectValue), 1);
    co_return;
}

Routine UnitImplement::PauseSubBGM(Values v) {
    if (const Ref<AudioSource> source = sourceOn(v[1].gameObjectValue)) {
        // Loop and volume are put to the values that `PlaySubBGM` uses, so a level left by a fade
        // does not linger on the paused track.
        source->loop = true;
        source->volume = 1;
        source->pause();
    }
    co_return;
}

Routine UnitImplement::FadeOutSubBGM(Values v) {
    // From 0.25 in steps of 0.05 takes about five frames, and the track is then stopped instead of
    // paused.
    return fadeOutMusic(sourceOn(v[1].gameObjectValue), subVolume, 0.05f, false);
}

Routine UnitImplement::FadeInSubBGM(Values v) { return fadeInMusic(sourceOn(v[1].gameObjectValue), subVolume, 0.05f); }

Routine UnitImplement::FadeInSubBGM_valume(Values v) {
    return fadeInMusic(sourceOn(v[1].gameObjectValue), v[2].floatValue, 0.05f);
}

// Place 0 says whether to wait, 1 whether to loop, 2 holds the node with the source and 3 the
// clip. A looping clip is waited for through one pass. Without a source or clip the command ends
// at once, even if it was to wait.
Routine UnitImplement::AudioPlay(Values v) {
    const Ref<AudioSource> source = sourceOn(v[2].gameObjectValue);
    const Shared<AudioClip> clip = v[3].audioClipValue;
    if (!source || !clip) co_return;
    source->setClip(clip);
    source->loop = v[1].boolValue;
    source->play();
    if (v[0].boolValue) co_await seconds(clip->length() + 0.1f);
}

Routine UnitImplement::AudioPause(Values v) {
    if (const Ref<AudioSource> source = sourceOn(v[1].gameObjectValue)) source->pause();
    // Waiting means a single frame here, as a pause has no length.
    if (v[0].boolValue) co_await nextFrame();
}

// Video.

Routine UnitImplement::CheckVideoPlayerLength(Ref<VideoPlayer> player, int limit) {
    // Waits frame by frame until the player reports a length, for at most `limit` frames. An empty
    // player ends the wait immediately.
    for (int checks = 0; player && player->length() <= 0 && checks < limit; ++checks) co_await endOfFrame();
}

// Clears to transparent, so the last picture of an earlier film does not stay on the texture.
void UnitImplement::ClearOutRenderTexture(Shared<RenderTexture> texture) {
    if (texture) texture->clear(Color(0, 0, 0, 0));
}

Routine UnitImplement::VideoPlay(Values v) {
    const Ref<VideoPlayer> player = playerOn(v);
    const Shared<VideoClip> clip = v[3].videoClipValue;
    if (!player || !clip) co_return;
    const VideoStart start = videoStart();
    // The picture is off for the first 0.1 s of play, which hides what it showed before until the
    // new film has had time to draw.
    if (start != VideoStart::NoPause) showPicture(v, false);
    player->setClip(clip);
    player->loop = v[1].boolValue;
    player->play();
    if (start != VideoStart::NoPause) {
        co_await seconds(0.1f);
        showPicture(v, true);
    }
    if (v[0].boolValue) co_await seconds(float(player->length()) + 0.2f);
}

Routine UnitImplement::StreamingVideoPlay(Values v) { return streaming(std::move(v), false); }
Routine UnitImplement::StreamingVideoPlayHideStart(Values v) { return streaming(std::move(v), true); }

// A streaming file that never opens would hold a waited command for good; it gives up as the embedded forms do,
// after 100 checks of 0.05 s.
Routine UnitImplement::streaming(Values v, bool hideStart) {
    const Ref<VideoPlayer> player = playerOn(v);
    if (!player) co_return;
    // Comes before the test of the name, so a hidden start without a film still empties the
    // texture.
    if (hideStart) ClearOutRenderTexture(player->targetTexture);
    const String name = v[3].stringValue;
    if (name.empty()) co_return;
    // A lesson whose films start without touching the picture still gives a hidden start its 0.1 s.
    const VideoStart own = videoStart();
    // A hidden start turns any way of starting other than `NoPause` into `PictureOffPause`;
    // without a hidden start the lesson's own way stands.
    const VideoStart start = hideStart && own != VideoStart::NoPause ? VideoStart::PictureOffPause : own;
    if (start != VideoStart::NoPause) showPicture(v, false);
    player->setUrl(Paths::join(Storage::streamingDirectory(), name));
    player->loop = v[1].boolValue;
    player->play();
    if (start != VideoStart::NoPause) {
        co_await seconds(0.1f);
        showPicture(v, true);
    } else if (hideStart) {
        co_await seconds(0.1f);
    }
    if (v[0].boolValue) {
        // The length is unknown until the file is open, so it is polled for up to 5 s before it is
        // used.
        for (int checks = 0; player->length() <= 0 && checks < 100; ++checks) co_await seconds(0.05f);
        // The wait ends 0.3 s before the film's length is up: 9.7 s for a film of 10 s, counted
        // from the moment the length was known.
        co_await seconds(float(player->length()) - 0.3f);
    }
    if (hideStart) ClearOutRenderTexture(player->targetTexture);
}

Routine UnitImplement::EmbedVideoPlay(Values v) { return embed(std::move(v), false); }
Routine UnitImplement::EmbedVideoPlayHideStart(Values v) { return embed(std::move(v), true); }

// Unlike the streaming form this leaves the picture switched as it is, and it waits for the length
// even when the command is not a waited one.
Routine UnitImplement::embed(Values v, bool hideStart) {
    const Ref<VideoPlayer> player = playerOn(v);
    if (!player) co_return;
    if (hideStart) ClearOutRenderTexture(player->targetTexture);
    const String name = v[3].stringValue;
    if (name.empty()) co_return;
    player->setUrl(NorvaleModule::instance().GetMediaPath(name));
    player->loop = v[1].boolValue;
    player->play();
    co_await seconds(0.05f);
    // The count starts at 1 because the wait above was the first check, which makes 100 waits of
    // 0.05 s, or 5 s, at the most.
    for (int checks = 1; player->length() <= 0 && checks < 100; ++checks) co_await seconds(0.05f);
    // A film of 10 s holds a waited command for 10.2 s from here, so a hidden start clears the
    // texture only after its end.
    if (v[0].boolValue) co_await seconds(float(player->length()) + 0.2f);
    if (hideStart) ClearOutRenderTexture(player->targetTexture);
}

}  // namespace vq::app::scenario
