#pragma once

#include "engine/engine.h"

namespace vq::app::e162001020 {

/// What an element of the board is.
enum class CirculetType { WIRE, BATTERY, BULB, SWITCH, MOTOR, CLAMP, HUB };
/// What one computation of the circuit found for an element.
enum class LiveStatus { UNKNOWN, CONNECTED, DISCONNECTED, BRANCH, POWERED };
/// How far one computation of the circuit has got with an element.
enum class CheckingStatus { MAKING, CHECKING, CHECKED, FINISHING, FINISHED };

class CSocket;
class CBattery;
class CClamp;
class Highlighter;

/// An element of the board. Elements join by parenting: a wire end or a stacked battery becomes the second child of
/// the socket it sits in, so every query reads the circuit back from the hierarchy.
class ICirculetPart : public Component {
public:
    float _r = 0;  ///< resistance of the element's line, up to here while a walk passes, the total after it
    float _v = 0;  ///< voltage carried along the line to this element
    float _i = 0;  ///< current; only zeroed
    List<Ref<CSocket>> _sockets;
    static inline int cnt = 0;  ///< the next id
    Ref<Highlighter> hl;
    CirculetType C_Type = CirculetType::WIRE;
    CheckingStatus status = CheckingStatus::MAKING;
    LiveStatus _liveStatus = LiveStatus::UNKNOWN;
    Ref<CSocket> hitTg;  ///< the socket it touches and may be attached to
    Ref<ICirculetPart> _startNode, _endNode;
    Ref<CSocket> _startSocket, _endSocket;
    bool selected = false;
    String cid;
    bool pulling = false;  ///< a wire end that is being dragged

    virtual float resist() const { return 0; }
    virtual float volt() const { return 0; }
    virtual Ref<CBattery> topBattery() { return {}; }
    virtual LiveStatus liveStatus() const { return _liveStatus; }
    virtual void setLiveStatus(LiveStatus value) { _liveStatus = value; }
    /// Whether the selection changed.
    virtual bool Select(bool arg) = 0;
    /// The drop test when a drag ends: whether it attached itself.
    virtual bool checkHit() = 0;
    /// The look of one frame while selected.
    virtual void redraw() = 0;
    virtual void updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0);
    virtual int connectedCount();
    virtual int connectedLiveCount();
    virtual Ref<ICirculetPart> checkPowerPlus() { return {}; }
    virtual Ref<ICirculetPart> checkPowerMinus() { return {}; }
    /// Takes the element off the board and frees what sits in its sockets.
    virtual void Suicide();

    static String GetNewID();
    String belongTo() const;
    bool isNode() const;
    bool isLive() { return connectedCount() > 1; }
    bool isLiveNode() { return connectedCount() > 2; }
    List<Ref<CSocket>> GetConnectSockets();
    List<Ref<CSocket>> GetConnectLiveSockets();
    List<Ref<CSocket>> GetAllConnectLiveSockets();
    /// This element's sockets whose line leads to `tg`; one may be listed twice.
    List<Ref<CSocket>> isConnected(Ref<ICirculetPart> tg);
    List<Ref<CSocket>> isConnected(Ref<CSocket> tg);

protected:
    void wake() override { cid = GetNewID(); }
    /// The plain form of `updateInfo`.
    void storeInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0);

    VQ_EXPOSE(ICirculetPart, _sockets, hl, C_Type)
};

/// A connection point of an element. Its first child is the direction marker; what sits in it is its second child.
class CSocket : public Component, public TriggerHandler {
public:
    Ref<ICirculetPart> connectedNode;  ///< the node at the far end of the line through here
    float resistance = 0;
    float voltage = 0;
    float Intensity = 0;
    Ref<CSocket> _startSocket, _endSocket;
    Ref<ICirculetPart> tg;  ///< the element touching this socket and allowed to attach
    List<Ref<Collider>> TriggerList;

