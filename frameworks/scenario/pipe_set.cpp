/*
 * Runs a click-in-order puzzle and rewords its closing display when it ends early. One counter,
 * pipeScore, is at once the number of segments laid, the index of the only target that counts as
 * right, and the guide to light. Start-up sorts the sets into lists, and InitOrder needs them
 * filled before it starts the clock and opens the targets. A right click raises the counter and
 * runs the next guide step, which ends the game once the counter reaches segments; the time limit
 * ends it through the same StopGame.
 */
#include "frameworks/scenario/pipe_set.h"

namespace vq::app::scenario {

namespace {
void pipeSound(const Ref<AudioSource>& source, const Shared<AudioClip>& clip) {
    if (source && clip) source->playClip(clip);
}
void pipeShow(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}
void pipeScan(const Ref<Node>& node, bool on) {
    if (const Ref<ScannerObject> scanner = node ? node->get<ScannerObject>() : Ref<ScannerObject>()) {
        scanner->ScaneActive(on);
    }
}
}  // namespace

// A child's place in the returned list is its segment number, so the ends are kept out lest they
// shift it: children Start, A, B, End give A 0 and B 1. Where several sets hold an end, the set
// read last supplies the kept node.
List<Ref<Node>> PipeSet::SetPipes(const Ref<Node>& set) {
    List<Ref<Node>> pipes;
    if (!set) return pipes;
    for (const Ref<Node>& child : set->children()) {
        if (child->name() == "Start") {
            startObject = child;
        } else if (child->name() == "End") {
            endObject = child;
        } else {
            pipes.add(child);
        }
    }
    return pipes;
}

void PipeSet::start() { InitPipe(); }

void PipeSet::InitPipe() {
    pipeScore = 0;
    GuideOnList = SetPipes(GuideOnSet);
    GuideOffList = SetPipes(GuideOffSet);
    CompleteList = SetPipes(CompleteSet);
    TargetList = SetPipes(TargetSet);
    for (const Ref<Node>& guide : GuideOffList) {
        if (const Ref<Animator> animator = guide->get<Animator>()) animator->setEnabled(false);
    }
    for (const Ref<Node>& laid : CompleteList) laid->hide();
    for (const Ref<Node>& target : TargetList) {
        if (const Ref<Button> button = target->get<Button>()) button->setEnabled(false);
    }
}

void PipeSet::InitOrder() {
    // The clock already runs during the intro, so its two seconds before StartGame count towards
    // the limit.
    GameTimeStart(true);
    if (readyIntro) {
        run(GameReady());
    } else {
        StartGame();
    }
}

Routine PipeSet::GameReady() {
    pipeShow(CompleteSet, true);
    pipeShow(GuideOffSet, true);
    co_await seconds(1);
    AudioResourceManager::popup();
    pipeShow(TargetSet, true);
    co_await seconds(1);
    AudioResourceManager::popup();
    pipeShow(GuideOnSet, true);
    pipeShow(startObject, true);
    pipeShow(endObject, true);
    StartGame();
    co_await seconds(0.5f);
    AudioResourceManager::popup();
    pipeShow(ArrowUI, true);
}

void PipeSet::StartGame() {
    for (const Ref<Node>& target : TargetList) {
        if (const Ref<Button> button = target->get<Button>()) button->setEnabled(true);
    }
    run(OnNextGuidePipe(pipeScore));
}

Routine PipeSet::OnNextGuidePipe(int num) {
    if (guideByAnimator) {
        // Stopping every animator first leaves at most one guide playing.
        for (const Ref<Node>& guide : GuideOffList) {
            if (const Ref<Animator> animator = guide->get<Animator>()) animator->setEnabled(false);
        }
        if (num >= segments) {
            StopGame();
        } else if (num < GuideOffList.size()) {
            if (const Ref<Animator> animator = GuideOffList[num]->get<Animator>()) animator->setEnabled(true);
        }
        co_return;
    }
    // Step num puts out the guide of the segment just laid: step 3 hides index 2, then lights
    // index 3.
    if (num > 0 && num - 1 < GuideOnList.size()) {
        pipeScan(GuideOnList[num - 1], false);
        GuideOnList[num - 1]->hide();
    }
    if (num >= segments) {
        StopGame();
        co_return;
    }
    if (num >= GuideOnList.size()) co_return;
    const Ref<Node> guide = GuideOnList[num];
    guide->show();
    co_await seconds(0.2f);
    pipeScan(guide, true);
}

void PipeSet::OnClick(int num) {
    if (num < 0 || num >= TargetList.size()) {
        logWarning("PipeSet: no segment {0}", num);
        return;
    }
    if (stopped) return;
    // A wrong click restarts the limit too, as this comes before the choice is judged.
    if (limitPerChoice) GameTimerRest();
    CheckClickPipe(num);
}

void PipeSet::CheckClickPipe(int num) {
    if (num != pipeScore) {
        pipeSound(AudioObject1, WrongMentClip);
        pipeSound(AudioObject2, WrongClip);
        Main::instance().AddMissionScore(WrongScore);
        return;
    }
    if (num < CompleteList.size()) CompleteList[num]->show();
    TargetList[num]->hide();
    if (num < GuideOffList.size()) GuideOffList[num]->hide();
    pipeSound(AudioObject1, RightMentClip);
    pipeSound(AudioObject2, RightClip);
    Main::instance().AddMissionScore(RightScore);
    // Raised before the guide step runs, so that the eighth right click of 8 passes 8 and ends the
    // game.
    ++pipeScore;
    run(OnNextGuidePipe(pipeScore));
}

void PipeSet::OnClickArrow() {
    AccValue = 1;
    switchButtonAndItsLook(ArrowButton, false);
}

// A click on the arrow sets 1, and the turn slows by 0.01 a step: 0.99 degrees, 0.98 and so on,
// about 49.5 degrees in 100 steps. The button stays off meanwhile, so turns do not overlap.
void PipeSet::physicsStep() {
    if (AccValue > 0) {
        AccValue -= 0.01f;
        if (PipeFrame) PipeFrame->rotate(Vec3(0, -AccValue, 0));
    } else if (ArrowButton && !ArrowButton->enabled()) {
        switchButtonAndItsLook(ArrowButton, true);
    }
}

void PipeSet::StopGame() {
    // The last segment and the time limit can both lead here; the flag lets only the first make
    // the jump.
    if (stopped) return;
    stopped = true;
    GameTimeStart(false);
    pipeShow(TargetSet, false);
    switchButtonAndItsLook(ArrowButton, false);
    pipeShow(ArrowUI, false);
    Main::instance().gotoGroup(GotoGroupKey);
}

void PipeSet::GameTimeStart(bool b) {
    if (const Ref<GameTimer> found = GameTimer::on(*this, timer)) found->GameTimeStart(b);
}

void PipeSet::GameTimerRest() {
    if (const Ref<GameTimer> found = GameTimer::on(*this, timer)) found->GameTimerReset();
}

void PipeSetResult::onEnable() {
    // A finished pipe keeps the words already in the display; with 5 of 8 laid, {0} becomes 5.
    if (!game || game->laid() >= game->segments) return;
    const auto say = [this](StringView name, const String& words) {
        if (const Ref<Node> label = node().find(name)) label->get<Text>()->setText(words);
    };
    say("Title", timeUpTitle);
    say("Text", formatText(timeUpText, game->laid()));
}

}  // namespace vq::app::scenario
