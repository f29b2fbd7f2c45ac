#pragma once

#include "common/ui/sprite_animation.h"
#include "engine/engine.h"

namespace vq::app::manager_kit {

/// The lesson's video players, pointed at the copies in the lesson's media folder.
class Frax_MovieReady : public Component {
public:
    List<Ref<VideoPlayer>> uwps;
    /// The media folder's lesson; the running one when empty.
    String contentId;

    /// Plays the copied video on player `_uwpNum`, once it is prepared; or with `isLoadOnly` only prepares it at its
    /// start. A video that cannot be prepared ends the wait with a log line, and `onFailed` runs.
    void Set_Video(int _uwpNum, String _videoName, bool isLoadOnly = false, Callback<> onFailed = {});

private:
    Routine Func_PlayVideo(Ref<VideoPlayer> player, Callback<> onFailed);

    VQ_EXPOSE(Frax_MovieReady, uwps, contentId)
};

/// Plays the player once it is prepared, and pauses it at `share` of the length it had when this began; 0 plays it to
/// the end.
Routine playToShare(Ref<VideoPlayer> player, double share);

/// Blinks its notice image three times with a beep, then hides its own object; every showing starts it again.
class Frax_NoticeEffect : public Component {
public:
    float interval = 0.3f;  ///< seconds; each wait of the blink is half of it
    int noticeSoundNum = 0;
    Ref<Node> noticeIMG;
    /// Plays the beep; without one it is the scene's sound manager's effect `noticeSoundNum`.
    Callback<> beep;

private:
    void onEnable() override { run(blink()); }
    Routine blink();

    VQ_EXPOSE(Frax_NoticeEffect, interval, noticeSoundNum, noticeIMG)
};

/// The sprite animation is shared with the program-kit lessons.
using vq::app::Frax_RotateAnim;

}  // namespace vq::app::manager_kit
