/*
 * Runs two mirror lessons that share the numbering 0 concave, 1 plane, 2 convex. In the first, a
 * mirror button hides the figure and starts a clip, and the clip's end puts figure, image and
 * slider back and hands control to the slider callback. In the second, a choice likewise clears
 * the diagram and triggers an entrance clip; its end event sets is_showing_mirror, and from then
 * on update redraws rays, dashes and images each frame from the slider's value. The dashed chains
 * are cloned once in start and afterwards only moved, shown or hidden.
 */
#include "lessons/m21/m210001004/mirror.h"

#include <algorithm>

namespace vq::app::m210001004 {

namespace {

void showAll(const List<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes)
        if (node) node->setActive(active);
}

}  // namespace

// ---- choice of mirror and standing distance ----

namespace {
// How tall the concave image stands at its own scale: the scene's figure of size 0.8, its feet on its node.
constexpr float ImageHeight = 0.8f;
}  // namespace

// The image's pose has to be recorded here, before the slider moves or scales it for the concave
// mirror; FinishMirrorAni puts it back for the plane mirror.
void Manager_m210001004::wake() {
    if (!Instance) Instance = Ref<Manager_m210001004>(this);
    if (ConcaveCharacter) {
        planeImageAt = ConcaveCharacter->localPosition();
        planeImageScale = ConcaveCharacter->localScale();
    }
}

void Manager_m210001004::onDestroy() {
    // Compares first, so that destroying a second copy of the component does not clear the
    // registered one.
    if (Instance == Ref<Manager_m210001004>(this)) Instance = {};
}

void Manager_m210001004::MirrorButtonEnable(bool enable) {
    for (const Ref<Collider>& button : MirrorButtons) button->setEnabled(enable);
}

void Manager_m210001004::changeMirror(int mirror, const String& trigger) {
    // Keeps a second change from being started by these buttons while the clip runs;
    // FinishMirrorAni turns them on again.
    MirrorButtonEnable(false);
    const bool curved = mirror != 1;
    // For the plane mirror the lenses stay as they are during the clip, and FinishMirrorAni swaps
    // them at its end.
    if (curved) {
        CurveLens->show();
        PlaneLens->hide();
    }
    // The pose that belongs to slider values below 0.4. After a far position in front of the
    // concave mirror the lens would otherwise still have no turn.
    CurveLens->setLocalEuler(Vec3(0, 0, 180));
    if (curved) ClosePlanePopup();
    HideGuides();
    current_mirror = mirror;
    // Must be off before FinishMirrorAni calls OnSliderValueChange(0), or that call would open the
    // convex popup or a concave explanation before the pupil has touched the slider.
    is_scrollling = false;
    Character->hide();
    ConcaveCharacter->hide();
    CharacterPositionSlider->node().hide();
    // Its panel too, which would show the bar's two ends squeezed together, and stay so while the card is away.
    CharacterPositionSlider->node().parent()->hide();
    ConcavePopup->hide();
    ConvexPopup->hide();
    changing = true;
    MirrorAnimator->setTrigger(trigger);
    // The camera keeps its height; the concave mirror has no branch below, so its camera stays
    // where the last mirror put it.
    const float y = Camera1->localPosition().y;
    if (mirror == 2) {
        Camera1->setLocalPosition(Vec3(0, y, 2.0f));
        Camera1->setLocalEuler(Vec3(3, 180, 0));
    } else if (mirror == 1) {
        Camera1->setLocalPosition(Vec3(0, y, 2.337f));
        Camera1->setLocalEuler(Vec3(0, 180, 0));
    }
    Effect3->play();
}

void Manager_m210001004::ClickConcaveMirror() { changeMirror(0, "concave"); }
void Manager_m210001004::ClickPlaneMirror() { changeMirror(1, "normal"); }
void Manager_m210001004::ClickConvexMirror() { changeMirror(2, "convex"); }

