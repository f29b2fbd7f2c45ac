#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/marker_object.h"
#include "common/flow/bases.h"
#include "common/flow/sequence.h"

namespace vq::app::e152001013 {

/// The lesson's orbit camera. It can also turn the view about the pivot alone, and its close brings back the lesson's
/// own marker window (the scene's `CustomArMarkerBasicMsgWindowGroupUI`).
class CustomArCamZoomRotation : public ArCamZoomRotation {
public:
    static Ref<CustomArCamZoomRotation> Instance() {
        return ArCamZoomRotation::Instance().as<CustomArCamZoomRotation>();
    }

    /// Turns the view to heading `x` and puts the pivot there at once; distance and elevation stay.
    void CustomCamMove(float _x, float Camdummy_x, float Camdummy_y, float Camdummy_z);

private:
    VQ_EXPOSE(CustomArCamZoomRotation, CustomCamMove)
};

/// Starts the cloud of each marker; the rain and snow clouds only once the ordinary cloud has been shown.
class MarkerTrackingManager : public Component {
public:
    Ref<CustomArCamZoomRotation> arCam;
    List<Ref<ImageTarget>> MarkerTrackableBehaviour;  ///< ordinary, rain, snow
    List<Ref<CloudPlay>> CloudList;                   ///< in the markers' order
    Ref<CanvasGroup> cloudFirstMsgRain, cloudFirstMsgSnow;
    List<Shared<AudioClip>> Cloudfirst;
    Ref<AudioSource> NarSource;
    bool Cloudclear = false;

    void TargetContentShow(Ref<ImageTarget> target);

private:
    void wake() override;
    void start() override { Screen::setOrientation(Orientation::Portrait); }
    void onDestroy() override;
    Routine coNarPlay(Shared<AudioClip> clip);
    Routine coRainCanvasShow() { return showMessage(cloudFirstMsgRain, 2); }
    Routine coSnowCanvasShow() { return showMessage(cloudFirstMsgSnow, 3); }
    Routine showMessage(Ref<CanvasGroup> message, float hold);

    VQ_EXPOSE(MarkerTrackingManager, arCam, MarkerTrackableBehaviour, CloudList, cloudFirstMsgRain, cloudFirstMsgSnow,
              Cloudfirst, NarSource, Cloudclear, TargetContentShow)
};

/// The ordinary cloud's marker object, which tilts its sea a little while the card is not seen.
class CustomArMarkerObject : public ArMarkerObject {
public:
    Ref<Node> Ocean;

    void OnTrackableStateChanged() override;

private:
    VQ_EXPOSE(CustomArMarkerObject, Ocean)
};

/// A cloud player that does nothing.
class PlayManager : public CloudPlay {
    VQ_EXPOSE(PlayManager)
};

/// Turns the screen to landscape.
class ChangeLandScape : public Component {
public:
    void changetoRandScape() { Screen::setOrientation(Orientation::LandscapeLeft); }

private:
    VQ_EXPOSE(ChangeLandScape, changetoRandScape)
};

/// Keeps an object's up axis pointing at the orbit camera.
class ObjectLookAtcam : public Component {
public:
    Ref<Node> LookObject;

private:
    void update() override;

    VQ_EXPOSE(ObjectLookAtcam, LookObject)
};

/// Keeps a label's front to the orbit camera.
class UILookAtCam : public Component {
    void wake() override { uiRect = &node(); }
    void update() override;

    Ref<Node> uiRect;

    VQ_EXPOSE(UILookAtCam)
};

/// The ordinary cloud: ten height levels, with the temperature gauge, the droplets and a magnifier.
class Normalcloud : public CloudPlay {
public:
    Ref<Node> Airobj;
    Ref<CanvasGroup> ExpansionCanvas;
    Ref<Node> Upbtn, downbtn;
    Ref<Node> CamDummy;
    Ref<Particles> cloudParticle;
    Ref<Node> gExpansionButton, gShrinkButton;
    List<Ref<Node>> waterparticles;  ///< one per level
    Ref<Node> waterparticle, Magnifier;
    Ref<Particles> pMain;  ///< the cloud's settings, taken from `cloudParticle` at the start
    Ref<CanvasGroup> Textcanvas;
    List<Shared<AudioClip>> cloudnar;  ///< 1 at level 2
    Ref<AudioSource> cloudaudio;
    Shared<AudioClip> ButtonclickSound;
    Ref<AudioSource> Buttonaudio;
    Ref<CanvasGroup> blinkhomebutton;
    Ref<Image> temperatureFillImage;
    Ref<Node> TempArrow;
    Ref<Camera> ArCamera;
    int Upindex = 0;
    float Fillvalue = 1;
    float hightup = 0, hightdown = 0;
    int orthographicSize = 5;
    int expansionindex = 0;
    bool expansioncheck = false;
    // The scene's parts of the ordinary cloud that no control changes.
    Ref<Node> Scaleupcloudobj, Norcloud, UpAndDownCanvas, aircloud, expansion;
    Ref<Text> temperaturetext;
    float temp = 0;
    bool btemp = false;

