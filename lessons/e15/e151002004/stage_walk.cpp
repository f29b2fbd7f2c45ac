/*
 * Runs the lesson's two tours, the typhoon (stages 1 and 2) and the earthquake (stages 3 to 5), as
 * a chain: a walk or teleport ends in a callback, the callback starts a routine, and the routine
 * narrates and sets off the next walk. The story's main routine is held in CurrentCoroutine, while
 * replies to a chosen arrow are started beside it with run after stopNarration. All narration
 * shares one voice source and one subtitle, so a new step silences the old one first. The pupil's
 * place in the street is kept in currentPoint and targetPoint, and both tours end by teleporting
 * back to the main stage. Small components for items, water, the frame rate and a mouse-driven
 * camera come first.
 */
#include "lessons/e15/e151002004/stage_walk.h"

#include "common/media/media_download_manager.h"

namespace vq::app::e151002004 {

namespace {
constexpr float quick = 0.2f;   // seconds of the subtitle's fade
constexpr float nearItem = 16;  // units from the player at which an item plays
constexpr int allSounds = 100;  // names no sound: a list of only this stops them all
constexpr int mainScene = 0, streetScene = 1, houseScene = 2, outsideScene = 3;
// The poses resetRoom gives the valves before a tour; atValves later turns them away from here by
// x alone, as y and z are the same in both poses.
const Vec3 closedValve{-1, 89.9f, -89.9f}, closedValve3{-89, -89.9f, 89.9f};

PlayerController& player() { return *PlayerController::Instance(); }

// Answers are numbered from 1 and marks from 0, so answer 3 shows marks[2]. Number 0 must not come
// here; answerQuiz uses it to ask the question and returns before marking.
void setMark(const List<Ref<CanvasGroup>>& marks, int num) { tween::fade(marks[num - 1], 0.8f, quick); }
}  // namespace

// ---- items

void ItemEffectAnimation::AniPlay() {
    // Arms the item: with isOne false, update waits for the player to come near and then plays it
    // once.
    node().show();
    isOne = false;
    ItemAniCtr->play("Idle");
}

void ItemEffectAnimation::AniStop() {
    // isOne also keeps update from playing the hidden item; AniPlay is needed to arm it again.
    isOne = true;
    node().hide();
}

void ItemEffectAnimation::update() {
    if (isOne || !playerTransform) return;
    dis = distance(playerTransform->position(), node().position());
    if (dis >= nearItem) return;
    // Set before playing, so that the following frames return early and neither the animation nor
    // the sound restarts while the player stays near.
    isOne = true;
    ItemAniCtr->play("Ani");
    source->play();
}

void WaterScroll::start() {
    // A renderer already assigned is kept; otherwise the one on this node is used, which update
    // needs from its first frame.
    if (!WaterRenderer) WaterRenderer = node().get<Renderer>();
}

void WaterScroll::update() {
    const Shared<Material> water = WaterRenderer->material();
    // The offset is computed from the total time, not added up frame by frame, and unscaled time
    // keeps the water moving when the game's time is slowed or stopped. At speed 0.1 the texture
    // has slid by 1 after ten seconds.
    const float time = float(Time::unscaledNow());
    water->setTextureOffset({time * scrollSpeed1, 0}, name1);
    water->setTextureOffset({time * scrollSpeed2, 0}, name2);
}

void FPS::onGui() {
    const Vec2 screen = Screen::size();
    const int height = int(screen.y);
    // Sizes follow the screen's height: at 720 the label is 48 high and a Fontsize of 1 gives
    // letters of 24. The lower bound on deltaTime keeps the division finite while it is still
    // zero; 0.02 reads as 20.0 ms and 50 fps.
    Gui::label({0, 0, screen.x, float(height * 2 / 30)},
               formatText("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / std::max(deltaTime, 1e-6f)),
               float(Fontsize * height / 30), TextColor);
}

// Button 0 rotates, 1 pans and 2 zooms. The offset is measured from where the button went down,
// not from the last frame, so the camera keeps moving while the mouse is held away from that
// point, and faster the farther it is.
void MoveCamera::update() {
    const Vec3 mouse(Input::mousePosition().x, Input::mousePosition().y, 0);
    for (const auto& [button, flag] : {std::pair{0, &isRotating}, {1, &isPanning}, {2, &isZooming}}) {
        if (Input::mouseDown(button)) {
            mouseOrigin = mouse;
            *flag = true;
        }
        // Checked every frame, not just on the release, so a flag cannot outlast its button.
        if (!Input::mouseHeld(button)) *flag = false;
    }
    const Ref<Camera> camera = Camera::main();
    if (!camera || !(isRotating || isPanning || isZooming)) return;
    const Vec3 offset = camera->screenToViewport(mouse - mouseOrigin);
    if (isRotating) {
        node().rotateAround(node().position(), node().right(), -offset.y * turnSpeed);
        // Turning sideways about the world's up, and not the camera's own, keeps the horizon level
        // after the tilt above.
        node().rotateAround(node().position(), Vec3::up, offset.x * turnSpeed);
    }
    if (isPanning) node().translate(Vec3(offset.x, offset.y, 0) * panSpeed);
    // forward() is already a direction in the world, hence Space::World; the pan above is given in
    // the camera's own axes.
    if (isZooming) node().translate(node().forward() * (offset.y * zoomSpeed), Space::World);
}

// ---- common operations

void StoryManager::CoroutinStopAndPlay(Routine routine) {
    // Silences the previous step before the next one takes over CurrentCoroutine. A routine may
    // hand over to its successor this way, as stage03 does in its last statement.
    source->stop();
    tween::fade(narCanvasGroup, 0, quick);
    CurrentCoroutine.start(*this, std::move(routine));
}

void StoryManager::stopNarration() {
    // The routine goes first: if the voice stopped while it still ran, AudioPlay's wait would end
    // and the story would go on to its next line.
    CurrentCoroutine.stop();
    source->stop();
    tween::fade(narCanvasGroup, 0, quick);
}

// Plays one clip with its subtitle and finishes when the voice falls silent. Stopping the source
// from elsewhere ends the wait just as the clip's end does, so whoever awaits this then carries
// on.
Routine StoryManager::AudioPlay(Shared<AudioClip> playClip, String playText, bool showText) {
    co_await nextFrame();
    source->setClip(playClip);
    source->play();
    narTextUI->setText(playText);
    if (showText) tween::fade(narCanvasGroup, 1, quick);
    co_await until([voice = source] { return !voice->isPlaying(); });
    tween::fade(narCanvasGroup, 0, quick);
}

// The list is the whole wanted state: what is not in it stops, and what already plays goes on
// without a restart. After {11}, the list {7, 11} starts 7 and leaves 11 running. Empty slots are
// skipped but still count in the numbering.
void StoryManager::EffectSoundPlay(List<int> num) {
    for (int i = 0; i < effectSoundSource.size(); ++i) {
        const Ref<AudioSource> sound = effectSoundSource[i];
        if (!sound) continue;
        if (!num.contains(i))
            sound->stop();
        else if (!sound->isPlaying())
            sound->play();
    }
}

void StoryManager::ArrowPointShow(List<int> num) {
    // As with the effect sounds, the list is the full state, so an empty one hides all the arrows.
    for (int i = 0; i < stage01ArrowPointArray.size(); ++i) stage01ArrowPointArray[i]->setActive(num.contains(i));
}

// Turns indices into the nodes to pass, in the order given; an index may differ from one stage's
// point list to the next, so points and path belong together.
void StoryManager::walk(const List<Ref<Node>>& points, const List<int>& path, Callback<> then) {
    List<Ref<Node>> way;
    for (const int index : path) way.add(points[index]);
    player().CharacterMove(then, way);
}

void StoryManager::teleport(Ref<Node> target, int scene, Callback<> then) {
    player().CharacterTeleport(then, target, scene);
}

// Switches only whether answers can be touched; the quiz's panel is faded separately, and hiding
// the panel alone would leave its answers live.
void StoryManager::setAnswers(const List<Ref<Collider>>& colliders, bool on) {
    for (const Ref<Collider>& collider : colliders) collider->setEnabled(on);
}

void StoryManager::EarthQuakePlay() {
    // Both shakes loop until EarthQuakStop kills them. The second object moves far less: 0.01
    // against 0.25 sideways and 0.0025 against 0.1 in height.
    tween::shake(earthQuakeObject, {0.25f, 0.1f, 0.25f}, 5, 10, 90, true).loops(Tween::forever);
    tween::shake(earthQuakeObject1, {0.01f, 0.0025f, 0.01f}, 5, 10, 90, true).loops(Tween::forever);
}

void StoryManager::EarthQuakStop() {
    tween::kill(earthQuakeObject);
    tween::kill(earthQuakeObject1);
}

// ---- content and main stage

void StoryManager::ContentStart() {
    // Clears whatever an earlier visit left running before going to the main stage, whose routine
    // starts on arrival.
    CurrentCoroutine.stop();
    PathObjectShow(-1);
    EffectSoundPlay({allSounds});
    source->stop();
    narCanvasGroup->setAlpha(0);
    // A flag left over from an interrupted walk would make GoStage01PathMove refuse every forward
    // choice.
    player().isMove = false;
    teleport(mainStagePos, mainScene, {this, &StoryManager::GoMainStageCallBack});
}

void StoryManager::CotnetStop() {
    CurrentCoroutine.stop();
    narCanvasGroup->setAlpha(0);
    EffectSoundPlay({allSounds});
    source->stop();
    PlayerController& walker = player();
    // The walker's tweens are killed before it is put back to the origin; a walk still under way
    // would otherwise carry it off again.
    tween::kill(walker.node());
    walker.isMove = false;
    walker.node().setPosition(Vec3::zero);
    walker.node().setRotation(Quat::identity);
    walker.tfRotate->setRotation(Quat::identity);
}

void StoryManager::GoMainStageCallBack() {
    EffectSoundPlay({allSounds});
    CoroutinStopAndPlay(mainStage());
}

Routine StoryManager::mainStage() {
    tween::fade(AImCanvasGroup, 0, quick);
    tween::fade(MainStageText, 1, quick);
    co_await quietly(0);
    co_await quietly(1);
    tween::fade(MainStageText, 0, quick);
    tween::fade(AImCanvasGroup, 1, quick);
}

// ---- stage 1: the street in a typhoon

void StoryManager::GoStage01Stage() {
    handObject->hide();
    MainStageText->setAlpha(0);
    AImCanvasGroup->setAlpha(1);
    ArrowPointShow({});
    // Clears the wrong and right marks of all three quizzes, one answer number at a time; hasIndex
    // allows for a list shorter than quiz01_X.
    for (int i = 0; i < quiz01_X.size(); ++i)
        for (const auto* marks : {&quiz01_X, &quiz02_X, &quiz03_X})
            if (marks->hasIndex(i)) (*marks)[i]->setAlpha(0);
    // A quiz of the earthquake tour left open by the menu's home neither shows nor answers on this tour.
    stage03_QuizGroup_01->setAlpha(0);
    setAnswers(stage03Quiz01Collider, false);
    // The walk's state is reset on arrival: point 0 is the first row of GetStage01PathArray, and
    // arrows 0 and 4 are its two choices.
    teleport(stage01_StartPos, streetScene, {this, [this] {
                                                 currentPoint = 0;
                                                 ArrowPointShow({0, 4});
                                                 CoroutinStopAndPlay(stage01());
                                                 EarthQuakStop();
                                             }});
}

Routine StoryManager::stage01() {
    EffectSoundPlay({1, 2});
    for (int n = 2; n <= 5; ++n) co_await narrate(n);
}

// Shows the pair of arrows that leads on from currentPoint, or none when value is false. Points 1
// and 11 are the two sides of the same step and share a pair; the last point, 14, is in no row, so
// the arrows stay hidden there.
void StoryManager::Stage01PointActive(bool value) {
    static const std::pair<List<int>, List<int>> arrows[] = {
        {{0}, {0, 4}}, {{1, 11}, {1, 5}}, {{2, 12}, {2, 6}}, {{3, 13}, {3, 7}}};
    if (!value) {
        ArrowPointShow({});
        return;
    }
    for (const auto& [points, shown] : arrows)
        if (points.contains(currentPoint)) return ArrowPointShow(shown);
    ArrowPointShow({});
}

// Gives the way from currentPoint to the target and moves currentPoint there at once, before the
// walk has begun. From 0, target 11 takes the far list, points 1, 13 and 14; from 11, target 2
// then takes the near one, 15, 5 and 6. A start without a row gives an empty path.
List<Ref<Node>> StoryManager::GetStage01PathArray(int target) {
    struct Row {
        int from;
        List<int> near, far;  // to a target below 10, or 10 and more
    };
    static const Row rows[] = {
        {0, {1, 2, 3}, {1, 13, 14}},  {1, {4, 5, 6}, {4, 16, 17}},    {11, {15, 5, 6}, {15, 16, 17}},
        {2, {7, 8, 9}, {7, 19, 20}},  {12, {18, 8, 9}, {18, 19, 20}}, {3, {10, 11, 12}, {10, 22, 23}},
        {13, {21, 11, 12}, {22, 23}},
    };
    List<Ref<Node>> path;
    for (const Row& row : rows) {
        if (row.from != currentPoint) continue;
        for (const int index : target < 10 ? row.near : row.far) path.add(stage01_pos_array[index]);
    }
    currentPoint = target;
    return path;
}

void StoryManager::GoStage01PathMove(int num) {
    // Negative numbers are wrong choices: the pupil stays put and hears why, for example -12 leads
    // to narration 9.
    if (num < 0) {
        stopNarration();
        run(Stage01PointNarrationPlay(num));
        return;
    }
    // A choice during a walk is refused before it changes where the player stands.
    if (player().isMove) return;
    targetPoint = num;
    ArrowPointShow({});
    if (num == 14) {
        source->stop();
        run(narrate(46));
        walk(stage01_pos_array, {22, 24}, {this, [this] { CoroutinStopAndPlay(stage01End()); }});
        return;
    }
    player().CharacterMove({this, &StoryManager::GoStage01PathCallBack}, GetStage01PathArray(num));
}

Routine StoryManager::stage01End() {
    co_await narrate(12);
    co_await seconds(2);
    // targetPoint was stored when the arrow was chosen, so this resumes the interrupted way to 14;
    // arriving there leads to stage 2.
    player().CharacterMove({this, &StoryManager::GoStage01PathCallBack}, GetStage01PathArray(targetPoint));
}

// currentPoint already names the point just reached, as GetStage01PathArray set it on departure.
void StoryManager::GoStage01PathCallBack() {
    Stage01PointActive(true);
    stopNarration();
    run(Stage01PointNarrationPlay(currentPoint));
}

// Looks up the reply for a point or a wrong choice. A number not in the table plays no answer
// sound and changes no effects, and goes on with narration 0.
Routine StoryManager::Stage01PointNarrationPlay(int num) {
    struct Point {
        int num, narration;
        bool right;
        List<int> sounds;  // empty: left as they are
    };
    static const Point points[] = {
        {2, 8, true, {1, 4}}, {11, 7, true, {1, 3}}, {13, 11, true, {1}}, {14, 13, true, {}},
        {-1, 6, false, {}},   {-3, 10, false, {}},   {-4, 12, false, {}}, {-12, 9, false, {}},
    };
    int narration = 0;
    for (const Point& point : points) {
        if (point.num != num) continue;
        narration = point.narration;
        (point.right ? answer : Wronganswer)->play();
        if (!point.sounds.empty()) EffectSoundPlay(point.sounds);
    }
    co_await seconds(1);
    co_await run(narrate(narration));
    if (narration == 13) GoStage02Stage();
}

// ---- the quizzes

namespace {
/// A quiz: its panel, answers and marks, the question's narration, the right answer with its narration, and the
/// narration of each wrong answer by its number.
struct QuizPlan {
    // Pointers to members let one constant table serve the manager's fields; answerQuiz applies
    // them to itself with this->*.
    Ref<CanvasGroup> StoryManager::* panel;
    List<Ref<Collider>> StoryManager::* answers;
    List<Ref<CanvasGroup>> StoryManager::* marks;
    int question, right, praise;
    int wrong[4];
};
const QuizPlan quizzes[] = {
    {&StoryManager::stage02_QuizGroup_01,
     &StoryManager::stage02Quiz01Collider,
     &StoryManager::quiz01_X,
     17,
     3,
     20,
     {0, 18, 19, 0}},
    {&StoryManager::stage02_QuizGroup_02,
     &StoryManager::stage02Quiz02Collider,
     &StoryManager::quiz02_X,
     21,
     2,
     23,
     {0, 22, 0, 24}},
    {&StoryManager::stage03_QuizGroup_01,
     &StoryManager::stage03Quiz01Collider,
     &StoryManager::quiz03_X,
     29,
     2,
     31,
     {0, 30, 0, 32}},
};
}  // namespace

// Number 0, which asks the question, is never right, as the answers are 3, 2 and 2; callers can
// therefore test it after asking as well as after answering.
bool StoryManager::isRight(int quiz, int num) { return num == quizzes[quiz].right; }

Routine StoryManager::answerQuiz(int quiz, int num) {
    const QuizPlan& plan = quizzes[quiz];
    if (num == 0) {
        tween::fade(this->*plan.panel, 1, 1);
        co_await narrate(plan.question);
        setAnswers(this->*plan.answers, true);
        co_return;
    }
    const bool right = isRight(quiz, num);
    // Closed before the praise begins, so a further touch cannot answer again and cut it off.
    // After a wrong answer they stay open for another try.
    if (right) setAnswers(this->*plan.answers, false);
    (right ? answer : Wronganswer)->play();
    setMark(this->*plan.marks, num);
    co_await seconds(1);
    co_await narrate(right ? plan.praise : plan.wrong[num]);
}

// ---- stage 2: the open window

void StoryManager::resetRoom(float windowYaw) {
    // Turns of zero length put everything in its starting pose at once. The window's yaw is -157
    // for open, as stage 2 begins, and -90 for shut.
    tween::rotateLocal(window, {0, windowYaw, 0}, 0);
    tween::rotateLocal(door, Vec3::zero, 0);
    tween::rotateLocal(valve1, closedValve, 0);
    tween::rotateLocal(valve2, closedValve, 0);
    tween::rotateLocal(valve3, closedValve3, 0);
}

void StoryManager::GoStage02Stage() {
    // Hides both quizzes here and closes their answers on arrival; Stage02_Quiz01 and
    // Stage02_Quiz02 open each in its turn.
    stage02_QuizGroup_01->setAlpha(0);
    stage02_QuizGroup_02->setAlpha(0);
    windParticle->show();
    curtain->get<TweenAnimation>()->play();
    resetRoom(-157);
    EffectSoundPlay({allSounds});
    teleport(stage02_StartPos, houseScene, {this, [this] {
                                                setAnswers(stage02Quiz01Collider, false);
                                                setAnswers(stage02Quiz02Collider, false);
                                                CoroutinStopAndPlay(stage02());
                                            }});
}

Routine StoryManager::stage02() {
    EffectSoundPlay({5});
    // Items are put away for this tour, so walking past them sets nothing off; stage03 arms them
    // again.
    for (const Ref<ItemEffectAnimation>& item : itemAnimation) item->AniStop();
    co_await narrate(16);
    Stage02PathMove01();
}

// The pattern for the walks indoors: the path's object shows during the walk, and the arrival
// hides it with -1 and starts the next routine.
void StoryManager::Stage02PathMove01() {
    PathObjectShow(0);
    walk(stage02_pos_array, {1, 2}, {this, [this] {
                                         PathObjectShow(-1);
                                         CoroutinStopAndPlay(Stage02_Quiz01(0));
                                     }});
}

// Called with 0 on arrival, and again with the number of each answer. Only the first call shuts
// the window, waits out its two-second turn and silences the wind.
Routine StoryManager::Stage02_Quiz01(int num) {
    if (num == 0) {
        tween::rotateLocal(window, {0, -90, 0}, 2);
        curtain->get<TweenAnimation>()->rewind();  // no wind once the window is shut
        co_await seconds(2);
        EffectSoundPlay({allSounds});
    }
    co_await answerQuiz(0, num);
    // answerQuiz returning ends only its own routine, so the question and a wrong answer have to
    // be stopped here from leading on to the next walk.
    if (!isRight(0, num)) co_return;
    tween::fade(stage02_QuizGroup_01, 0, 1);
    Stage02PathMove02();
}

void StoryManager::Stage02PathMove02() {
    PathObjectShow(1);
    walk(stage02_pos_array, {3, 4, 5, 6}, {this, [this] {
                                               PathObjectShow(-1);
                                               CoroutinStopAndPlay(Stage02_Quiz02(0));
                                           }});
}

Routine StoryManager::Stage02_Quiz02(int num) {
    co_await answerQuiz(1, num);
    if (isRight(1, num)) co_await stage02End();
}

Routine StoryManager::stage02End() {
    tween::fade(stage02_QuizGroup_02, 0, 1);
    EffectSoundPlay({6});
    videoPlayer->setUrl(MediaDownloadManager::Instance()->GetMediaPath("e151002004_video_02.mp4"));
    co_await nextFrame();
    videoPlayer->play();
    // Gives the video time to start; a check made before it plays would take it for finished and
    // talk over it.
    co_await seconds(2);
    co_await until([video = videoPlayer] { return !video->isPlaying(); });
    co_await narrate(25);
    co_await seconds(1);
    walk(stage02_pos_array, {5}, {this, [this] { CoroutinStopAndPlay(returnHome()); }});
}

Routine StoryManager::returnHome() {
    co_await seconds(1);
    teleport(mainStagePos, mainScene, {this, &StoryManager::GoMainStageCallBack});
}

// ---- stage 3: the earthquake and the gas

void StoryManager::GoStage03() {
    MainStageText->setAlpha(0);
    AImCanvasGroup->setAlpha(1);
    for (int i = 0; i < quiz01_X.size(); ++i)
        for (const auto* marks : {&quiz01_X, &quiz02_X, &quiz03_X})
            if (marks->hasIndex(i)) (*marks)[i]->setAlpha(0);
    // Nor do the typhoon tour's quizzes on this one, in the same house: one answered would walk the pupil on that tour.
    stage02_QuizGroup_01->setAlpha(0);
    stage02_QuizGroup_02->setAlpha(0);
    setAnswers(stage02Quiz01Collider, false);
    setAnswers(stage02Quiz02Collider, false);
    // The lines below do not wait for the arrival: they put the room back to how this tour needs
    // it, whatever the typhoon tour left behind.
    teleport(stage03_StartPos, houseScene, {this, [this] { CoroutinStopAndPlay(stage03()); }});
    hide(stage04ArrowPointArray, stage05ArrowPointArray);
    windParticle->hide();
    curtain->get<TweenAnimation>()->rewind();
    // The window starts shut here, the pose in which stage 2's first quiz leaves it.
    resetRoom(-90);
    // The gas escapes from the start of this tour until atValves plays "stop" and hides it.
    gasAnimator->play("stan");
    show(gasParticleObject);
    videoPlayer->stop();
}

Routine StoryManager::stage03() {
    // Sound 11 is to last through the tour, so each later list up to stage 4 names it again;
    // leaving it out would stop it.
    EffectSoundPlay({11});
    EarthQuakePlay();
    for (const Ref<ItemEffectAnimation>& item : itemAnimation) item->AniPlay();
    for (int n = 26; n <= 28; ++n) co_await narrate(n);
    CoroutinStopAndPlay(Stage03_Quiz01(0));
}

Routine StoryManager::Stage03_Quiz01(int num) {
    co_await answerQuiz(2, num);
    if (!isRight(2, num)) co_return;
    tween::fade(stage03_QuizGroup_01, 0, 1);
    co_await seconds(1);
    GoStage03_03();
}

// The order of the walks is not that of their names: 03_03 to the hand sign, 03_01 to the door,
// 03_02 to the valves and 03_04 to the exit.
void StoryManager::GoStage03_03() {
    PathObjectShow(4);
    walk(stage03_pos_array, {11, 12, 13}, {this, [this] {
                                               handObject->show();
                                               PathObjectShow(-1);
                                               CoroutinStopAndPlay(atHand());
                                           }});
}

Routine StoryManager::atHand() {
    co_await nextFrame();
    co_await narrate(35);
    co_await seconds(5);
    handObject->hide();
    GoStage03_01();
}

void StoryManager::GoStage03_01() {
    PathObjectShow(2);
    walk(stage03_pos_array, {14, 15, 16}, {this, [this] {
                                               PathObjectShow(-1);
                                               CoroutinStopAndPlay(atDoor());
                                           }});
}

Routine StoryManager::atDoor() {
    co_await nextFrame();
    EffectSoundPlay({7, 11});
    tween::rotateLocal(door, {0, 0, 70}, 1.5f);
    co_await narrate(33);
    co_await seconds(2);
    GoStage03_02();
}

void StoryManager::GoStage03_02() {
    PathObjectShow(3);
    walk(stage03_pos_array, {17, 18, 19, 20, 21}, {this, [this] {
                                                       PathObjectShow(-1);
                                                       CoroutinStopAndPlay(atValves());
                                                   }});
}

Routine StoryManager::atValves() {
    co_await seconds(2);
    EffectSoundPlay({10, 11});
    // From resetRoom's pose x goes from -1 to -89.9, almost a quarter turn. The third valve turns
    // the other way below, from -89 to -1, two seconds later with its own sound.
    tween::rotateLocal(valve1, {-89.9f, 89.9f, -89.9f}, 1.5f, Turn::Beyond360);
    tween::rotateLocal(valve2, {-89.9f, 89.9f, -89.9f}, 1.5f, Turn::Beyond360);
    gasAnimator->play("stop");
    hide(gasParticleObject);
    co_await seconds(2);
    EffectSoundPlay({9, 11});
    tween::rotateLocal(valve3, {-1, -89.9f, 89.9f}, 1.5f, Turn::Beyond360);
    co_await narrate(34);
    co_await seconds(2);
    GoStage03_04();
}

void StoryManager::GoStage03_04() {
    PathObjectShow(5);
    walk(stage03_pos_array, {7, 8, 9, 10}, {this, [this] {
                                                PathObjectShow(-1);
                                                CoroutinStopAndPlay(leaveStage03());
                                            }});
}

// The next teleport starts a frame after the walk's callback, not inside it; toStage05 does the
// same.
Routine StoryManager::leaveStage03() {
    co_await nextFrame();
    GoStage04();
}

// ---- stage 4: the stairs; stage 5: the way out

void StoryManager::GoStage04() {
    teleport(stage04_StartPos, houseScene, {this, [this] {
                                                EffectSoundPlay({11, 13});
                                                CoroutinStopAndPlay(stage04());
                                            }});
}

Routine StoryManager::stage04() {
    co_await narrate(37);
    // The arrows come after the narration, so the pupil cannot choose before hearing the question.
    show(stage04ArrowPointArray);
}

void StoryManager::GoStage04PathMove(int num) {
    stopNarration();
    run(arrowChoice(4, num));
}

Routine StoryManager::arrowChoice(int stage, int num) {
    const bool stairs = stage == 4;
    const int right = stairs ? 1 : 2;
    int narration = 0;
    if (num == right) {
        narration = stairs ? 38 : 43;
        answer->play();
        // Hidden before the reply is spoken, so no second arrow can be chosen during it; after a
        // wrong choice they stay for another try.
        hide(stairs ? stage04ArrowPointArray : stage05ArrowPointArray);
    } else if (stairs ? num == -1 : num == 1 || num == 3) {
        narration = stairs ? 39 : num == 1 ? 42 : 44;
        Wronganswer->play();
    }
    co_await seconds(1);
    co_await run(narrate(narration));
    if (num != right) co_return;
    if (stairs)
        walk(stage04_pos_array, {0, 1, 2}, {this, [this] { CoroutinStopAndPlay(toStage05()); }});
    else
        walk(stage05_pos_array, {0}, {this, [this] { CoroutinStopAndPlay(stage05Return()); }});
}

Routine StoryManager::toStage05() {
    co_await nextFrame();
    GoStage05();
}

void StoryManager::GoStage05() {
    teleport(stage05_StartPos, outsideScene, {this, [this] { CoroutinStopAndPlay(stage05()); }});
}

Routine StoryManager::stage05() {
    co_await narrate(40);
    co_await narrate(41);
    show(stage05ArrowPointArray);
}

// Stops the voice and the running routine first, so the reply does not overlap what was being
// said.
void StoryManager::GoStage05PathMove(int num) {
    stopNarration();
    run(arrowChoice(5, num));
}

Routine StoryManager::stage05Return() {
    // The closing line is heard out before the return; the main stage's callback then silences the
    // effects, sound 11 among them.
    co_await run(narrate(45));
    co_await seconds(2);
    teleport(mainStagePos, mainScene, {this, &StoryManager::GoMainStageCallBack});
}

}  // namespace vq::app::e151002004