// Reached from the end of the clip, or from LeaveMirrors when the clip was cut short. Poses are
// set while the figures are still hidden, so they appear already in place.
void Manager_m210001004::FinishMirrorAni() {
    changing = false;
    Guide2Event->node().show();
    CharacterPositionSlider->setValueSilently(0);
    // Only the concave mirror moves and scales the image: before the others it stands as far behind the glass as the
    // person before it, not as the concave mirror last left it; the plane mirror's as tall as the person, the convex
    // mirror's smaller.
    if (current_mirror == 1) {
        ConcaveCharacter->setLocalPosition(Vec3(planeImageAt.x, planeImageAt.y, MinPositionZ));
        ConcaveCharacter->setLocalScale(planeImageScale);
    } else if (current_mirror == 2) {
        ConcaveCharacter->setLocalPosition(Vec3(0, 0, MinPositionZ));
        ConcaveCharacter->setLocalScale(Vec3(1, 1, 1));
    }
    // A far position before the concave mirror leaves the image upside down, and the slider code
    // for the other two mirrors does not touch its rotation.
    ConcaveCharacter->setLocalRotation(Quat());
    // Applies the value 0 to the figure itself. For the concave mirror it also poses the image, at
    // height -1 and scale 1.8.
    OnSliderValueChange(0);
    Character->show();
    ConcaveCharacter->show();
    CharacterPositionSlider->node().show();
    CharacterPositionSlider->node().parent()->show();
    if (current_mirror == 1) {
        CurveLens->hide();
        PlaneLens->show();
    }
    ScrollGuide->show();
    MirrorButtonEnable(true);
}

void Manager_m210001004::OnSliderValueChange(float value) {
    // MaxPositionZ is a span added to the minimum, not an end position: with the defaults 0 and
    // 0.1, a value of 0.5 gives z = 0.05.
    const float z = MinPositionZ + value * MaxPositionZ;
    if (current_mirror == 2) {
        if (is_scrollling) ConvexPopup->show();
    } else if (current_mirror == 0) {
        // At exactly 0.4 the image already counts as far and flips.
        const bool near = value < 0.4f;
        if (is_scrollling) {
            ConcaveScale1->setActive(near);
            ConcaveScale2->setActive(!near);
        }
        if (near) {
            // The height climbs from -1 at value 0 to 0 at value 0.1, where the minimum holds it.
            ConcaveCharacter->setLocalPosition(Vec3(0, std::min(10 * value - 1, 0.0f), z));
            // The image shrinks as the person steps back: 1.8 at value 0, 1.3 at 0.2, and close to
            // 0.8 just before 0.4. From there the far branch uses scale 1.
            ConcaveCharacter->setLocalScale(Vec3(1.8f - 2.5f * value, 1.8f - 2.5f * value, 1.8f - 2.5f * value));
            ConcaveCharacter->setLocalRotation(Quat());
            CurveLens->setLocalEuler(Vec3(0, 0, 180));
        } else {
            // Far from the concave mirror the image stands upside down: turned about its middle, so that it spans
            // the heights it spanned upright.
            ConcaveCharacter->setLocalPosition(Vec3(0, ImageHeight, z));
            ConcaveCharacter->setLocalScale(Vec3(1, 1, 1));
            ConcaveCharacter->setLocalEuler(Vec3(0, 0, 180));
            CurveLens->setLocalRotation(Quat());
        }
    }
    // The person moves for all three mirrors, and only in z. With the plane and convex mirrors the
    // image stays where FinishMirrorAni put it.
    const Vec3 at = Character->localPosition();
    Character->setLocalPosition(Vec3(at.x, at.y, z));
}

// Marks the slider as touched by the pupil; until then OnSliderValueChange moves things without
// opening explanations.
void Manager_m210001004::TouchScroll() {
    is_scrollling = true;
    if (current_mirror == 2) ConvexPopup->show();
    if (current_mirror == 0) ConcavePopup->show();
    ScrollGuideCloseEvent->OnClick();
}

void Manager_m210001004::HideGuides() {
    Guide2Event->OnClick();
    Guide2Event->node().hide();
    ScrollGuideCloseEvent->OnClick();
}

void Manager_m210001004::hidePictures() {
    showAll(ScaleImgs, false);
    showAll(PositionImgs, false);
}

void Manager_m210001004::enableDemonstrations(bool enable) {
    SizeButton->setEnabled(enable);
    PositionButton->setEnabled(enable);
}

void Manager_m210001004::OpenPlanePopup() {
    Guide1CloseEvent->OnClick();
    HideGuides();
    hidePictures();
    // A demonstration cut short by closing the popup leaves its buttons off; opening it again gives them back.
    enableDemonstrations(true);
    PlanePopup->show();
    PlanePopupButtonGroup->show();
}

void Manager_m210001004::LeaveMirrors() {
    ClosePlanePopup();
    // Switched off with the stage, the animator starts afresh when the pupil comes back and never ends the change
    // it had begun: the mirror screen would come back without the character and the slider, its buttons dead.
    if (!changing) return;
    // The interrupted clip can no longer bring the lenses to full scale, so it is set by hand
    // before the change is finished.
    CurveLens->setLocalScale(Vec3(1, 1, 1));
    PlaneLens->setLocalScale(Vec3(1, 1, 1));
    FinishMirrorAni();
}

