/*
 * Casts a ray from the middle of the view each frame and turns what it meets into coordinate text
 * or a correct answer, once for a globe and once for a flat map. A hit on the current question's
 * target pauses the reading, shows the mark and the stored answer, and moves the question number
 * on; a delayed ActivePointEvent then shows the next question and resumes. The number lives in the
 * main manager, so the globe and the map share one progress.
 */
#include "lessons/m21/m210002005/position.h"

namespace vq::app::m210002005 {

namespace {

// Gives -1 without a manager, which callers treat as no question: their range checks fail and
// showQuestion hides them all.
int questionNumber() {
    return MainManager_m210002005::Instance ? MainManager_m210002005::Instance->CurPosQuestionNum : -1;
}

void advanceQuestion(int asked, int count) {
    // After the last question the number wraps: of 5 questions, 3 leads to 4 and 4 back to 0.
    if (MainManager_m210002005::Instance)
        MainManager_m210002005::Instance->CurPosQuestionNum = asked + 1 < count ? asked + 1 : 0;
}

/// Question q and its target area are shown, the others hidden, and every mark hidden.
void showQuestion(const Nodes& questions, const Nodes& targets, const Nodes& marks, int asked) {
    for (int each = 0; each < questions.size(); ++each) {
        setActiveIfSet(questions[each], each == asked);
        // Targets and marks may be shorter lists than the questions, hence the index checks.
        if (targets.hasIndex(each)) setActiveIfSet(targets[each], each == asked);
        if (marks.hasIndex(each)) setActiveIfSet(marks[each], false);
    }
}

}  // namespace

String coordinateText(int lon, const char* lonLetter, int lat, const char* latLetter) {
    return formatText("({0}°{1}, {2}°{3})", lon, lonLetter, lat, latLetter);
}

String globeText(Vec2 uv) {
    // For example u = 0.5 gives 30, read as 30°E, while u = 0.95 gives 192, which becomes -168
    // below and reads 168°W.
    int lon = int(uv.x * 360.0f - 150.0f);
    // The texture's last strip lies west of the date line.
    if (lon > 180) lon -= 360;
    // The fraction is cut off towards zero before the 2° are taken: v = 0.75 gives 45, then 43°N.
    const int lat = int(uv.y * 180.0f - 90.0f) - 2;
    return coordinateText(std::abs(lon), lon < 0 ? "W" : "E", std::abs(lat), lat < 0 ? "S" : "N");
}

String mapText(Vec2 uv) {
    // The sign is dropped here and the side of the middle picks the letter: u = 0.25 gives -90 and
    // reads 90°W.
    const int lon = std::abs(int(uv.x * 360.0f - 180.0f));
    const int lat = std::abs(int(uv.y * 180.0f - 90.0f));
    return coordinateText(lon, uv.x < 0.5f ? "W" : "E", lat, uv.y < 0.5f ? "S" : "N");
}

String answerText(int lon, int lat) { return coordinateText(lon, lon < 0 ? "W" : "E", lat, lat < 0 ? "S" : "N"); }

RayHit viewerHit() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    const Node& eye = camera->node();
    // The nearest collider wins, so an answer target has to lie in front of the globe or map to be
    // met.
    return Physics::raycast(Ray(eye.position(), eye.forward()));
}

// The globe

void GlobePositionManager_m210002005::onEnable() {
    is_active = false;
    if (ReticlePointer) reticle = ReticlePointer->getInChildren<Graphic>(Inactive::Include);
    // Runs before the question number is read, so a handler that changes the number decides which
    // question is shown.
    ActiveEvent();
    showQuestion(Questions, AnswerTriggers, TrigerMarks, questionNumber());
    is_active = true;
}

void GlobePositionManager_m210002005::onDisable() {
    stopAllRoutines();
    // A turn cut short must not leave the buttons dead.
    is_rotating = false;
    setTurnButtons(true);
}

void GlobePositionManager_m210002005::showReticle(bool shown) {
    if (reticle) reticle->setEnabled(shown);
}

void GlobePositionManager_m210002005::update() {
    if (!is_active) return;
    if (Input::keyDown(Key::E) && ReticlePointer) logInfo("reticle at {0}", ReticlePointer->position());
    const RayHit hit = viewerHit();
    const int asked = questionNumber();
    // The range is checked against Questions before indexing, so the answer lists need an entry
    // for each question.
    if (hit && asked >= 0 && asked < Questions.size() && hit.node == AnswerTriggers[asked]) {
        Point->hide();
        AnswerTriggers[asked]->hide();
        setActiveIfSet(AnswerPoints[asked], true);
        Questions[asked]->hide();
        TrigerMarks[asked]->show();
        TrigerMarks[asked]->setPosition(hit.point);
        // Shows the stored answer, not the reading at the hit, so the text is the same wherever in
        // the target the pupil points.
        TextValue->setText(answerText(AnswerX[asked], AnswerY[asked]));
        TextValue->node().show();
        // The number moves on now, but the next question appears only when ActivePointEvent reads
        // it after the delay.
        advanceQuestion(asked, Questions.size());
        callLater("ActivePointEvent", 3);
        // Stops update from overwriting the answer's text and mark during the delay.
        is_active = false;
        return;
    }
    if (hit && hit.node == Globe) {
        Point->setPosition(hit.point);
        TextValue->setText(globeText(hit.uv));
        TextValue->node().show();
        Point->show();
        showReticle(false);
        if (ReticlePointer) {
            const Vec3 at = ReticlePointer->position();
            Node& label = TextValue->node();
            // The label sits slightly left of and below the reticle and keeps its own depth.
            label.setPosition(Vec3(at.x - 0.006f, at.y - 0.005f, label.position().z));
        }
        return;
    }
    TextValue->node().hide();
    Point->hide();
    showReticle(true);
}

