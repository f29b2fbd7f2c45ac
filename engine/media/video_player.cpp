/*
 * Shows a video on a node or in a target texture, and turns what its playback reports into signals
 * and overridable calls. `update` passes the settings on, advances the playback, settles where the
 * picture goes and then reports. Pixels are not pushed there: the textures have this player as
 * their source, and `refresh` fills the one that asks. `close` drops the playback and gives the
 * screen its own texture back, and a later `prepare` or `play` opens anew.
 */
#include "engine/media/video_player.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/media/audio_listener.h"
#include "engine/media/audio_output.h"
#include "engine/media/picture_texture.h"
#include "engine/media/video_playback.h"
#include "engine/net/network.h"
#include "engine/render/draw.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace vq {
namespace {

/// Gives a node's raw image or renderer a texture, and returns the one it had.
Shared<Texture> exchangeTexture(Node& node, Shared<Texture> texture) {
    // A raw image goes before a renderer. With neither, the texture is put nowhere and the result
    // is empty.
    if (const Ref<RawImage> image = node.get<RawImage>()) return std::exchange(image->texture, texture);
    const Ref<Renderer> renderer = node.get<Renderer>();
    if (!renderer) return {};
    const Shared<Texture> before = renderer->material()->texture();
    renderer->material()->setTexture(texture);
    return before;
}

Shared<Texture> shownTexture(Node& node) {
    if (const Ref<RawImage> image = node.get<RawImage>()) return image->texture;
    const Ref<Renderer> renderer = node.get<Renderer>();
    return renderer ? renderer->material()->texture() : Shared<Texture>();
}

void paintFitted(const Shared<Texture>& picture, const Shared<RenderTexture>& target, VideoFit fit) {
    const Vec2 room = target->resolution();
    const float across = room.x / float(picture->width()), up = room.y / float(picture->height());
    // Shapes within half a percent of each other are stretched, which avoids hairline bars from
    // rounding.
    if (fit == VideoFit::Stretch || std::abs(across / up - 1) < 0.005f) return Draw::blit(picture, target);

    // A 640 x 360 picture in a 1024 x 1024 target has the ratios 1.6 and 2.84. `Inside` takes 1.6,
    // giving 1024 x 576 with bars of 224 above and below; otherwise 2.84 fills the height and
    // about 398 pixels are cut off at each side.
    const float scale = fit == VideoFit::Inside ? std::min(across, up) : std::max(across, up);
    const float width = float(picture->width()) * scale, height = float(picture->height()) * scale;
    DrawList list;
    const Rect area{(room.x - width) / 2, (room.y - height) / 2, width, height};
    list.addQuad(area, picture->uvRect(), Color(1, 1, 1, 1), {.texture = picture});
    // The active target is shared state, so it is put back for whoever was drawing.
    const Shared<RenderTexture> before = RenderTexture::active();
    RenderTexture::setActive(target);
    Draw::clear(Color(0, 0, 0, 1));
    Draw::shapes(list);
    RenderTexture::setActive(before);
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() { VideoPlayer::onDetach(); }

void VideoPlayer::onEnable() {
    if (playOnWake && (clip_ || !url_.empty())) play();
}

// Others may hold these textures for longer than the player lives, so they must stop naming it as
// their source. The destructor runs this too.
void VideoPlayer::onDetach() {
    useTarget({});
    if (texture_) texture_->setSource(nullptr);
    texture_ = {};
}

void VideoPlayer::setUrl(const String& url) {
    if (url == url_) return;
    close();
    url_ = url;
    // Clip and address exclude each other: setting one clears the other, while an empty one leaves
    // the other alone.
    if (!url.empty()) clip_ = {};
}

void VideoPlayer::setClip(Shared<VideoClip> clip) {
    if (clip == clip_) return;
    close();
    clip_ = clip;
    if (clip) url_ = {};
}

void VideoPlayer::prepare() {
    // An open playback is kept, even at its end, so playing again needs no new opening. After a
    // failure `close` has dropped it, and this opens another.
    if (playback_ || !isLive()) return;
    error_ = {};
    MediaSource source = clip_ ? clip_->source() : MediaSource{.address = std::string(url_)};
    const bool isUrl = source.address.find("://") != std::string::npos;
    // A playback is made even for an address that is cut off, with an empty source, so its outcome
    // is reported through `update` and not from within this call.
    if (isUrl && Network::isCutOff(url_)) source = {};
    // Without a display the clock is virtual, and pictures are decoded only when asked for.
    playback_ = std::make_unique<VideoPlayback>(std::move(source), Application::isHeadless(), AudioOutput::isAudible());
}

void VideoPlayer::play() {
    prepare();
    if (!playback_) return;
    if (playback_->isAtEnd()) playback_->seekFrame(0);
    // Set only when play really begins, so that calling `play` on a running video does not report
    // `started` again.
    if (!playback_->playing) starting_ = true;
    playback_->playing = true;
    paused_ = false;
}

void VideoPlayer::pause() {
    if (!playback_) return;
    playback_->playing = starting_ = false;
    paused_ = true;
    // A playback that is not playing fetches a first picture only for a seek, so this makes a
    // video paused early show its opening frame. A time other than 0 means that a seek is already
    // under way, which must not be overwritten.
    if (playback_->frame() < 0 && playback_->time() == 0 && isPrepared()) playback_->seekFrame(0);
}

void VideoPlayer::close() {
    playback_.reset();
    paused_ = starting_ = false;
    timeWhenPrepared_.reset();
    // Frame numbers start again with the next video, so the old ones must not make its pictures
    // look already shown.
    pictureInTexture_ = frameInTarget_ = -1;
    useTarget({});
    restoreScreen();
}

bool VideoPlayer::isPrepared() const { return playback_ && playback_->isPrepared(); }
bool VideoPlayer::isOpening() const { return playback_ && !playback_->isPrepared(); }
bool VideoPlayer::isPlaying() const { return isPrepared() && playback_->playing; }
bool VideoPlayer::hasEnded() const { return playback_ && playback_->isAtEnd(); }
int64_t VideoPlayer::frame() const { return playback_ ? playback_->frame() : -1; }
double VideoPlayer::time() const { return playback_ ? playback_->time() : 0; }
int64_t VideoPlayer::frameCount() const { return playback_ ? playback_->info().frameCount : 0; }
float VideoPlayer::frameRate() const { return playback_ ? float(playback_->info().frameRate) : 0; }
// The frame rate is 0 until the video is prepared, and must not be divided by.
double VideoPlayer::length() const { return isPrepared() ? double(frameCount()) / playback_->info().frameRate : 0; }
int VideoPlayer::width() const { return playback_ ? playback_->info().width : 0; }
int VideoPlayer::height() const { return playback_ ? playback_->info().height : 0; }
int64_t VideoPlayer::droppedFrames() const { return playback_ ? playback_->droppedFrames() : 0; }

void VideoPlayer::setFrame(int64_t frame) {
    if (playback_) playback_->seekFrame(frame);
}

void VideoPlayer::setTime(double seconds) {
    // The small addition takes a product such as 20.9999999 to frame 21. A time at or past the end
    // gives the frame count, which `seekFrame` clamps to the last frame. Before the video is
    // prepared there is no frame rate to convert by, so the time is kept for `update`; without a
    // playback it is dropped.
    if (isPrepared())
        setFrame(seconds > 0 ? int64_t(std::min(seconds, length()) * playback_->info().frameRate + 1e-3) : 0);
    else if (playback_)
        timeWhenPrepared_ = seconds;
}

void VideoPlayer::update() {
    if (!playback_) return;
    playback_->loop = loop;
    playback_->speed = speed;
    playback_->gains = audioSource ? audioSource->gains() : std::array{AudioListener::volume, AudioListener::volume};
    for (float& gain : playback_->gains) gain *= mute ? 0 : volume;

    const VideoPlayback::Happening happening = playback_->advance(Time::unscaledDelta());
    // Comes before the reports, so that their listeners find the screen already set.
    if (frame() >= 0) showOnScreen();
    switch (happening) {
        using enum VideoPlayback::Happening;
        case Nothing: break;
        case Prepared:
            // Done before `prepared` is sent, so that a seek made by a listener comes later and
            // wins.
            if (const auto seconds = std::exchange(timeWhenPrepared_, {})) setTime(*seconds);
            if (texture_) texture_->setSource(this, width(), height());
            prepared(this);
            break;
        case Sought: sought(this); break;
        case Ended:
            ended(this);
            onEnded();
            break;
        case Failed:
            // Copied first, as `close` destroys the playback that owns the text. Closing comes
            // before the reports, so a listener may call `play` at once to try again.
            error_ = playback_->error();
            logError("The video \"{}\" cannot be played: {}", clip_ ? clip_->name() : url_, error_);
            close();
            failed(this, error_);
            onFailed();
            break;
    }
    // Asked afresh, since a listener above may have paused or closed the player. `starting_` is
    // cleared only once a picture shows, so `started` waits for it.
    if (isPlaying() && frame() >= 0 && std::exchange(starting_, false)) {
        started(this);
        onStarted();
    }
}

Shared<Texture> VideoPlayer::texture() {
    if (!texture_) {
        // Black until a picture arrives. If the video is not prepared yet, the size given here is
        // 0 x 0, and `update` sets the real one later.
        texture_ = make<Texture>(1, 1, Color(0, 0, 0, 1));
        texture_->setSource(this, width(), height());
    }
    return texture_;
}

void VideoPlayer::showOnScreen() {
    useTarget(targetTexture);
    // A target texture goes before a screen, and without either the player's own node serves.
    const Ref<Node> wanted = targetTexture ? Ref<Node>() : screen ? screen : Ref<Node>(&node());
    if (wanted == usedScreen_) {
        // Another player on the same screen may have shown its picture there since: started again, this one
        // shows its own, as each that starts does.
        if (wanted && starting_ && shownTexture(*wanted) != texture()) exchangeTexture(*wanted, texture());
        return;
    }
    // The old screen gets its texture back before the new one's is stored in the same field.
    restoreScreen();
    usedScreen_ = wanted;
    if (wanted) screensOwnTexture_ = exchangeTexture(*wanted, texture());
}

void VideoPlayer::restoreScreen() {
    const Ref<Node> used = std::exchange(usedScreen_, {});
    const Shared<Texture> own = std::exchange(screensOwnTexture_, {});
    if (!used) return;
    // Code may have given the screen another picture meanwhile; that one stays.
    const Shared<Texture> shown = exchangeTexture(*used, own);
    if (shown && shown != texture_) exchangeTexture(*used, shown);
}

void VideoPlayer::useTarget(Shared<RenderTexture> target) {
    if (target != usedTarget_) {
        // Another player may have taken the target over since, and must then stay its source.
        if (usedTarget_ && usedTarget_->source() == this) usedTarget_->setSource(nullptr);
        usedTarget_ = target;
        frameInTarget_ = -1;
    }
    // A playing video takes the target even from another source; one that is not playing takes
    // only a free target.
    if (target && (isPlaying() || !target->source())) target->setSource(this);
}

void VideoPlayer::refresh(Texture& asked) {
    if (frame() < 0) return;
    if (&asked == usedTarget_.pointer()) {
        // Records the frame and compares in one step, so the target is painted once per frame
        // however often it is asked for.
        if (std::exchange(frameInTarget_, frame()) == frame()) return;
        // The target is painted from the player's own texture, which must hold the current picture
        // first.
        refresh(*texture());
        paintFitted(texture_, usedTarget_, fit);
    } else if (const VideoPicture picture = playback_->picture(); picture && picture.index != pictureInTexture_) {
        // A picture's index is the frame from which it shows, so one that lasts over several
        // frames is put into the texture once.
        pictureInTexture_ = picture.index;
        showPicture(picture, asked);
    }
}

}  // namespace vq