void Manager_m210001004::ClosePlanePopup() {
    Effect2->stop();
    stopRoutine("demonstration");
    PlanePopup->hide();
    PlanePopupButtonGroup->hide();
}

// The size and position demonstrations share one routine name, so starting one ends the other, and
// its buttons stay off until reveal reaches its last step.
void Manager_m210001004::showPlane(const List<Ref<Node>>& pictures) {
    enableDemonstrations(false);
    hidePictures();
    stopRoutine("demonstration");
    run("demonstration", reveal(pictures));
}

// Takes the list by value, so the coroutine keeps its own copy across the waits. Three pictures
// appear after 1, 3 and 5 seconds and the buttons return after 7; with an empty list they return
// after 1.
Routine Manager_m210001004::reveal(List<Ref<Node>> pictures) {
    Effect2->play();
    co_await seconds(1);
    for (int i = 0; i < pictures.size(); ++i) {
        if (i > 0) co_await seconds(2);
        pictures[i]->show();
    }
    if (!pictures.empty()) co_await seconds(2);
    enableDemonstrations(true);
}

// Leaves is_scrollling set, so the next slider move brings back the convex popup or a concave
// explanation; the concave popup itself waits for TouchScroll.
void Manager_m210001004::HideBottomPopup() {
    ConcavePopup->hide();
    ConvexPopup->hide();
    ConcaveScale1->hide();
    ConcaveScale2->hide();
}

// ---- ray diagrams ----

void Manager2_m210001004::start() {
    if (!Instance) Instance = Ref<Manager2_m210001004>(this);
    // Each chain gets its full stock of dashes up front, so drawing per frame creates no nodes.
    for (int k = 0; k < DotLineNum; ++k) {
        dotlines.add(DotLine->node().clone(DotParent)->get<LineRenderer>());
        dotlines1.add(DotLine->node().clone(DotParent1)->get<LineRenderer>());
        const Ref<LineRenderer> piece = DotLine->node().clone(DotParentB)->get<LineRenderer>();
        if (DotLineBMat) piece->setSharedMaterial(DotLineBMat);
        dotlinesb.add(piece);
    }
    for (const auto* chain : {&dotlines, &dotlines1, &dotlinesb})
        for (const Ref<LineRenderer>& piece : *chain) piece->worldSpace = true;
}

void Manager2_m210001004::onDestroy() {
    if (Instance == Ref<Manager2_m210001004>(this)) Instance = {};
}

// Replaces all earlier points. World space is set here too because Line0 and LineR, which start
// does not prepare, are also given world positions.
void Manager2_m210001004::setLine(const Ref<LineRenderer>& line, std::initializer_list<Vec3> points) {
    line->worldSpace = true;
    line->points = List<Vec3>(points);
}

// Lays pieces end to end from start to end, cuts the last one at the end and hides the rest. With
// a gap of 0.2 and a length of 0.5 the pieces cover 0 to 0.2, 0.2 to 0.4 and 0.4 to 0.5. The reach
// is DotLineNum times DotLineGap, 6 units by default; a longer line stops there.
void Manager2_m210001004::drawChain(const List<Ref<LineRenderer>>& pieces, Vec3 start_pos, Vec3 end_pos) {
    const Vec3 d = end_pos - start_pos;
    const float length = d.length();
    const Vec3 u = d.normalized();
    Vec3 from = start_pos;
    bool reached = false;
    // Limited by the pieces start really made as well, so raising DotLineNum later cannot index
    // past the list.
    const int count = std::min<int>(DotLineNum, static_cast<int>(pieces.size()));
    for (int k = 1; k <= count; ++k) {
        const Ref<LineRenderer>& piece = pieces[k - 1];
        if (reached) {
            piece->node().hide();
            continue;
        }
        Vec3 to = start_pos + u * (DotLineGap * k);
        // The comparison is strict: when the length is an exact multiple of the gap, one more
        // piece of zero length is drawn at the end point before the rest are hidden.
        if (DotLineGap * k > length) {
            to = end_pos;
            reached = true;
        }
        setLine(piece, {from, to});
        piece->node().show();
        from = to;
    }
}

// Shows its parent itself, as DrawDotLineB does, while DrawDotLine leaves that to the caller.
// Callers that want the chain hidden must hide it afterwards.
void Manager2_m210001004::DrawDotLine1(Vec3 start_pos, Vec3 end_pos) {
    drawChain(dotlines1, start_pos, end_pos);
    DotParent1->show();
}

void Manager2_m210001004::DrawDotLineB(Vec3 start_pos, Vec3 end_pos) {
    drawChain(dotlinesb, start_pos, end_pos);
    DotParentB->show();
}

