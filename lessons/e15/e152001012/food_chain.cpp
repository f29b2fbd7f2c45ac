#include "lessons/e15/e152001012/food_chain.h"

namespace vq::app::e152001012 {

namespace {
constexpr float quick = 0.2f;  // seconds of a panel's fade

PlayerController& player() { return *PlayerController::Instance(); }

bool allActive(const List<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes)
        if (!node->active()) return false;
    return true;
}

/// What one animal eats: food number, its slot on the chain and its narration.
struct Meal {
    int food, slot, narration;
};
struct Diet {
    List<Meal> meals;
    List<int> chain;  ///< the slots that complete it
};

const Diet& dietOf(int character) {
    static const List<Diet> diets = {
        {{{0, 1, 8}, {1, 8, 33}, {2, 7, 32}, {3, 0, 7}}, {0, 1, 7, 8}},
        {{{1, 3, 10}, {2, 2, 9}}, {2, 3}},
        {{{4, 5, 14}, {5, 6, 15}, {7, 4, 13}}, {4, 5, 6}},
    };
    return diets[character];
}

constexpr float pointYaw[] = {-14, 25, 128, 160, 235};  // degrees of `rect` at each point
}  // namespace

// ---- the story

void MarkerStory01::Play() {
    intro.stop();
    ContentReset();
    intro.start(*this, ContentPlay());
}

void MarkerStory01::Stop() {
    intro.stop();
    stopAllRoutines();
    source->stop();
    ContentReset();
}

Routine MarkerStory01::ContentPlay() {
    SelectCanvas->show();
    hide(MovePointObject);
    co_await nextFrame();
    tween::fade(narCanvasGroup, 1, quick);
    co_await AudioPlay(clip[0]);
    co_await seconds(2);
    co_await AudioPlay(clip[1]);
    tween::fade(narCanvasGroup, 0, quick);
}

void MarkerStory01::OnClickSelectCharacter(int num) {
    intro.stop();
    stopAllRoutines();
    source->stop();
    narCanvasGroup->setAlpha(0);
    SelectCanvas->hide();
    characterNum = num;
    player().CharacterTeleport({this, &MarkerStory01::CharacterSelectComplete}, cameraTransform);
}

void MarkerStory01::CharacterSelectComplete() {
    if (characterNum >= 0 && characterNum <= 2) run(AudioPlay(clip[2 + characterNum]));
    foodEatCanvas[characterNum]->show();
    show(MovePointObject);
    showOnly(CharacterObject, characterNum);
}

void MarkerStory01::OnClickPoint(int num) {
    // While the pupil is carried to a point, the mover takes no other: nor does the story, which would otherwise stand
    // at the one touched, with the button of the point reached shown round the pupil's head.
    if (player().isMove) return;
    pointNum = num;
    player().CharacterTeleport({this, &MarkerStory01::TeleportComplete}, PointTransforms[num]);
    showOnly(NameObject, num);
    hideName[characterNum]->hide();
    // The button of the point left comes back once the pupil stands at the new one: shown at once, its label would
    // stand round the pupil's head through the fade.
    MovePointObject[num]->hide();
    foodChainCanvas->hide();
    hide(EatImage);
    MsgBoxObj->hide();
    if (num >= 0 && num < int(std::size(pointYaw))) rect->setLocalEuler({0, pointYaw[num], 0});
}

void MarkerStory01::TeleportComplete() {
    for (int i = 0; i < MovePointObject.size(); ++i) MovePointObject[i]->setActive(i != pointNum);
}

void MarkerStory01::OnClickEat(int num) {
    MsgBoxObj->hide();
    hide(EatImage);
    foodChainCanvas->hide();
    if (characterNum < 0 || characterNum > 2) return;
    const Diet& diet = dietOf(characterNum);
    bool eaten = false;
    for (const Meal& meal : diet.meals) {
        if (meal.food != num) continue;
        eat(meal.slot, meal.narration);
        eaten = true;
    }
    if (!eaten) {
        if (characterNum == 0 && num == 7) {
            // nothing to say: only the completion test below
        } else if (characterNum == 1 && num == 6) {
            refuse("{0}는 {1}을 먹지 않습니다.", num);
        } else if (characterNum == 2) {
            refuse("{0}은 {1}를 먹지 않습니다.", num);
        } else {
            refuse("{0}는 {1}를 먹지 않습니다.", num);
        }
        if (characterNum == 0 && num == 5) {
            eagleAniCtr->play("Play");
            eagleAudio->play();
            show(eagleArrow, eagleObject);
        }
    }
    if (found(diet.chain)) EndingEvent(characterNum);
}

