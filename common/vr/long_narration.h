#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Stops what the source plays, sets the clip and its text, shows the box and waits until the source falls silent.
Routine playNarrationClip(Ref<AudioSource> source, Ref<Text> textBox, Ref<Node> box, Shared<AudioClip> clip,
                          String text);

/// Plays its clips one after another with their texts each time it becomes enabled: a second after, each clip 0.3 s
/// after the length of the one before, and the text box goes one frame after the last. `NarClip` and `NarText` are
/// parallel.
///
/// With `silencedWhenOff` it disables itself when its object is switched off, so that switching the object on again
/// leaves it silent until a controller enables it.
class LongnarrationText : public Component {
public:
    Ref<vq::AudioSource> AudioSource;
    List<Shared<AudioClip>> NarClip;
    List<String> NarText;
    Ref<Text> NarTextBox;
    Ref<Node> TextBoxObj;
    bool silencedWhenOff = true;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    Routine narrate();

    VQ_EXPOSE(LongnarrationText, AudioSource, NarClip, NarText, NarTextBox, TextBoxObj, silencedWhenOff)
};

/// A narration player that plays again at every switch-on.
class LongnarrationText1 : public LongnarrationText {
public:
    LongnarrationText1() { silencedWhenOff = false; }

    VQ_EXPOSE(LongnarrationText1)
};

}  // namespace vq::app