void Manager2_m210001004::choose(int mirror) {
    // Choosing the current mirror again does nothing, so its entrance is not replayed;
    // ReturnToDiagrams has to call EventMirror directly for that.
    if (current_mirror == mirror) return;
    // Curved mirrors enter at curvature 1, which EventMirror turns into a trigger name such as
    // "Convex_1".
    curvature = mirror == plane ? 0 : 1;
    current_mirror = mirror;
    // Holds update back from drawing the new mirror's diagram until its end event arrives.
    is_showing_mirror = false;
    CloseExplainPopup();
    MirrorIllusionAni->resetTrigger("Concave");
    MirrorIllusionAni->resetTrigger("Convex");
    if (mirror == plane)
        MirrorIllusionAni->setTrigger("Idle");
    else
        MirrorIllusionAni->resetTrigger("Idle");
    BottomLine->hide();
    CurvatureUI->hide();
    Character->hide();
    const Vec3 at = Character->localPosition();
    if (mirror == plane) Character->setLocalPosition(Vec3(0, at.y, at.z));
    if (mirror == convex) Character->setLocalPosition(Vec3(10.8f, at.y, at.z));
    for (int i = 0; i < mirror_cnt; ++i) {
        ChracterIllusions[i]->hide();
        GuidePopups[i]->setActive(i == mirror);
    }
    CharacterOnMirror0->hide();
    CharacterOnMirrorHead2->parent()->hide();
    HideLines();
    HideFocus();
    EventMirror();
}

void Manager2_m210001004::EventMirror() {
    if (current_mirror == convex) MirrorAni->setTrigger(formatText("Convex_{0}", curvature));
    if (current_mirror == concave) MirrorAni->setTrigger(formatText("Concave_{0}", curvature));
    if (current_mirror == plane) MirrorAni->setTrigger("Plane");
}

void Manager2_m210001004::finishCurved(const String& state, int) {
    if (current_mirror < 0) return;
    SetCurvatureButton();
    ChracterIllusions[current_mirror]->show();
    Character->show();
    // Speed 0 stops the animator from advancing by itself; update then sets its position from the
    // slider every frame.
    MirrorIllusionAni->speed = 0;
    MirrorIllusionAni->setTrigger(state);
    MirrorIllusionAni->playAt(state, 0);
    if (state == "Concave")
        CharacterOnMirror0->show();
    else
        CharacterOnMirrorHead2->parent()->show();
    is_showing_mirror = true;
}

void Manager2_m210001004::FinishPlaneAni() {
    if (current_mirror < 0) return;
    ChracterIllusions[current_mirror]->show();
    Character->show();
    is_showing_mirror = true;
}

// Up is dimmed from 3 on and down from 0 downwards; at 1 and 2 neither is.
void Manager2_m210001004::SetCurvatureButton() {
    if (curvature >= 3) {
        CurvatureUpDim->show();
        CurvatureDownDim->hide();
    } else {
        CurvatureUpDim->hide();
        CurvatureDownDim->setActive(curvature <= 0);
    }
    CurvatureUI->show();
}

void Manager2_m210001004::HideLines() {
    Line0->node().hide();
    LineR->node().hide();
    DotParent->hide();
    DotParent1->hide();
    DotParentB->hide();
}

void Manager2_m210001004::HideFocus() { showAll(FocusTrs, false); }

void Manager2_m210001004::setIllusionRenders(bool enabled) {
    for (const Ref<MeshRenderer>& render : IllusionRenders)
        if (render) render->setEnabled(enabled);
}

