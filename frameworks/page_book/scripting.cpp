/*
 * Plays a list of clips with their captions in one routine, `narrate`, which ends in `Finish`.
 * `Play` stores the lists and starts the routine, or sets `pending_` while a parent is hidden, and
 * `onEnable` then starts it. `onDisable` sets the same flag when `narrating_` shows that a run was
 * cut off.
 */
#include "frameworks/page_book/scripting.h"

#include "frameworks/page_book/page_common.h"

namespace vq::app {

namespace {
constexpr float fade = 0.2f;  // seconds
}

void Scripting::lookUp() {
    if (lookedUp_) return;
    lookedUp_ = true;
    source_ = node().get<AudioSource>();
    for (const Ref<Node>& below : node().descendants())
        if ((caption_ = below->get<Text>())) break;
    group_ = node().get<CanvasGroup>();
}

void Scripting::start() { lookUp(); }

void Scripting::onDisable() {
    // A narration that its page cut off starts again when the page is back.
    if (std::exchange(narrating_, false)) pending_ = true;
}

void Scripting::onEnable() {
    if (scriptType == ScriptType::Answer) {
        if (goBtn) goBtn->hide();
        if (const Ref<Image> image = node().get<Image>()) image->setSprite(sptAnswer);
    }
    // Checked before `PlayOnAwake`, so a waiting narration starts even where that is off. It
    // begins at the first line, as no position is kept.
    if (std::exchange(pending_, false)) {
        run("narrate", narrate());
        return;
    }
    if (!PlayOnAwake) return;
    if (restarts)
        Play(listMessage, listAudio);
    else
        run("narrate", narrate());
}

void Scripting::Play(List<String> listString, List<Shared<AudioClip>> listSound, Callback<> complete) {
    node().show();
    isRunning = true;
    listMessage = std::move(listString);
    listAudio = std::move(listSound);
    if (complete) onComplete.add(complete);
    if (restarts) stopRoutine("narrate");
    // On a page that is still coming in, it starts when the page is there.
    if (!node().activeInHierarchy()) {
        pending_ = true;
        return;
    }
    run("narrate", narrate());
}

Routine Scripting::narrate() {
    narrating_ = true;
    co_await nextFrame();
    lookUp();
    const bool matched = listMessage.size() == listAudio.size();
    if (!matched && !everyLine) {
        logError("오디오 리스트와 메세지 리스트 길이가 다릅니다.");
        co_await seconds(1);
    } else {
        if (!matched) logWarning("오디오 리스트와 메세지 리스트 길이가 다릅니다.");
        if (fadesGroup && group_) tween::fade(*group_, 1, fade);
        // Three messages and two clips make three rounds with `everyLine`; clips beyond the last
        // message are not played. Without it the sizes are equal here.
        const int lines = everyLine ? listMessage.size() : listAudio.size();
        for (int i = 0; i < lines; ++i) {
            if (listAudio.hasIndex(i) && listAudio[i]) {
                source_->setClip(listAudio[i]);
                source_->play();
            }
            if (caption_ && listMessage.hasIndex(i)) caption_->setText(listMessage[i]);
            while (source_->isPlaying() && !Input::keyHeld(Key::N)) co_await endOfFrame();
            // A line without a clip has just this time before the next one replaces it.
            co_await seconds(0.2f);
        }
        co_await seconds(1);
    }
    Finish();
}

void Scripting::Finish() {
    // Cleared before the object is hidden, or `onDisable` would take the normal end for a cut and
    // queue the narration again.
    narrating_ = false;
    isRunning = false;
    if (EndAndDisable) {
        if (fadesGroup && group_)
            Common::SetCanvasActive(group_, false, fade);
        else
            node().hide();
    }
    onComplete();
}

void Scripting::BtnClose() {
    // The routine goes first; with the source silenced it would otherwise move on to the next
    // clip.
    stopRoutine("narrate");
    if (source_) source_->stop();
    Finish();
}

}  // namespace vq::app
