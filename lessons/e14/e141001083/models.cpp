/*
 * Shows and hides the scene objects of the six fruits and measures a seed, taking a fruit's poses,
 * scales and sizes from one table. The index that picks a fruit's row there also picks its scene
 * objects and its clear flag. A seed goes under the magnifier, then to the ruler, which reads the
 * height before the width. Both readings are chains of callbacks: the ruler's run, the guide's
 * slide, then the size on the screen. These outlast the call that starts them, so `measurement`
 * numbers the current run and lets a late callback see that its own was abandoned.
 */
#include "lessons/e14/e141001083/models.h"

#include "lessons/e14/e141001083/ui_canvas.h"

namespace vq::app::e141001083 {

namespace {

using S = ContentStates;

// clang-format off
const FruitData fruits[] = {
    {"Apple", "사과", 1, 2, S::MISSION_APPLE, S::MISSION_APPLE_GAME, {90, 90, 0},
     {-0.0048f, -0.0026f, -0.0669f}, {0.24f, 0.26f, 0.26f}, {0.12f, 0.13f, 0.13f}, {180, 90, 0},
     {0.00547f, -0.0177f, 0.0006f}, {0.00344f, -0.0177f, 0.0006f}, {0.0091f, 0.01f, -0.0164f}, -0.0093f, 0.0004f, 1.0f, 0.6f},
    {"Plum", "자두", 0, 1, S::MISSION_PLUM, S::MISSION_PLUM_GAME, {90, 0, -76.385f},
     {-0.0061f, -0.0064f, -0.0669f}, {2.25f, 2.385f, 2.67f}, {1.5f, 1.59f, 1.78f}, {180, 90, 0},
     {0.01861f, -0.0177f, 0.0006f}, {0.0109f, -0.0177f, 0.00058f}, {0.0091f, 0.01f, -0.0167f}, -0.0168f, 0.00069f, 3.5f, 2.0f},
    {"Pear", "배", 2, 3, S::MISSION_PEAR, S::MISSION_PEAR_GAME, {156.5f, 90, 90},
     {-0.0048f, -0.0026f, -0.0669f}, {0.952f, 0.8f, 0.72f}, {0.476f, 0.4f, 0.36f}, {156.5f, 90, 90},
     {0.00547f, -0.0177f, 0.0006f}, {0.0044f, -0.0177f, 0.0006f}, {0.0091f, 0.01f, -0.0164f}, -0.0104f, 0.00069f, 1.0f, 0.8f},
    {"WaterMelon", "수박", 3, 4, S::MISSION_WATERMELON, S::MISSION_WATERMELON_GAME, {0, 270, 0},
     {-0.0048f, -0.0026f, -0.0669f}, {0.4f, 0.4f, 0.4f}, {0.2f, 0.2f, 0.2f}, {0, 270, 0},
     {0.00547f, -0.0177f, 0.0006f}, {0.00353f, -0.0177f, 0.0006f}, {0.0091f, 0.01f, -0.0164f}, -0.0104f, 0.00069f, 1.0f, 0.6f},
    {"Peach", "복숭아", 4, 5, S::MISSION_PEACH, S::MISSION_PEACH_GAME, {0, 90, 0},
     {-0.0048f, -0.0074f, -0.0669f}, {0.825f, 0.81f, 0.8775f}, {0.55f, 0.54f, 0.585f}, {0, 90, 0},
     {0.01449f, -0.0177f, 0.0006f}, {0.00968f, -0.0177f, 0.0006f}, {0.0091f, 0.01f, -0.0167f}, -0.0169f, 0.00069f, 2.7f, 1.8f},
    {"Avokado", "아보카도", 5, 6, S::MISSION_AVOKADO, S::MISSION_AVOKADO_GAME, {0, 90, 0},
     {-0.0076f, -0.0098f, -0.0669f}, {1.5f, 1.5f, 1.5f}, {1, 1, 1}, {0, 90, 0},
     {0.02136f, -0.0177f, 0.0006f}, {0.01864f, -0.0177f, 0.0006f}, {0.009f, 0.01f, -0.017f}, -0.0256f, 0.0009f, 4.0f, 3.5f},
};
// clang-format on

constexpr float heightEnd = 0.0083f;
// The ruler's pose for the height, in its parent's space. The lesson's test compares this position
// exactly, so the two must change together.
constexpr Vec3 uprightRuler{-0.025f, -0.005f, -0.0167f}, uprightAngles{180, -1.52587f, -179.94f};
constexpr Vec3 restingRuler{-0.0427f, -0.005f, -0.0167f}, restingAngles{180, 0, -180};
// The lying ruler's angles are shared by the six fruits, while its position comes from the fruit's
// `flatRuler`.
constexpr Vec3 flatAngles{182, 0, -90};
constexpr float markY = -0.0177f;

}  // namespace

// The index is the row's place in `fruits`, so the table must keep the order of FRUIT_IDX. A value
// outside the table gives null, which callers take as no fruit. The rows are static, so callbacks
// may hold the pointer after the call that fetched it has returned.
const FruitData* fruitData(FRUIT_IDX idx) {
    const int index = int(idx);
    return index >= 0 && index < int(std::size(fruits)) ? &fruits[index] : nullptr;
}

const List<FRUIT_IDX>& allFruits() {
    static const List<FRUIT_IDX> all{FRUIT_IDX::Apple,      FRUIT_IDX::Plum,  FRUIT_IDX::Pear,
                                     FRUIT_IDX::WaterMelon, FRUIT_IDX::Peach, FRUIT_IDX::Avokado};
    return all;
}

// Joins the parts round the fruit's word: the prefix "Cut_" and the suffix "_1" would give
// "Sound_Cut_Plum_1" for the plum. No fruit gives an empty string.
String fruitSound(FRUIT_IDX idx, const String& prefix, const String& suffix) {
    const FruitData* fruit = fruitData(idx);
    return fruit ? "Sound_" + prefix + fruit->word + suffix : String();
}

// Gathers the fruit's four objects: whole, cut pieces, seed and the seed for the magnifier and
// ruler. None gives nullopt, so only callers that pass a real fruit may dereference the result
// unchecked.
std::optional<Models::FruitObjects> Models::objectsOf(FRUIT_IDX idx) const {
    switch (idx) {
        case FRUIT_IDX::Apple: return FruitObjects{Obj_Apple, Obj_Apple_Piece, Obj_Apple_Seed, Obj_Apple_Game_Seed};
        case FRUIT_IDX::Plum: return FruitObjects{Obj_Plum, Obj_Plum_Piece, Obj_Plum_Seed, Obj_Plum_Game_Seed};
        case FRUIT_IDX::Pear: return FruitObjects{Obj_Pear, Obj_Pear_Piece, Obj_Pear_Seed, Obj_Pear_Game_Seed};
        case FRUIT_IDX::WaterMelon:
            return FruitObjects{Obj_WaterMelon, Obj_WaterMelon_Piece, Obj_WaterMelon_Seed, Obj_WaterMelon_Game_Seed};
        case FRUIT_IDX::Peach: return FruitObjects{Obj_Peach, Obj_Peach_Piece, Obj_Peach_Seed, Obj_Peach_Game_Seed};
        case FRUIT_IDX::Avokado:
            return FruitObjects{Obj_Avokado, Obj_Avokado_Piece, Obj_Avokado_Seed, Obj_Avokado_Game_Seed};
        case FRUIT_IDX::None: break;
    }
    return std::nullopt;
}

// Returns a reference, so callers can set the flag as well as read it. The flags are listed in the
// order of FRUIT_IDX, and the index is checked before it reaches the array.
bool& Models::isClear(FRUIT_IDX idx) {
    bool* flags[] = {&IsClear_Apple,      &IsClear_Plum,  &IsClear_Pear,
                     &IsClear_WaterMelon, &IsClear_Peach, &IsClear_Avokado};
    if (!fruitData(idx)) fail("no fruit");
    return *flags[int(idx)];
}

bool Models::allClear() const {
    return IsClear_Apple && IsClear_Plum && IsClear_Pear && IsClear_WaterMelon && IsClear_Peach && IsClear_Avokado;
}

// Hides the six whole fruits first, so that at most one shows; None leaves them all hidden. Pieces
// and seeds are not touched.
void Models::SetFruit(FRUIT_IDX idx) {
    hide(Obj_Apple, Obj_Plum, Obj_Pear, Obj_WaterMelon, Obj_Peach, Obj_Avokado);
    if (const auto fruit = objectsOf(idx)) fruit->whole->show();
}

void Models::HideGame() {
    for (const FRUIT_IDX idx : allFruits()) {
        const FruitObjects fruit = *objectsOf(idx);
        hide(fruit.whole, fruit.pieces, fruit.seed, fruit.gameSeed);
    }
}

// Lets the pupil turn the seed about both axes or stops it. Turning on keeps the present angles;
// turning off also applies the rest angles, so a caller that wants another pose must set it
// afterwards.
void Models::SetSeedRotation(FRUIT_IDX idx, bool isRotation) {
    const auto fruit = objectsOf(idx);
    if (!fruit) return;
    const Ref<TovinDragRotate> turning = fruit->gameSeed->get<TovinDragRotate>();
    turning->xFlag = turning->yFlag = isRotation;
    if (isRotation) return;
    (idx == FRUIT_IDX::Plum ? fruit->seed : fruit->gameSeed)->setLocalEuler(fruitData(idx)->restAngles);
}

void Models::Set_KnifeBlade() { ui().Blade->show(); }

void Models::Set_Magnifier(FRUIT_IDX idx) {
    logInfo(" ** Set_Magnifier " + enumName(idx) + "::");
    show(Obj_DomaGame, Obj_Magnifier);
    SetSeedRotation(idx, true);
    const FruitData* data = fruitData(idx);
    if (!data) return;
    Obj_Magnifier->setLocalPosition(data->magnifierAt);
    objectsOf(idx)->gameSeed->show();
    objectsOf(idx)->gameSeed->setLocalScale(data->magnifiedScale);
    // Comes last because the lens is fitted to the seed's bounds, which depend on the magnifier's
    // and the seed's placing and scale above.
    fitLens(*objectsOf(idx)->gameSeed);
}

// Centres the lens on the seed as the camera sees it, and shrinks it round a small seed. Without a
// camera, a renderer in the seed, or a seed lying beyond the lens, the lens keeps the scene's
// scale at its parent's origin.
void Models::fitLens(Node& seed) {
    // The glass's radius within the rim in the lens's own units, the room left round the seed, and how far a small
    // seed's lens shrinks from the scene's.
    constexpr float glass = 2.8f, room = 1.12f, smallest = 0.6f;
    if (!Lens) return;
    // The scene's scale is remembered once, before the first fit changes it. Later fits start
    // again from it; otherwise the lens would shrink further with every seed.
    if (!lensScale_) lensScale_ = Lens->localScale();
    Lens->setLocalPosition(Vec3::zero);
    Lens->setLocalScale(*lensScale_);
    const Ref<Camera> camera = Camera::main();
    std::optional<Bounds> box;
    for (Ref<Renderer> renderer : seed.getAllInChildren<Renderer>()) {
        if (box)
            box->include(renderer->bounds());
        else
            box = renderer->bounds();
    }
    if (!camera || !box) return;
    // Where the line of sight to the seed's middle crosses the lens's plane, and how large the seed shows there: the
    // pupil turns the seed, so its longest half counts every way.
    const Vec3 eye = camera->node().position(), ahead = camera->node().forward();
    // Depths are measured along the camera's forward direction, not as straight distances, so that
    // their ratio holds for a seed off the middle of the view too.
    const float lensDepth = dot(Lens->position() - eye, ahead), seedDepth = dot(box->center - eye, ahead);
    if (lensDepth <= 0 || seedDepth <= lensDepth) return;
    // By similar triangles, with the lens at depth 2 and the seed at 4 this is 0.5. The point
    // halfway along the line to the seed lies in the lens's plane, and a half-length of 1 shows
    // there as 0.5, or 0.56 with the room added.
    const float near = lensDepth / seedDepth;
    Lens->setPosition(eye + (box->center - eye) * near);
    const Vec3 half = box->extents();
    const float seen = std::max({half.x, half.y, half.z}) * near * room;
    const float radius = glass * Lens->worldScale().x;
    // A seed that needs 0.8 of the glass gets a lens of 0.8 its scene scale, one that needs 0.3
    // stops at 0.6, and one larger than the glass keeps the full scale.
    Lens->setLocalScale(*lensScale_ * std::clamp(seen / radius, smallest, 1.f));
}

void Models::Set_Ruler(FRUIT_IDX idx) {
    Obj_Magnifier->hide();
    show(Obj_DomaGame, Obj_Ruler);
    SetSeedRotation(idx, false);
    const FruitData* data = fruitData(idx);
    if (!data) return;
    objectsOf(idx)->gameSeed->setLocalScale(data->rulerScale);
    // Must follow SetSeedRotation, whose rest angles would otherwise replace the pose for
    // measuring.
    objectsOf(idx)->gameSeed->setLocalEuler(data->rulerAngles);
}

// Puts both marks back at their start, hidden until Start_Ruler_Guide shows them. `isRow` means
// the width.
void Models::Reset_Ruler_Guide(bool isRow) {
    hide(Obj_Ruler_Guide, Obj_Ruler_Standard);
    const float x = isRow ? 0.00069f : 0.00011f;
    Obj_Ruler_Guide->setLocalPosition({x, markY, 0.0058f});
    Obj_Ruler_Standard->setLocalPosition({x, markY, isRow ? 0.0058f : 0.0006f});
}

// Slides the guide for one second to the seed's other end while the standard mark stays. The
// callback runs even if the measurement has been left meanwhile, so callers compare `measurement`
// in it.
void Models::Start_Ruler_Guide(bool isRow, Callback<> callback) {
    show(Obj_Ruler_Guide, Obj_Ruler_Standard);
    const FruitData* data = fruitData(CurrentFruitIdx);
    const Vec3 target = !data ? Vec3::zero : isRow ? data->widthGuide : data->heightGuide;
    tween::moveLocal(Obj_Ruler_Guide, target, 1).onComplete(callback);
}

void Models::Set_Ruler_Height() {
    Reset_Ruler_Guide(false);
    Obj_Ruler->node().setLocalPosition(uprightRuler);
    Obj_Ruler->node().setLocalEuler(uprightAngles);
    logInfo(" *** Set_Ruler_Height : " + enumName(CurrentFruitIdx));
    const FruitData* data = fruitData(CurrentFruitIdx);
    if (!data) return;
    // The run's number is kept by value: if it was 3 and StopMeasuring makes it 4, the old guide's
    // end shows neither the size nor the button.
    const int run = measurement;
    Obj_Ruler->RunRuler(heightEnd, Ruler::Block_State::Stay, [this, data, run] {
        logInfo("Run");
        Start_Ruler_Guide(false, [this, data, run] {
            if (run != measurement) return;
            ui().Set_Size(true, data->height);
            ui().Btn_Ruler_Width->node().show();
        });
    });
}

// Turns the ruler flat, then repeats the height's chain for the width, ending with the pen
// enabled.
void Models::Set_Ruler_Width() {
    Reset_Ruler_Guide(true);
    const FruitData* data = fruitData(CurrentFruitIdx);
    // Reset_Ruler_Guide has already placed the marks at 0.00069, so only fruits with another start
    // move them, such as the apple at 0.0004. The exact comparison works because both sides come
    // from the same float literal.
    if (data && data->widthMarkX != 0.00069f) {
        const Vec3 mark{data->widthMarkX, markY, 0.0058f};
        Obj_Ruler_Guide->setLocalPosition(mark);
        Obj_Ruler_Standard->setLocalPosition(mark);
    }
    if (!data) return;
    const int run = measurement;
    tween::moveLocal(Obj_Ruler, data->flatRuler, 1);
    // The move and the turn both last a second, and the turn's end starts the next step.
    tween::rotateLocal(Obj_Ruler, flatAngles, 1).onComplete([this, data, run] {
        // Checked before the ruler runs too, or a turn finishing after StopMeasuring would set the
        // ruler going again.
        if (run != measurement) return;
        Obj_Ruler->RunRuler(data->widthEnd, Ruler::Block_State::Stay_Horizontal, [this, data, run] {
            logInfo("Stay_Horizontal");
            Start_Ruler_Guide(true, [this, data, run] {
                if (run != measurement) return;
                ui().Set_Size(false, data->width);
                enable(ui().Btn_Pen);
                narrate("Sound_Global_3_2");
            });
        });
    });
}

// Clears the tools, seeds and size labels away and restores the poses for measuring. Whole fruits
// and pieces are left to HideGame, and pending callbacks to StopMeasuring.
void Models::Reset_MissionObject() {
    hide(ui().Img_Rotation, ui().Blade, Obj_DomaGame, Obj_Magnifier, Obj_Ruler);
    tween::moveLocal(Obj_Ruler, restingRuler, 0.1f);
    tween::rotateLocal(Obj_Ruler, restingAngles, 0.1f);
    for (const FRUIT_IDX idx : {FRUIT_IDX::Plum, FRUIT_IDX::Apple, FRUIT_IDX::Pear, FRUIT_IDX::WaterMelon,
                                FRUIT_IDX::Peach, FRUIT_IDX::Avokado}) {
        const FruitObjects fruit = *objectsOf(idx);
        hide(fruit.seed, fruit.gameSeed);
        fruit.gameSeed->setLocalScale(fruitData(idx)->rulerScale);
        fruit.gameSeed->setLocalEuler(fruitData(idx)->rulerAngles);
    }
    // Runs after the loop, so that the rest angles it applies are not overwritten by the ruler's.
    SetSeedRotation(CurrentFruitIdx, false);
    hide(ui().Txt_SizeHeight->node().parent(), ui().Txt_SizeWidth->node().parent());
}

// Raising the number makes the callbacks of the run under way give up, and the ruler is given the
// state None with an empty callback.
void Models::StopMeasuring() {
    ++measurement;
    Obj_Ruler->RunRuler(0, Ruler::Block_State::None, {});
}

// Goes to the menu without checking the present state.
void Models::OnTacking() {
    logInfo("*** [ Models ] OnTacking : ");
    changeState(ContentStates::MENU);
}

}  // namespace vq::app::e141001083
