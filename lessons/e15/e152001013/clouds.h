#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/marker_object.h"
#include "common/flow/bases.h"
#include "common/flow/sequence.h"

namespace vq::app::e152001013 {

/// Starts the cloud of each marker; the rain and snow clouds only once the ordinary cloud has been shown.
class MarkerTrackingManager : public Component {
public:
    Ref<ArCamZoomRotation> arCam;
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

    void Play() override {}
    /// The content closes: the magnifier goes off, as by its own control.
    void Stop() override;
    void UpButton();
    void DownButton();
    void HomeButton();
    void ExpansionButton();
    void ShrinkButton();

private:
    Routine coNarPlay(Shared<AudioClip> clip);
    Routine cobuttonsoundPlay(Shared<AudioClip> clip);
    Routine TextCanvasshow();
    Routine HomeButtonBlink();
    void arrowTo(float height, float time = 0.01f);
    void showAirsName(bool shown);

    VQ_EXPOSE(Normalcloud, Airobj, ExpansionCanvas, Upbtn, downbtn, CamDummy, cloudParticle, gExpansionButton,
              gShrinkButton, waterparticles, waterparticle, Magnifier, Textcanvas, cloudnar, cloudaudio,
              ButtonclickSound, Buttonaudio, blinkhomebutton, temperatureFillImage, TempArrow, ArCamera, Upindex,
              Fillvalue, hightup, hightdown, orthographicSize, expansionindex, expansioncheck, UpButton, DownButton,
              HomeButton, ExpansionButton, ShrinkButton)
};

/// The rain cloud and the snow cloud: a narration, the cloud darkens, the fall; home, and a two-step magnifier.
class FallingCloud : public CloudPlay {
public:
    Ref<Particles> cloud;  ///< its colour and size change
    Ref<Particles> fall;   ///< rain or snow
    Ref<AudioSource> audio;
    Shared<AudioClip> ButtonclickSound;
    Ref<AudioSource> Buttonaudio;
    Ref<Node> gExpansionButton, gShrinkButton;
    Ref<Camera> ArCamera;
    Ref<Node> waterparticle;
    int expansionindex = 0;
    bool expansioncheck = false;

    /// The content closes: the magnifier goes off, as by its own control.
    void Stop() override;
    void HomeButton();
    void ExpansionButton();
    void ShrinkButton();

protected:
    Routine coNarPlay(Shared<AudioClip> clip, bool logged);
    Routine cobuttonsoundPlay(Shared<AudioClip> clip);
    virtual void homeExtra() {}
    virtual void firstStepIn() {}
    virtual void lastStepOut() {}
    virtual FloatRange outSize() const { return {4, 10}; }

    SequenceSlot sequence;

    VQ_EXPOSE(FallingCloud, cloud, fall, audio, ButtonclickSound, Buttonaudio, gExpansionButton, gShrinkButton,
              ArCamera, waterparticle, expansionindex, expansioncheck, HomeButton, ExpansionButton, ShrinkButton)
};

class RainCloud : public FallingCloud {
public:
    List<Shared<AudioClip>> rainNar;  ///< on play, after 12 s, when the rain is full
    Ref<Camera> calderCamera;
    Ref<Node> cloudDummy, RainParticle;

    void Play() override;

private:
    void update() override;
    void homeExtra() override { RainParticle->hide(); }
    void firstStepIn() override { tween::moveLocalY(cloudDummy, 2.6f, 0.5f); }
    void lastStepOut() override { tween::moveLocalY(cloudDummy, 3, 0.5f); }
    Routine coRaincloud();

    VQ_EXPOSE(RainCloud, rainNar, calderCamera, cloudDummy, RainParticle)
};

class SnowCloud : public FallingCloud {
public:
    Ref<Node> ScaleUpcloudobj, expansion;
    Shared<AudioClip> SnowNar;
    bool snowexp = false;

    void Play() override;
    void SnowExpansionButton();

private:
    FloatRange outSize() const override { return {1, 10}; }
    Routine coSnowcloud();

    VQ_EXPOSE(SnowCloud, ScaleUpcloudobj, expansion, SnowNar, snowexp, SnowExpansionButton)
};

}  // namespace vq::app::e152001013
