/*
 * Steps through clips and texts on one shared source, timed by each clip's length rather than by
 * the source falling silent.
 */
#include "common/vr/long_narration.h"

namespace vq::app {

void LongnarrationText::onEnable() { run(narrate()); }

void LongnarrationText::onDisable() {
    // Tells a switched-off object from a component that was merely disabled, which needs no
    // further change.
    if (silencedWhenOff && !node().activeInHierarchy()) setEnabled(false);
    logInfo("나레이션");
}

void LongnarrationText::update() {
    if (AudioSource && !NarClip.empty() && AudioSource->clip() == NarClip[0]) logInfo("hi");
}

Routine LongnarrationText::narrate() {
    co_await seconds(1);
    for (int k = 0; k < NarClip.size(); ++k) {
        const Shared<AudioClip> clip = NarClip[k];
        run(playNarrationClip(AudioSource, NarTextBox, TextBoxObj, clip, NarText[k]));
        // The playback above runs alongside, so this wait alone sets the pace: a 5 s clip is
        // followed 5.3 s after its start.
        co_await seconds(clip->length() + 0.3f);
    }
    co_await nextFrame();
    TextBoxObj->hide();
}

Routine playNarrationClip(Ref<AudioSource> source, Ref<Text> textBox, Ref<Node> box, Shared<AudioClip> clip,
                          String text) {
    source->stop();
    source->setClip(clip);
    textBox->setText(text);
    box->show();
    source->play();
    while (source->isPlaying()) co_await nextFrame();
}

}  // namespace vq::app