    void Play() override {}
    /// The content closes: the magnifier goes off, as by its own control.
    void Stop() override;
    void UpButton();
    void DownButton();
    void HomeButton();
    void ExpansionButton();
    void ShrinkButton();

private:
    void start() override { pMain = cloudParticle; }
    Routine coNarPlay(Shared<AudioClip> clip);
    Routine cobuttonsoundPlay(Shared<AudioClip> clip);
    Routine TextCanvasshow();
    Routine HomeButtonBlink();
    void arrowTo(float height, float time = 0.01f);
    void showAirsName(bool shown);

    VQ_EXPOSE(Normalcloud, Airobj, ExpansionCanvas, Upbtn, downbtn, CamDummy, cloudParticle, gExpansionButton,
              gShrinkButton, waterparticles, waterparticle, Magnifier, Textcanvas, cloudnar, cloudaudio,
              ButtonclickSound, Buttonaudio, blinkhomebutton, temperatureFillImage, TempArrow, ArCamera, Upindex,
              Fillvalue, hightup, hightdown, orthographicSize, expansionindex, expansioncheck, Scaleupcloudobj,
              Norcloud, UpAndDownCanvas, aircloud, expansion, temperaturetext, temp, btemp, UpButton, DownButton,
              HomeButton, ExpansionButton, ShrinkButton)
};

/// The rain cloud and the snow cloud: a narration, the cloud darkens, the fall; home, and a two-step magnifier.
class FallingCloud : public CloudPlay {
public:
    Ref<Particles> pmain;  ///< the cloud's settings, whose colour and size change
    Shared<AudioClip> ButtonclickSound;
    Ref<AudioSource> Buttonaudio;
    Ref<Node> gExpansionButton, gShrinkButton;
    Ref<Camera> ArCamera;
    Ref<Node> waterparticle;
    Ref<Node> ScaleUpcloudobj, expansion;  ///< what the snow cloud's own magnifier grows and names
    int expansionindex = 0;
    bool expansioncheck = false;

    /// The content closes: the magnifier goes off, as by its own control.
    void Stop() override;
    void HomeButton();
    void ExpansionButton();
    void ShrinkButton();

protected:
    /// Taken on waking, so that a `Play` in the frame the content opens finds it.
    void wake() override { pmain = cloudSystem(); }
    virtual Ref<Particles> cloudSystem() const = 0;
    virtual Ref<Particles> fall() const = 0;  ///< rain or snow
    virtual Ref<AudioSource> narrationSource() const = 0;
    Routine coNarPlay(Shared<AudioClip> clip, bool logged);
    Routine cobuttonsoundPlay(Shared<AudioClip> clip);
    virtual void homeExtra() {}
    virtual void firstStepIn() {}
    virtual void lastStepOut() {}
    virtual FloatRange outSize() const { return {4, 10}; }

    SequenceSlot sequence;

    VQ_EXPOSE(FallingCloud, ButtonclickSound, Buttonaudio, gExpansionButton, gShrinkButton, ArCamera, waterparticle,
              ScaleUpcloudobj, expansion, expansionindex, expansioncheck, HomeButton, ExpansionButton, ShrinkButton)
};

class RainCloud : public FallingCloud {
public:
    Ref<Particles> cloudrain, rain;
    List<Shared<AudioClip>> rainNar;  ///< on play, after 12 s, when the rain is full
    Ref<AudioSource> rainAudio;
    Ref<Camera> calderCamera;
    Ref<Node> cloudDummy, RainParticle;
    Ref<Node> Rainexp;  ///< the close-up of the rain's droplets

    void Play() override;

private:
    Ref<Particles> cloudSystem() const override { return cloudrain; }
    Ref<Particles> fall() const override { return rain; }
    Ref<AudioSource> narrationSource() const override { return rainAudio; }
    void update() override;
    void homeExtra() override { RainParticle->hide(); }
    void firstStepIn() override { tween::moveLocalY(cloudDummy, 2.6f, 0.5f); }
    void lastStepOut() override { tween::moveLocalY(cloudDummy, 3, 0.5f); }
    Routine coRaincloud();

    VQ_EXPOSE(RainCloud, cloudrain, rain, rainNar, rainAudio, calderCamera, cloudDummy, RainParticle, Rainexp)
};

class SnowCloud : public FallingCloud {
public:
    Ref<Particles> Cloudsnow, snow;
    Shared<AudioClip> SnowNar;
    Ref<AudioSource> SnowAudio;
    bool snowexp = false;

    void Play() override;
    void SnowExpansionButton();

private:
    Ref<Particles> cloudSystem() const override { return Cloudsnow; }
    Ref<Particles> fall() const override { return snow; }
    Ref<AudioSource> narrationSource() const override { return SnowAudio; }
    FloatRange outSize() const override { return {1, 10}; }
    Routine coSnowcloud();

    VQ_EXPOSE(SnowCloud, Cloudsnow, snow, SnowNar, SnowAudio, snowexp, SnowExpansionButton)
};

}  // namespace vq::app::e152001013