    Ref<ICirculetPart> parent() const;
    /// The wire end or battery that sits here.
    Ref<ICirculetPart> connect() const;
    Quat dir() const;
    List<Ref<CSocket>> GetOtherSockets() const;
    List<Ref<CSocket>> GetConnectOtherSockets() const;
    List<Ref<CSocket>> GetConnectOtherLiveSockets() const;
    int direction() const;
    void checkDirection(int plus);
    List<Ref<ICirculetPart>> pack() const;
    float resistOfPack() const;
    float voltageOfPack() const;
    int inout() const;
    void updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float i0);

    // The line walk.
    Ref<ICirculetPart> liveCheckStep1(int plus, Ref<CSocket> s_skt, Ref<CSocket> e_skt);
    Ref<ICirculetPart> liveCheckStep2(Ref<CSocket> e_skt);
    void updateVoltage(float v, Ref<ICirculetPart> end);

    /// The name with the particle that fits its last syllable: `firstValue` after a final consonant.
    static String getComleteWordByJongsung(const String& name, const String& firstValue, const String& secondValue);

    Ref<Collider> collider() const { return node().get<Collider>(); }

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    VQ_EXPOSE(CSocket)
};

/// The selection flicker: the highlight colour flashes every 20 frames and fades back.
class Highlighter : public Component {
public:
    Color highlightColor{19.0f, 255.0f, 0.0f, 1.0f};  ///< saturates as it stands
    Color original;
    int timer = 0;
    bool onoff = false;
    int FLICKINGTERM = 20;
    Ref<Renderer> rend;
    bool selected = false;

    bool Select(bool arg);
    void redraw();

private:
    void start() override;
    void resetLook();
    void setColor(Color color);
    Color color() const;

    VQ_EXPOSE(Highlighter, rend)
};

/// A scrolling band along a wire: still while no current flows, faster with more voltage.
class WireRenderer : public Component {
public:
    static constexpr int BAND_COUNT = 3;
    static constexpr float MAX_VOLTAGE = 12;
    float scrollSpeed = 0;
    float voltage = 0;  ///< the speed to reach
    Ref<Renderer> rend;
    bool stopped = false;
    float offset = 0;

    /// Stops the band in its short (true) or idle (false) look.
    void Short(bool arg);

private:
    void start() override;
    void update() override;
    void look(Vec2 scale, Vec2 shift);

    VQ_EXPOSE(WireRenderer, Short)
};

/// Scrolls its renderer's picture at a constant speed.
class AniTexture : public Component {
public:
    float scrollSpeed = 1.0f;
    Ref<Renderer> rend;

private:
    void start() override { rend = node().get<Renderer>(); }
    void update() override;

    VQ_EXPOSE(AniTexture, scrollSpeed)
};

/// The wire's body between its two ends: cylinders one unit long, laid along an arc from one end to the other. They
/// share the first one's material, so the band's look runs along all of them.
class WireRope : public Component {
public:
    Ref<Node> from, to;
    List<Ref<Node>> segments;
    float rise = 0.25f;  ///< the arc's height as a share of the distance between the ends

private:
    void start() override;
    void lateUpdate() override;

    VQ_EXPOSE(WireRope, from, to, segments, rise)
};

class CWire;

/// A wire end: dragged onto a socket it glides in and snaps; dropped on a free end of another wire it makes a hub.
class CClamp : public ICirculetPart, public TriggerHandler {
public:
    Ref<RigidBody> rb;
    float voltage = 0;
    Ref<CWire> par;
    int movingCounter = 20;
    Ref<CClamp> hitClamp;
    bool autoMoving = false;
    Vec3 toGoPosition;
    Vec3 lastPosition;
    Quat toGoRotation;
    float rotateSpeed = 8.0f;
    Ref<Node> probe;
    Ref<Node> hub;  ///< the hub's template
    Ref<class MarkerStory01> ms;

