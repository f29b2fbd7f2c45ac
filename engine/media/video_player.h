#pragma once

#include "engine/core/event.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_clip.h"
#include "engine/render/render_texture.h"
#include "engine/scene/node.h"

namespace vq {

class VideoPlayback;

/// How a picture meets a render texture of another shape.
enum class VideoFit { Inside, Outside, Stretch };

/// Plays a video from an address or a clip. It ignores the time scale; disabling it stops it.
///
/// The picture goes to `targetTexture` if there is one, else to the renderer or raw image of `screen`, else of its own
/// node. It is always in `texture()` as well.
class VideoPlayer : public Component, private TextureSource {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    bool playOnWake = false;  ///< plays whenever it is enabled
    bool loop = false;
    float speed = 1;
    float volume = 1;
    bool mute = false;
    Ref<AudioSource> audioSource;  ///< if set, its volume, muting, mixer and place apply too
    Shared<RenderTexture> targetTexture;
    Ref<Node> screen;
    VideoFit fit = VideoFit::Inside;

    Event<Ref<VideoPlayer>> prepared;
    Event<Ref<VideoPlayer>> started;         ///< on the first frame that it runs after `play`
    Event<Ref<VideoPlayer>> sought;          ///< `frame()` is now the one asked for
    Event<Ref<VideoPlayer>> ended;           ///< also at the end of every loop
    Event<Ref<VideoPlayer>, String> failed;  ///< with the reason; the player has stopped

    /// A path, or a file or HTTP(S) URL. Another address or clip stops the player, and replaces the other of the two.
    const String& url() const { return url_; }
    void setUrl(const String& url);
    Shared<VideoClip> clip() const { return clip_; }
    void setClip(Shared<VideoClip> clip);

    /// Opens the video; `isPrepared` follows on a later frame.
    void prepare();
    /// Prepares it if need be. After the end it starts again.
    void play();
    /// Keeps the picture.
    void pause();
    /// Closes the video, so that the next `play` starts from its beginning.
    virtual void stop() { close(); }

    bool isPrepared() const;
    /// Asked to prepare or play, and neither prepared nor failed yet. After it, `length` and `isPlaying` hold:
    ///
    ///     player->play();
    ///     co_await until([player] { return !player->isOpening(); });
    bool isOpening() const;
    /// Never before it is prepared.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// It has run to its end, and stays on the last frame.
    bool hasEnded() const;
    /// Why it failed last; empty again with the next `prepare` or `play`.
    const String& error() const { return error_; }

    /// -1 until the first picture. After `setFrame` it reports exactly that frame, some frames later.
    int64_t frame() const;
    void setFrame(int64_t frame);
    /// Seconds. Times outside the video are clamped.
    double time() const;
    void setTime(double seconds);

    /// These are 0 until it is prepared.
    int64_t frameCount() const;
    float frameRate() const;
    double length() const;
    int width() const;
    int height() const;
    int64_t droppedFrames() const;

    /// The same texture for the player's whole life: black at first.
    Shared<Texture> texture();

protected:
    void onEnable() override;
    void onDisable() override { close(); }
    void onDetach() override;
    void update() override;

    /// Called after the events of the same meaning.
    virtual void onStarted() {}
    virtual void onEnded() {}
    virtual void onFailed() {}

private:
    void refresh(Texture& texture) override;
    void close();
    void showOnScreen();
    void restoreScreen();
    void useTarget(Shared<RenderTexture> target);

    String url_;
    Shared<VideoClip> clip_;
    std::unique_ptr<VideoPlayback> playback_;
    String error_;
    bool paused_ = false, starting_ = false;
    std::optional<double> timeWhenPrepared_;

    Shared<Texture> texture_;
    int64_t pictureInTexture_ = -1;
    Shared<RenderTexture> usedTarget_;
    int64_t frameInTarget_ = -1;
    Ref<Node> usedScreen_;
    Shared<Texture> screensOwnTexture_;

    VQ_EXPOSE(VideoPlayer, clip, setClip, url, setUrl, playOnWake, loop, speed, volume, mute, audioSource,
              targetTexture, screen, fit, prepared, started, ended, failed, prepare, play, pause, stop)
};

}  // namespace vq