void MarkerStory01::eat(int slot, int narration) {
    show(ArrowObject[slot], EatImage[slot], EatIcon[slot]);
    run(AudioPlay(clip[narration]));
}

void MarkerStory01::refuse(const String& pattern, int food) {
    msgText->setText(formatText(pattern, CharacterName[characterNum], FoodName[food]));
    MsgBoxObj->show();
}

bool MarkerStory01::found(const List<int>& slots) const {
    for (const int slot : slots)
        if (!EatIcon[slot]->active()) return false;
    return true;
}

void MarkerStory01::EndingEvent(int num) { ending.start(*this, Ending(num)); }

Routine MarkerStory01::Ending(int num) {
    co_await seconds(5);
    eaglecanvas->show();
    co_await seconds(4);
    eaglecanvas->hide();
    co_await seconds(1);
    EndingAniCTR[num]->play("Play");
    EndingArrow[num]->show();
    co_await seconds(1);
    EndingAudio->play();
    co_await seconds(2.8f);
    animals[num]->hide();
    co_await seconds(1);
    animals[num]->show();
    EndingAniCTR[num]->play("Stop");
}

void MarkerStory01::ContentReset() {
    ending.stop();
    for (const Ref<Animator>& animator : EndingAniCTR) animator->play("Stop");
    show(hideName);
    rect->setLocalEuler({0, 0.1f, 0});
    MsgBoxObj->hide();
    hide(MovePointObject);
    hide(NameObject);
    narCanvasGroup->setAlpha(0);
    SelectCanvas->hide();
    player().node().setPosition(Vec3::zero);
    hide(CharacterObject);
    hide(foodEatCanvas);
    hide(EatImage);
    hide(foodChainCanvas, eaglecanvas);
}

// ---- narration

Routine MarkerStory01::AudioPlay(Shared<AudioClip> playClip) {
    source->setClip(playClip);
    source->play();
    co_await nextFrame();
    co_await until([voice = source] { return !voice->isPlaying(); });
}

Routine MarkerStory01::AudioPlay(List<Shared<AudioClip>> clips) {
    for (const Shared<AudioClip>& each : clips) co_await AudioPlay(each);
}

Routine MarkerStory01::AudioPlay(Shared<AudioClip> playClip, Ref<Text> panelText, String text) {
    panelText->setText(text);
    tween::fade(narCanvasGroup, 1, quick);
    co_await AudioPlay(playClip);
    tween::fade(narCanvasGroup, 0, quick);
}

// ---- the overview

void FoodChainCanvas::onEnable() {
    EndArrowObject->setActive(allActive(Item_01) && allActive(Item_02) && allActive(Item_03));
    story->NameHIde();
    source->stop();
    hide(MsgObject);
    const List<Ref<Node>>* chains[] = {&Item_01, &Item_02, &Item_03};
    const int chosen = story->characterNum;
    if (chosen < 0 || chosen > 2 || !allActive(*chains[chosen])) return;
    source->setClip(clip[chosen]);
    source->play();
    MsgObject[chosen]->show();
}

void FoodChainCanvas::onDisable() {
    if (source) source->stop();
}

// ---- small helpers

void AutoAudioPlay::start() {
    source = node().get<AudioSource>();
    run(repeat());
}

Routine AutoAudioPlay::repeat() {
    for (;;) {
        co_await seconds(10);
        source->play();
    }
}

void AutoHIde::onEnable() {
    waiting.stop();
    waiting = run(hideLater());
}

Routine AutoHIde::hideLater() {
    co_await seconds(3);
    node().hide();
}

// Shown by a click that comes after this frame's turn, it faces the eye at once, not as it was last left; and every
// frame it follows the view as the player's controller has turned it.
void CamTargetRotation::onEnable() { face(); }

void CamTargetRotation::lateUpdate() { face(); }

void CamTargetRotation::face() {
    if (camTransform) node().setRotation(Quat::euler(0, camTransform->euler().y, 0));
}

}  // namespace vq::app::e152001012