    Ref<CClamp> partner() const;
    Ref<CSocket> connect() const;
    int direction() const { return node().name() == "clamp2" ? -1 : 1; }
    void checkDirection(int plus);
    void updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) override;
    bool Select(bool arg) override;
    bool checkHit() override;
    /// Snaps into `arg` whatever it touches.
    bool checkHit(Ref<CSocket> arg);
    void redraw() override;
    int connectedCount() override;
    void Suicide() override;
    void moving(bool pullThis);
    void laterMovingTrue() { moving(true); }
    bool isFree() const { return !connect(); }

    Ref<ICirculetPart> liveCheckStep1(int plus, Ref<CSocket> s_skt, Ref<CSocket> e_skt);
    Ref<ICirculetPart> liveCheckStep2(Ref<CSocket> e_skt);

private:
    void start() override;
    void lateUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void snapInto(Ref<CSocket> socket);
    void closeWire(LiveStatus ls, Ref<ICirculetPart> endNode, Ref<CSocket> endSocket);
    void setLine(LiveStatus ls, CheckingStatus cs);
    void infoAll(Ref<ICirculetPart> endNode, float v, float r);

    VQ_EXPOSE(CClamp, rb, par, hub, ms)
};

class CWire : public ICirculetPart {
public:
    Ref<WireRenderer> wrope;
    Ref<WireRope> rope;
    Ref<CClamp> clamp1, clamp2;
    float voltage = 0;
    int direction = 1;
    Vec3 lastClamp1Position, lastClamp2Position;
    Quat lastClamp1Rotation, lastClamp2Rotation;
    bool moving = true;

    void setLiveStatus(LiveStatus value) override;
    void updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) override;
    int connectedCount() override;
    /// A wire is taken by its ends: both forms only log.
    bool Select(bool arg) override;
    bool Select(bool arg, Ref<Node> cl);
    bool checkHit() override { return false; }
    void redraw() override {}
    void checkVoltage();
    /// The wire's own start: moving, a wire, and its ends' poses recorded.
    void awake();
    void ropePhysicsSwitch(bool onoff);
    void stopRope() {}
    void Suicide() override;

private:
    void wake() override;
    void start() override;
    void lateUpdate() override;
    void record();

    VQ_EXPOSE(CWire, wrope, rope, clamp1, clamp2)
};

/// A bulb in three brightness levels.
class CBulb : public ICirculetPart {
public:
    Ref<Node> BG;  ///< shown while selected
    Ref<Light> _pl;
    Ref<Renderer> _filament, _filamentBar;
    Ref<Renderer> _glass0, _glass1, _glass2, _glass3;
    Ref<Node> bar1, bar2, bar3, bar4;

    float resist() const override { return 25; }
    float volt() const override { return 0; }
    void setLiveStatus(LiveStatus value) override;
    void updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) override;
    bool Select(bool arg) override;
    void redraw() override;
    bool checkHit() override { return false; }
    /// The level shown, 0 (dark) to 3.
    int level() const;

private:
    void start() override { applyLevel(0); }
    void update() override;
    void applyLevel(int level);

    VQ_EXPOSE(CBulb, BG, _pl, _filament, _filamentBar, _glass0, _glass1, _glass2, _glass3, bar1, bar2, bar3, bar4)
};

/// A motor whose propeller turns with the voltage, in the direction of the current.
class CMotor : public ICirculetPart {
public:
    Ref<Node> propeller;
    float spinSpeed = 0;
    float voltage = 0;
    Ref<Node> bar1, bar2, bar3, bar4;
    int direction = 1;
    float degree = 0;

    float resist() const override { return 15; }
    void updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) override;
    bool Select(bool arg) override;
    void redraw() override;
    bool checkHit() override { return false; }
    int livePower() const { return liveStatus() == LiveStatus::POWERED ? 1 : 0; }

private:
    void start() override { started_ = true; }
    void update() override;

    bool started_ = false;

    VQ_EXPOSE(CMotor, propeller, bar1, bar2, bar3, bar4)
};

/// A switch: the first touch selects it, each further one flips it.
class CSwitch : public ICirculetPart {
public:
    Ref<Node> handle;
    bool _onoff = false;  ///< closed when true

