#pragma once

#include "engine/engine.h"

namespace vq::app::stage_menu {

/// Plays a video until its picture has moved on from the frame it was set to, and holds it there: one decoded frame
/// stands as a still. It ends, holding nothing, when the video cannot be opened.
Routine VideoReady(Ref<VideoPlayer> videoPlayer);

/// Saves what the screen shows into an album of the gallery, and tells the pupil with a toast.
class CaptureController : public Component {
public:
    String folderName = "DefaultFolderName";  ///< the album
    Ref<Node> optionalExcludeObject;          ///< hidden while the screen is taken

    /// At the end of this frame; a second call in the frame replaces the first.
    void Capture();
    static void ShowAndroidToastMessage(const String& message) { Device::toast(message); }
    /// The file of the last capture, or empty.
    const String& lastSaved() const { return lastSaved_; }

private:
    Routine capture();

    String lastSaved_;

    VQ_EXPOSE(CaptureController, folderName, optionalExcludeObject, Capture)
};

/// Speaks one recorded line at a time from a table indexed by the lesson's voice ids, on the audio source of its own
/// object. A lesson chains lines by polling `IsPlayEnd`, or lines them up with `PlayAudioAndQueue`.
class AudioTextController : public Component {
public:
    List<Shared<AudioClip>> audioClipsVoice;  ///< entry i is voice id i
    bool onceOnly = false;                    ///< an id sounds once until `audioClipsVoiceBoolReset`
    bool soundOnOff = false;                  ///< whether the next line loops
    Ref<Node> panelDialogue;                  ///< when set, hidden at each new line and when a line ends
    Ref<Text> textDialogue;
    float unmutedVolume = 1;   ///< what `UnMuteVoice` gives back
    List<String> textVoice;    ///< a non-empty entry i is shown on `panelDialogue` when line i starts
    List<int> linesEndHiding;  ///< when given, only the ends of these lines hide the panel, and a new line keeps it
    bool newLineHidesPanel = false;  ///< with `linesEndHiding`: a new line hides the panel all the same
    /// When given, entry i of `textVoice` is the subtitle of line `textLines[i]` and the other lines have none.
    List<int> textLines;
    List<Vec2> textPanelSizes;  ///< with `textLines`: the panel's size for entry i
    Vec2 plainPanelSize;        ///< with `textLines`: the panel's size for a line without a subtitle (zero: as it is)
    List<float> textSeconds;    ///< with `textLines`: seconds into its line after which entry i goes (0: never)
    int currentAudioVoice = -1;
    /// A speaking line's own panel and character: the panel shows while it plays, the character gets "Talk" when it
    /// starts and "Stay" once it has ended. Entries may be empty.
    List<Ref<Node>> canvasDialogue;
    List<Ref<Animator>> animatorWater;
    List<int> panelFreeVoices;  ///< sounds rather than words: no panel, and no "Stay"
    /// The closing line plays on a source of its own, and its panel shows only after `endPanelDelay` seconds of it.
    Ref<AudioSource> audioSourceVoiceEnd;
    int endVoice = -1;
    float endPanelDelay = 21;
    float lineVolume = -1;        ///< when 0 or more, each line sets its source to it
    bool stopsOnDisable = false;  ///< switching the component off stops both sources
    /// The panels of `canvasDialogue` share one place: a line with a panel of its own hides those of the lines before
    /// it, which would otherwise stay up under it when it cut them short.
    bool onePanelAtATime = false;

    Ref<AudioSource> audioSourceVoice;
    List<bool> audioClipsVoiceBool;
    List<int> queueClip;   ///< waiting, first in first out
    bool isPause = false;  ///< `Pause` holds the line and the queue behind it

    /// Replaces the current line. An id beyond the table is logged and plays nothing. Its caption shows only where
    /// `textLines` gives the line one.
    void PlayVoice(int id) { playLine(id, false); }
    /// The same, and without `textLines` it shows the entry of `textVoice` numbered like the line.
    void PlayVoiceAndText(int id) { playLine(id, true); }
    /// Stops a playing line, and drops the lines queued behind it; a paused or ended line keeps its queue.
    void StopVoice();
    /// Plays the line at once when nothing plays, or else after the lines already waiting.
    void PlayAudioAndQueue(int id);
    /// Plays line `id` as soon as nothing plays: at once, or in the frame after the playing line ends or pauses. Lines
    /// asked for so follow one another; `PlayVoice` or stopping a playing line drops them.
    void PlayVoiceNext(int id);
    /// Shows entry `index` of `textVoice` on the dialogue panel; an index beyond the table is logged.
    void TextOn(int index);
    /// Drops what plays and what waits, and plays the line.
    void StopAndPlayAudio(int id);
    /// Seconds of line `id`; 0 beyond the table.
    float VoiceLength(int id) const;
    /// True before the first line, after one has run out, after `StopVoice`, and while paused.
    bool IsPlayEnd() const;
    void MuteVoice() { audioSourceVoice->volume = 0; }
    void UnMuteVoice() { audioSourceVoice->volume = unmutedVolume; }
    void Pause();
    void Resume();
    /// Pauses the line that plays; otherwise plays the current one, on from where it was paused or again.
    void PlayAndPauseVoice();
    void HideDialogue();
    float PlaySoundsTime();
    /// The clip on the voice's source: the last line played, also once it has ended or was stopped.
    Shared<AudioClip> CurrentVoice() const { return audioSourceVoice ? audioSourceVoice->clip() : nullptr; }
    void audioClipsVoiceBoolReset();
    void soundControl(bool on) { soundOnOff = on; }

protected:
    void wake() override;
    void update() override;
    /// The entry of `textVoice` that line `id` shows; -1 for none.
    int textOf(int id) const;
    void onDisable() override {
        if (stopsOnDisable) StopVoice();
    }
    /// After the clip of a new line is set and before it plays.
    virtual void onLine(int) {}

private:
    void playLine(int id, bool numberedText);
    /// Sets the clip of line `id` and plays it; false for an id beyond the table, which is logged.
    bool sound(int id);
    /// The source of line `id`.
    Ref<AudioSource> sourceOf(int id) const;
    /// Shows the speaking line's panel and character, and puts them back once it has ended.
    void followSpeaker();
    template <class T>
    static Ref<T> entry(const List<Ref<T>>& list, int id) {
        return list.hasIndex(id) ? list[id] : Ref<T>();
    }
    /// Starts the queue's next line as each one ends, until the queue is empty.
    Routine PlayingCheck();
    Routine playWhenSilent(int id);

    VQ_EXPOSE(AudioTextController, audioClipsVoice, onceOnly, soundOnOff, panelDialogue, textDialogue, unmutedVolume,
              textVoice, linesEndHiding, newLineHidesPanel, textLines, textPanelSizes, plainPanelSize, textSeconds,
              canvasDialogue, animatorWater, panelFreeVoices, audioSourceVoiceEnd, endVoice, endPanelDelay, lineVolume,
              stopsOnDisable, onePanelAtATime, PlayVoice, StopVoice, PlayAudioAndQueue, StopAndPlayAudio, PlayVoiceNext,
              TextOn, MuteVoice, UnMuteVoice, Pause, Resume, PlayAndPauseVoice, HideDialogue, audioClipsVoiceBoolReset,
              soundControl)
};

}  // namespace vq::app::stage_menu
