/*
 * Drives the sound of the gallery's pictures, the lobby's music and the indicators of its themes.
 * A picture's source is moved and made louder or softer a little in each frame, while a change of
 * track runs as two routines side by side, one fading the old track out and one fading the new one
 * in. The indicators read only whether the tracks of a group have been played.
 */
#include "lessons/c00/c000300118/sound.h"

namespace vq::app::c000300118 {

void PictureEvent::onEnable() {
    if (autoEnableEvent) isEnableEvent = true;
    // Recorded anew at each enabling; `onDisable` puts the source back, so a place it has drifted
    // to is not taken for its home.
    audioStartPos = excuteAudio->node().position();
    startsSound_ = true;  // in the first frame, when the source below is on too
}

void PictureEvent::onDisable() {
    excuteAudio->node().setPosition(audioStartPos);
    isEnableEvent = false;
}

void PictureEvent::look(Ref<Image> gauge, bool isLooking) {
    if (!isEnableEvent) return;
    if (gauge) gauge->setFillAmount(isLooking ? 1 : 0);
    isOverlap = isLooking;
}

void PictureEvent::update() {
    if (std::exchange(startsSound_, false)) excuteAudio->play();
    const float follow = 5 * Time::delta();
    // A change of 1 takes `audioMaxTime` seconds: with 2 seconds and a frame of 0.02, the volume
    // moves by 0.01.
    const float change = Time::delta() / audioMaxTime;
    Node& source = excuteAudio->node();
    if (isEnableEvent && isOverlap) {
        // Where the gaze meets the picture, at the head's depth in the picture's space.
        if (const Ref<Node> hit = headInput->lastHitObject) {
            const Vec3 spot = hit->toLocalPoint(headInput->lastHitPoint);
            const Vec3 head = hit->toLocalPoint(headInput->node().position());
            source.setPosition(lerp(source.position(), hit->toWorldPoint(Vec3(spot.x, spot.y, head.z)), follow));
        }
        excuteAudio->volume = std::min(excuteAudio->volume + change, maxVolume);
        return;
    }
    // A picture that is switched off sinks to silence, one merely out of the gaze to `minVolume`.
    // `std::max` returns the floor itself, so the exact comparison below holds once it is reached.
    const float floor = isEnableEvent ? minVolume : 0;
    if (excuteAudio->volume > floor) excuteAudio->volume = std::max(excuteAudio->volume - change, floor);
    if (isEnableEvent && excuteAudio->volume == minVolume)
        source.setPosition(lerp(source.position(), audioStartPos, follow));
}

void PictureUI::onEnable() {
    closeDescription();
    for (const Ref<EventObject>& button : {playButton_Close, playButton_Open}) {
        if (button) button->isEnableEvent = true;
    }
}

void PictureUI::onDisable() { closeDescription(); }

void PictureUI::closeDescription() {
    if (descriptionClose) descriptionClose->show();
    if (descriptionOpen) descriptionOpen->hide();
}

void PictureUI::SelectPicture(bool isSelect) {
    const Ref<Node> picture = pictureTarget.resolve();
    if (!picture) return;
    const int layer = Layers::named(isSelect ? "Object" : "Default");
    picture->setLayer(layer);
    for (const Ref<Node>& part : picture->descendants()) part->setLayer(layer);
}

LobbyBGMManager::BGMInfo* LobbyBGMManager::track(BGMType type) {
    // The places follow the order of `BGMType`, with an empty one for `None`; a new track goes at
    // the same place in both.
    BGMInfo* tracks[] = {nullptr,     &natureInfo, &lorethInfo, &zelmarTovrainInfo, &dailyInfo,
                         &tollanInfo, &sheepInfo,  &musicInfo,  &zelmarVornetInfo,  &broadwayInfo};
    const int index = int(type);
    return index >= 0 && index < int(std::size(tracks)) ? tracks[index] : nullptr;
}

void LobbyBGMManager::ChangeBGM(BGMType bgmType) {
    if (bgmType == curBgmType) return;
    if (curBgmType != BGMType::None) run(fadeOut(curBgmType));
    run(fadeIn(bgmType));
    // Set without waiting for the fades, so a second call for the same track returns early and one
    // for another track fades this one out.
    curBgmType = bgmType;
}

Routine LobbyBGMManager::fadeOut(BGMType type) {
    const List<Ref<AudioSource>> sources = track(type)->audioSource;
    // The sources fade one after the other: three of them with `volumeDownTime` 1 take about three
    // seconds.
    for (const Ref<AudioSource>& source : sources) {
        if (!source) continue;
        const float startVolume = source->volume;
        float t = 0;
        while (source && source->volume > 0) {
            co_await endOfFrame();
            t += Time::delta() / volumeDownTime;
            source->volume = lerp(startVolume, 0.0f, clamp01(t));
        }
        if (source) source->stop();
    }
    co_await nextFrame();
}

Routine LobbyBGMManager::fadeIn(BGMType type) {
    BGMInfo* info = track(type);
    // `None` and a track without sources end here, so `changeCompleteBGM` is not started for them.
    if (!info || info->audioSource.empty()) {
        co_await nextFrame();
        co_return;
    }
    const List<Ref<AudioSource>> sources = info->audioSource;
    const float playVolume = info->playVolume;
    for (const Ref<AudioSource>& source : sources) {
        if (!source) continue;
        source->volume = 0;
        source->play();
    }
    float t = 0;
    while (t < 1) {
        co_await endOfFrame();
        t += Time::delta() / volumeUpTime;
        for (const Ref<AudioSource>& source : sources) {
            if (source) source->volume = lerp(0.0f, playVolume, clamp01(t));
        }
    }
    curBgmType = type;
    if (changeCompleteBGM) {
        changeCompleteBGM->OnStartEvent();
    } else {
        logInfo("배경음 변경 완료");
    }
    co_await nextFrame();
}

void IndicatorThemeGroup::ActivatePointWithoutExcuted() {
    for (const Ref<EventObject>& indicator : eventGroups) {
        // `exitGroup` is left out, so its indicator is not shown by this loop. A theme without a
        // group, or with an empty entry in it, counts as not done.
        for (const ThemeGroup* theme : {&naturalGroup, &dailyGroup, &musicGroup}) {
            if (theme->indicatorEvent != indicator) continue;
            const bool isDone = theme->group && theme->group->eventGroups.all([](const Ref<EventObject>& track) {
                return track && track->isExecuted;
            });
            if (!isDone && indicator->eventRoot) indicator->eventRoot->show();
            break;
        }
    }
}

}  // namespace vq::app::c000300118
