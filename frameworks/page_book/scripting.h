#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A page's narration: clip after clip with its caption, then `onComplete`. Holding N skips to the next clip.
///
/// With `fadesGroup` the narration's own canvas group fades in before the first clip and out at the end, and a
/// `Play` during a narration leaves that one running (`restarts` false).
class Scripting : public Component {
public:
    enum class ScriptType { Script, Answer };

    bool PlayOnAwake = true;    ///< starts whenever it is enabled
    bool EndAndDisable = true;  ///< hides its object at the end
    bool fadesGroup = false;
    bool restarts = true;  ///< `Play` stops a narration that runs
    /// Lists of different lengths only warn: every caption line shows, silent where it has no clip.
    bool everyLine = false;
    /// An answer bubble hides `goBtn` and shows `sptAnswer` whenever it is shown.
    ScriptType scriptType = ScriptType::Script;
    Ref<Node> goBtn;
    Shared<Texture> sptAnswer;
    bool isRunning = false;  ///< from `Play` to the end
    List<String> listMessage;
    List<Shared<AudioClip>> listAudio;
    Event<> onComplete;

    /// Shows the object and narrates these lists; `complete` joins `onComplete` for this run and every later one. On a
    /// page that is not shown yet it starts when the page comes, and one that the page's going cut off starts again
    /// then.
    void Play(List<String> listString, List<Shared<AudioClip>> listSound, Callback<> complete = {});
    void Play(String line, Shared<AudioClip> clip, Callback<> complete = {}) {
        Play(List<String>{line}, List<Shared<AudioClip>>{clip}, std::move(complete));
    }
    void Play(Callback<> complete) { Play(listMessage, listAudio, std::move(complete)); }
    void PlayAgain() { Play(listMessage, listAudio); }
    /// Ends the narration: the panel goes, if it should, and `onComplete` is raised.
    void Finish();
    /// Cuts the narration off and finishes it.
    void BtnClose();

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    Routine narrate();
    void lookUp();

    Ref<AudioSource> source_;
    Ref<Text> caption_;
    Ref<CanvasGroup> group_;
    bool lookedUp_ = false;
    bool pending_ = false;  // asked to play, or cut off, while its page was away
    bool narrating_ = false;

    VQ_EXPOSE(Scripting, PlayOnAwake, EndAndDisable, fadesGroup, restarts, everyLine, scriptType, goBtn, sptAnswer,
              isRunning, listMessage, listAudio, onComplete, PlayAgain, Finish, BtnClose)
};

}  // namespace vq::app
