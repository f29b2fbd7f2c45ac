#pragma once

// The voyage home: the ship comes in, the pupil looks up the distance between Mars and Earth, charges the fuel by gaze
// and sets off, and the screen goes black before the ride on Earth.
#include "lessons/m23/m232001089/lesson.h"

namespace vq::app::m232001089 {

/// The ship and its voyage steps; the scene's buttons call `StatePlus`, `SwitchState`, `ReplayGame` and `GameEnd`.
class shipanim : public Component {
public:
    int state = 0;
    Vec3 P1;
    float meter = 0;
    bool first = true;
    List<Shared<AudioClip>> Audios;
    Ref<Node> SolarLine, EndButton, DistMessage, ReturnButton, ReplayButton, GameEndButton;
    Ref<Node> EndScreen;
    List<Ref<Node>> FuelButtons, DistButtons, EarthButtons;
    Ref<Node> EarthImage;
    List<Ref<Node>> Checks;
    Ref<Node> Sun, Mars, Earth, SolarSystem, Hull, ExitButton;
    Ref<MeshRenderer> Cockpit;
    Ref<Node> FuelText;
    List<Shared<Texture>> Energybars;
    float fuelmeter = 0;
    Ref<Node> FuelBox, FuelBar;
    Ref<Node> SO;

    void StatePlus();
    void SwitchState(int num);
    void PlayAudio(int num);
    void SOPlayAudio(int num);
    void GameEnd();
    void ReplayGame();

protected:
    void start() override;
    void update() override;

private:
    bool screenIsBlack() const;
    Shared<TimerStream> departure;
    bool loadsNext = false;

    VQ_EXPOSE(shipanim, state, P1, meter, Audios, SolarLine, EndButton, DistMessage, ReturnButton, ReplayButton,
              GameEndButton, EndScreen, FuelButtons, DistButtons, EarthButtons, EarthImage, Checks, Sun, Mars, Earth,
              SolarSystem, Hull, ExitButton, Cockpit, FuelText, Energybars, fuelmeter, FuelBox, FuelBar, SO, StatePlus,
              SwitchState, GameEnd, ReplayGame)
};

/// The distance label between the two planets, in ten thousands of kilometres.
class textmarsearth : public Component {
public:
    Ref<Node> MarsPoint, EarthPoint;

    /// The label for a distance in scene units: 0.95 units are 5460 × 10 000 km.
    static String label(float distance);

protected:
    void update() override;

    VQ_EXPOSE(textmarsearth, MarsPoint, EarthPoint)
};

/// Turns its object about its upright, the angle growing by 2.5° a second. The angles it starts from each frame are the
/// components of the current rotation, so the turn drifts as the original spin did.
class autorotate : public Component {
public:
    float timemeter = 0;

protected:
    void start() override { timemeter = 0; }
    void update() override;

    VQ_EXPOSE(autorotate, timemeter)
};

/// Fades its line in on the first frame.
class endtext : public Component {
public:
    Ref<Node> txt;

protected:
    void start() override { fadeIn(txt); }

    VQ_EXPOSE(endtext, txt)
};

/// Asks for a full-screen picture of 1920 x 1080 on the first frame. The catalogue takes its own window back when the
/// lesson ends.
class camscript : public Component {
protected:
    void start() override { Screen::setResolution(1920, 1080, true); }

    VQ_EXPOSE(camscript)
};

/// Puts its object at the closing view's place on the first frame.
class tooriginalposition : public Component {
protected:
    void start() override {
        node().setLocalPosition(Vec3(0, 5.1f, -3.82f));
        node().setLocalEuler(Vec3(63.5f, 0, 0));
    }

    VQ_EXPOSE(tooriginalposition)
};

}  // namespace vq::app::m232001089