    bool onOff() const { return _onoff; }
    void setOnOff(bool on) { _onoff = on; }
    bool isOn() const;
    bool Select(bool arg) override;
    void updateInfo(Ref<ICirculetPart> startNode, Ref<ICirculetPart> endNode, float v0, float r0) override;
    void redraw() override;
    bool checkHit() override { return false; }

private:
    void start() override;
    void lateUpdate() override;

    VQ_EXPOSE(CSwitch, handle, _onoff)
};

/// A 1.5 V cell. Cells stack end to end (series) or side by side (parallel) by becoming children of each other's
/// sockets, so a stack is a subtree whose root is the top battery.
class CBattery : public ICirculetPart {
public:
    static inline float _intensity = 4.5f;
    bool isParallel = false;
    Vec3 toGoPosition;
    Quat toGoRotation;
    Ref<Node> probe;
    bool autoMoving = false;
    float rotateSpeed = 8.0f;
    Ref<Node> panelSerial, panelParallel, panelError;

    float resist() const override { return 0.2f; }
    float volt() const override { return 1.5f; }
    Ref<CBattery> topBattery() override;
    bool Select(bool arg) override;
    bool checkHit() override;
    void redraw() override;
    int connectedCount() override;
    Ref<ICirculetPart> checkPowerPlus() override;
    Ref<ICirculetPart> checkPowerMinus() override;

    Ref<CBattery> parentBattery() const;
    bool isTop() { return topBattery() == Ref<CBattery>(this); }
    Ref<CBattery> batteryAt(int index) const;
    Ref<CBattery> childBatteryPlus() const { return batteryAt(0); }
    Ref<CBattery> childBatteryMinus() const { return batteryAt(2); }
    Ref<CBattery> childBattery2() const;
    Ref<CBattery> childBattery1() const { return batteryAt(4); }
    Ref<CBattery> parentPlusBattery() const;
    Ref<CBattery> parentMinusBattery() const;
    Ref<CBattery> parentBattery1() const;
    Ref<CBattery> parentBattery2() const;
    bool isSerial() const { return batteryAt(0) || batteryAt(2); }
    List<Ref<CSocket>> wireConnectedSockets() const;
    List<Ref<CSocket>> allWireConnectedSockets() const;

    float getVoltOfSocket(Ref<CSocket> c);
    float getVoltOfSocket(Ref<CSocket> s_c, Ref<CSocket> e_c);
    float getVolt();
    float getVoltBySockets(Ref<CSocket> sc, Ref<CSocket> ec);

    void checkConnect();
    bool disconnected(Ref<ICirculetPart> sta, Ref<ICirculetPart> end);

private:
    void start() override;
    void lateUpdate() override;
    /// The measuring point, made on the first frame or at the first use before it.
    void makeProbe();
    /// The battery's place along its stack, in the top battery's frame.
    float stackPosition();
    bool socketHolds(int index) const;
    void enableSocket(int index, bool on);
    void walkPass(const char* first, const char* second, bool walks, int plus);

    VQ_EXPOSE(CBattery, panelSerial, panelParallel, panelError)
};

/// A junction of four wire ends. It goes as soon as fewer than two of its sockets are used.
class CHub : public ICirculetPart {
public:
    int ConnectionCount = 0;  ///< bit mask of the used sockets
    int hilow = 0;            ///< sign of the walks here; once +1 it stays

    bool Select(bool arg) override;
    bool checkHit() override { return false; }
    void redraw() override;
    void checkConnect(int plus);
    Ref<ICirculetPart> checkPowerPlus() override;
    Ref<ICirculetPart> checkPowerMinus() override;
    bool disconnected(Ref<ICirculetPart> sta, Ref<ICirculetPart> end);

private:
    void update() override;

    VQ_EXPOSE(CHub)
};

/// Sound `no` (1 to 8) of the lesson controller.
void playLessonSound(int no);

/// Open switches between two nodes: the last switch found on that line decides.
bool openSwitchBetween(Ref<ICirculetPart> sta, Ref<ICirculetPart> end);

}  // namespace vq::app::e162001020
