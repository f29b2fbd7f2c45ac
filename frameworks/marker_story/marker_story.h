#pragma once

#include "common/flow/bases.h"
#include "common/flow/sequence.h"
#include "common/vr/narration_panel.h"

namespace vq::app {

/// A marker's story: a sequence that sets its content up, narrates clip after clip with each clip's text in the
/// panel, and leaves its buttons to the pupil. `Play` starts it from the beginning, also while it runs; `Stop` ends
/// every routine of the story, silences it, hides the panel and resets the content.
///
/// A lesson's story overrides `ContentStart`, `ContentReset` and, for more than narration, `ContentPlay`. Its
/// narration steps come in four kinds:
///
///     co_await narrate(n);         // nested: stopping the story ends it
///     co_await run(narrate(n));    // waited for: it goes on when the story is stopped
///     hold(narrate(n));            // held: kept in `AudioCurrentCorutine`, the story goes on at once
///     run(narrate(n));             // free
class MarkerStory : public StoryPlay {
public:
    List<Shared<AudioClip>> clip;
    List<String> narrationText;  ///< text i shows while clip i plays
    Ref<AudioSource> source;     ///< empty: the one on the story's own object
    Ref<ContentUIPanel> UIPanel;

    void Play() override;
    void Stop() override;

protected:
    void wake() override;

    /// Lesson work before the story starts again.
    virtual void Prepare() {}
    /// The content's starting state, set at the start of the story.
    virtual void ContentStart() {}
    /// Everything back as it was before the story began.
    virtual void ContentReset() {}
    /// The story: starting state, one frame, every clip with its text, then the panel goes.
    virtual Routine ContentPlay();

    /// Narration, list form: each clip with its text, one after the other. The last text stays.
    Routine AudioPlay(List<Shared<AudioClip>> playClip, List<String> playText);
    /// Narration, single form.
    Routine AudioPlay(Shared<AudioClip> playClip, String playText);
    /// Clip n with text n, single form; a missing text shows as "", a missing clip passes at once.
    Routine narrate(int n);
    /// Starts a narration and keeps it in `AudioCurrentCorutine`, for a later `stopHeld`.
    void hold(Routine narration);
    /// Ends the held narration, if any, and silences the source.
    void stopHeld();
    /// Starts the story routine again from wherever the lesson's step counters point.
    void restart();
    /// Until the source falls silent.
    Wait whileSpeaking() const;

    String textAt(int n) const;
    Shared<AudioClip> clipAt(int n) const;

    SequenceSlot CurrentCoroutine;
    RoutineHandle AudioCurrentCorutine;

private:
    void say(const Shared<AudioClip>& playClip, const String& playText);

    VQ_EXPOSE(MarkerStory, clip, narrationText, source, UIPanel)
};

}  // namespace vq::app