void Manager2_m210001004::update() {
    SliderUI->node().setActive(!ImageTarget->m_bTargetDetected);
    // Before the first choice there is no diagram to draw.
    if (current_mirror < 0) return;
    const bool show = is_showing_mirror && line_on;
    float v = Slider->value();
    // The convex slider may not go below 0.16. The local copy is corrected too, so that this same
    // frame is drawn with the limited value.
    if (current_mirror == convex && v < 0.16f) {
        Slider->setValue(0.16f);
        v = 0.16f;
    }
    if (current_mirror == convex) MirrorIllusionAni->playAt("Convex", v);
    if (current_mirror == concave) MirrorIllusionAni->playAt("Concave", v);
    if (is_showing_mirror) {
        const Vec3 m = Line0MirrorPositions[current_mirror]->position();
        const Vec3 f = FocusTrs[current_mirror]->position();
        const Vec3 head = CharacterHead->position();
        const Vec3 origin = Line0->node().position();
        Line0->node().setActive(show);
        if (current_mirror == concave) {
            DotParent1->hide();
            // The ray runs from its origin to the mirror point, then 4 units on through the focus.
            setLine(Line0, {origin, m, m + (f - m).normalized() * 4});
            const Vec3 c = CenterTrs[concave]->position();
            const Vec3 e = (CharacterFoot->position() - c).normalized();
            // The second ray goes from the head to the centre and returns 4 units towards the
            // foot.
            setLine(LineR, {head, c, c + e * 4});
            LineR->node().setActive(show);
            // Near the mirror, both reflected rays are extended backwards as dashes, opposite to
            // their direction of travel. The surface image is shown below 0.33, hidden from 0.33
            // to 0.48 and shown again above 0.48.
            if (v < 0.33f) {
                DrawDotLineB(m, m + (m - f).normalized() * 25);
                DrawDotLine(c, c - e * 25);
                DotParent->setActive(show);
                DotParentB->show();
                CharacterOnMirror0->show();
            } else {
                CharacterOnMirror0->setActive(v > 0.48f);
                DotParent->hide();
                DotParentB->hide();
            }
            BottomLine->setActive(show);
        } else if (current_mirror == plane) {
            const Ref<Node>& image = ChracterIllusions[plane];
            const Vec3 at = image->localPosition();
            // Moves the image in depth with the slider: at 0.5 its local z is 36 + 283.5 = 319.5.
            // This comes before the dashes, which end at the image's head and foot.
            image->setLocalPosition(Vec3(at.x, at.y, 36 + 567 * v));
            setLine(Line0, {origin, m});
            const Vec3 p = CenterTr->position();
            const Vec3 h = ChracterIllusionHeads[plane]->position();
            const Vec3 g = ChracterIllusionFoots[plane]->position();
            DrawDotLine(p, h);
            DotParent->setActive(show);
            DrawDotLine1(p, g);
            DrawDotLineB(h, m);
            setLine(LineR, {head, p, CharacterFoot->position()});
            LineR->node().setActive(show);
            BottomLine->hide();
        } else {
            DotParent1->hide();
            setLine(Line0, {origin, m});
            DrawDotLine(CharacterOnMirrorHead2->position(), DotLineEnd2->position());
            DotParent->setActive(show);
            DrawDotLineB(f, m);
            setLine(LineR, {head, CharacterOnMirrorHead2->position()});
            LineR->node().setActive(show);
            BottomLine->setActive(show);
        }
        for (int i = 0; i < static_cast<int>(FocusTrs.size()); ++i) FocusTrs[i]->setActive(show && i == current_mirror);
        // Switching the image off also removes the first dashed chain; the other two chains and
        // the solid rays stay.
        if (illusion_on) {
            setIllusionRenders(true);
        } else {
            DotParent->hide();
            setIllusionRenders(false);
        }
    } else {
        DotParent->hide();
        setIllusionRenders(false);
    }
    // Has to come last, because the drawing calls above show DotParent1 and DotParentB even when
    // the lines are switched off.
    if (!show) {
        DotParent->hide();
        DotParent1->hide();
        DotParentB->hide();
    }
}

void Manager2_m210001004::ClickExplainButton() {
    if (explain_on) {
        CloseExplainPopup();
        return;
    }
    if (current_mirror < 0) return;
    ExplainPress->show();
    ExplainPopups[current_mirror]->show();
    // Without a clip for this mirror the popup still opens, just without narration.
    PlayNarrationSound(ExplainNarrations[current_mirror]);
    explain_on = true;
}

// Also called by choose, so a popup of the previous mirror never stays open and the next press of
// the button opens the new one.
void Manager2_m210001004::CloseExplainPopup() {
    showAll(ExplainPopups, false);
    StopNarrationSound();
    explain_on = false;
    ExplainPress->hide();
}

void Manager2_m210001004::ReturnToDiagrams() {
    // The pupil went back to the title while a mirror was still coming in: without it the diagram stays blank, and
    // its button, already the chosen one, does nothing.
    if (current_mirror >= 0 && !is_showing_mirror) EventMirror();
}

void Manager2_m210001004::ShowCamera() {
    // Shows the chosen mirror's camera without hiding the others.
    if (current_mirror >= 0) Cameras[current_mirror]->show();
}

void Manager2_m210001004::PlayNarrationSound(Shared<AudioClip> clip) {
    // Returns before the stop, so a missing clip leaves a narration already playing untouched.
    if (!clip) return;
    NarrationSound->stop();
    NarrationSound->setClip(clip);
    NarrationSound->play();
}

}  // namespace vq::app::m210001004