void GlobePositionManager_m210002005::ActivePointEvent() {
    is_active = true;
    for (int each = 0; each < TrigerMarks.size(); ++each) {
        setActiveIfSet(TrigerMarks[each], false);
        if (AnswerPoints.hasIndex(each)) setActiveIfSet(AnswerPoints[each], false);
    }
    const int asked = questionNumber();
    if (asked >= 0 && asked < TrigerMarks.size()) {
        AnswerTriggers[asked]->show();
        Questions[asked]->show();
    }
    // Shown for the moment; the next update moves it or hides it again, depending on what the ray
    // meets.
    Point->show();
}

void GlobePositionManager_m210002005::setTurnButtons(bool enabled) {
    if (LeftCollider) LeftCollider->setEnabled(enabled);
    if (RightCollider) RightCollider->setEnabled(enabled);
}

void GlobePositionManager_m210002005::startTurn(bool right) {
    if (is_rotating) return;
    is_rotating = true;
    // Both buttons stay off until the turn ends or the component is disabled.
    setTurnButtons(false);
    run(turn(right));
}

Routine GlobePositionManager_m210002005::turn(bool right) {
    co_await nextFrame();
    float t = Time::delta();
    // The step is fixed from the first frame: at 0.02 s a frame, 40° in 1 s makes 0.8° a step over
    // about 50 steps. A right turn is negative about the globe's own y axis.
    const float step = t * RotateDelta / RotateTime * (right ? -1.0f : 1.0f);
    while (t <= RotateTime) {
        Globe->rotate(Vec3(0, step, 0), Space::Own);
        co_await nextFrame();
        t += Time::delta();
    }
    setTurnButtons(true);
    is_rotating = false;
}

// The map

void PlanePositionManager_m210002005::onEnable() {
    is_active = false;
    ActiveEvent();
    showQuestion(Questions, AnswerTriggers, TrigerMarks, questionNumber());
    is_active = true;
}

void PlanePositionManager_m210002005::update() {
    if (!is_active) return;
    const RayHit hit = viewerHit();
    if (!hit) {
        ValueText->setText("");
        return;
    }
    const int asked = questionNumber();
    if (asked >= 0 && asked < AnswerTriggers.size() && hit.node == AnswerTriggers[asked]) {
        is_active = false;
        AnswerTriggers[asked]->hide();
        Questions[asked]->hide();
        TrigerMarks[asked]->show();
        ValueText->setText(answerText(AnswerPositionX[asked], AnswerPositionY[asked]));
        // The finish handlers and the popup run while the question number is still that of the
        // answered question.
        FinishEvent();
        CorrectPopupEvent->node().show();
        CorrectPopupEvent->OnClick();
        advanceQuestion(asked, Questions.size());
        callLater("ActivePointEvent", 3);
        return;
    }
    if (hit.node == Plane) {
        Node& holder = *ValueText->node().parent();
        // Must come before ShowTextValue, which reads the holder's place to choose the label's
        // side.
        holder.setPosition(Vec3(hit.point.x, hit.point.y, holder.position().z));
        HoriLine->setPosition(Vec3(HoriLine->position().x, hit.point.y, HoriLine->position().z));
        VertiLine->setPosition(Vec3(hit.point.x, VertiLine->position().y, VertiLine->position().z));
        ShowTextValue(hit.uv.x, hit.uv.y);
        return;
    }
    ValueText->setText("");
}

void PlanePositionManager_m210002005::ShowTextValue(float x, float y) {
    // Set before measuring, since the preferred size depends on the text.
    ValueText->setText(mapText(Vec2(x, y)));
    Node& label = ValueText->node();
    const Vec2 size(ValueText->preferredWidth(), ValueText->preferredHeight());
    const Vec3 holder = label.parent()->localPosition();
    const float right = LineLimits[3]->localPosition().x, bottom = LineLimits[1]->localPosition().y;
    // Near the right limit the label flips to the left: with a width of 100 and the limit at 500,
    // a holder past 350 gets -80, otherwise 80.
    const float across = holder.x > right - 1.5f * size.x ? -(0.5f * size.x + 30) : 0.5f * size.x + 30;
    // Likewise near the bottom it goes above the point: with a height of 40 and the limit at -300,
    // a holder below -220 gets 50, otherwise -50.
    const float down = holder.y < bottom + 2 * size.y ? size.y + 10 : -(size.y + 10);
    label.setLocalPosition(Vec3(across, down, 0));
}

void PlanePositionManager_m210002005::ActivePointEvent() {
    is_active = true;
    for (Ref<Node> mark : TrigerMarks) setActiveIfSet(mark, false);
    const int asked = questionNumber();
    // By now the number is that of the next question; without a manager nothing is shown, though
    // reading resumes.
    if (asked >= 0 && asked < TrigerMarks.size()) {
        AnswerTriggers[asked]->show();
        Questions[asked]->show();
    }
}

}  // namespace vq::app::m210002005
