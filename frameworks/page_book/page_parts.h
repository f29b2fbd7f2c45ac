#pragma once

#include "common/ar/marker_object.h"
#include "frameworks/page_book/page_manager.h"

namespace vq::app {

/// The controls beside every page of a book on a marker, shown with the pages: home, the camera back to the marker's
/// view, and the page back to its first step.
class PublicUI : public SingletonBase<PublicUI> {
public:
    Ref<ArMarkerObject> marker;

    void SetActive(bool active) { node().setActive(active); }
    void SetMenus(bool) {}
    /// Drops what waits, ends a run through all pages, starts the page afresh and goes to the menu.
    void BtnHome();
    void BtnInit();
    void BtnAnother();

    VQ_EXPOSE(PublicUI, marker, BtnHome, BtnInit, BtnAnother)
};

/// The menu, with an arrow that points the way once asked for. With `replaysEntrance` the arrow goes and the menu's
/// entrance animation plays again whenever it is shown.
class PageMenu : public PageInfo {
public:
    Ref<Node> goArrow;
    bool replaysEntrance = false;

    void ArrowOn() { goArrow->show(); }

private:
    void onEnable() override;

    VQ_EXPOSE(PageMenu, goArrow, replaysEntrance, ArrowOn)
};

/// A page that plays its narration half a second after it starts; with `startsOver` it starts afresh at every showing.
class NarratedPage : public PageInfo {
public:
    Ref<AudioSource> audio;
    bool startsOver = false;

    void Init() override;

    VQ_EXPOSE(NarratedPage, audio, startsOver)
};

/// A rectangle of the canvas in the space of `space`.
Rect rectIn(Node& space, UiRect& rect);

/// A label box on the canvas over a point of the 3D content. Near an edge of the canvas it stops at the edge, so that
/// its texts stay whole on the screen however the model is turned.
class ImgBox : public Component {
public:
    Ref<Node> tPosition;          ///< empty: the box stays where it is
    bool placedByOthers = false;  ///< set by what keeps it apart from another box, which places it each frame instead
    /// Panels of the page that the box goes past while they are seen.
    List<Ref<Node>> keepClearOf;

    /// Stands over its point, moved by `aside` in units of the canvas, and then kept whole on the canvas and clear of
    /// the panels.
    void follow(Vec2 aside = {});
    /// Goes past each seen panel of `keepClearOf` that it lies on, by the shortest way past one of the panel's sides
    /// that leaves it on the canvas and off the other panels, or else on the canvas. Returns how far it went sideways,
    /// in its parent's units.
    float keepClear();

private:
    void lateUpdate() override;
    void keepOnCanvas();

    VQ_EXPOSE(ImgBox, tPosition, keepClearOf)
};

/// A reading that changes once a second: a random value between `min` and `max`, cut to `roundNumber` decimals.
class TextRandom : public Component {
public:
    String format;  ///< "{0}" when empty
    float min = 0, max = 0;
    int roundNumber = 0;  ///< 0 or less: a whole number, negative cuts tens and more
    float timer = 1;

    /// Exchanges the ranges, and both show a new reading next frame.
    void Swap(Ref<TextRandom> other);
    void SetMinMax(float low, float high);
    /// The reading of `value` as the label shows it.
    String reading(float value) const;

private:
    void start() override;
    void update() override;
    Ref<Text> txt;

    VQ_EXPOSE(TextRandom, format, min, max, roundNumber, SetMinMax)
};

/// Whenever it is shown: its sounds one after another with their captions, which go a second after the last.
class SoundEnablePlay : public Component {
public:
    List<Ref<AudioSource>> listAudio;  ///< empty: the sound on its own object
    List<Ref<Node>> listVoice;

private:
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    Routine play();

    VQ_EXPOSE(SoundEnablePlay, listAudio, listVoice)
};

}  // namespace vq::app
