/*
 * Runs the map by polling: wake() dims and locks the icons, OpenSite() unlocks one, and update()
 * watches for icons whose drag component reports them arranged. A newly arranged icon has its
 * point hidden, its mark and model shown and its magnifier offered, the palace after a short
 * delay. Each step guards itself, because update() calls it again after the work is done. The wall
 * and the way are uncovered by tweens that start when their play flags are set.
 */
#include "lessons/e15/e152002107/ui_canvas.h"

namespace vq::app::e152002107 {

const List<SITE>& allSites() {
    static const List<SITE> sites{SITE::Gyeongbokgung, SITE::Jongmyo,    SITE::Sajikdan,   SITE::Bosingak,
                                  SITE::Dongdaemoon,   SITE::Bugdaemoon, SITE::Seodaemoon, SITE::Namdaemoon};
    return sites;
}

const List<SITE>& gates() {
    static const List<SITE> order{SITE::Dongdaemoon, SITE::Seodaemoon, SITE::Namdaemoon, SITE::Bugdaemoon};
    return order;
}

Models::SiteObjects Models::objectsOf(SITE site) const {
    switch (site) {
        case SITE::Gyeongbokgung: return {Icon_Gyeongbokgung, Point_Gyeongbokgung, Gyeongbokgung};
        case SITE::Jongmyo: return {Icon_Jongmyo, Point_Jongmyo, Jongmyo};
        case SITE::Sajikdan: return {Icon_Sajikdan, Point_Sajikdan, Sajikdan};
        case SITE::Bosingak: return {Icon_Bosingak, Point_Bosingak, Bosingak};
        case SITE::Dongdaemoon: return {Icon_Dongdaemoon, Point_Dongdaemoon, Dongdaemoon};
        case SITE::Bugdaemoon: return {Icon_Bugdaemoon, Point_Bugdaemoon, Bugdaemoon};
        case SITE::Seodaemoon: return {Icon_Seodaemoon, Point_Seodaemoon, Seodaemoon};
        case SITE::Namdaemoon: return {Icon_Namdaemoon, Point_Namdaemoon, Namdaemoon};
    }
    // A value outside the enum yields empty references.
    return {};
}

bool* Models::placedFlag(SITE site) {
    switch (site) {
        case SITE::Bosingak: return &isCheck_Bosingak;
        case SITE::Dongdaemoon: return &isCheck_Dongdaemoon;
        case SITE::Bugdaemoon: return &isCheck_Bugdaemoon;
        case SITE::Seodaemoon: return &isCheck_Seodaemoon;
        case SITE::Namdaemoon: return &isCheck_Namdaemoon;
        // The palace, Jongmyo and Sajikdan have no flag here, so GateStep(), which dereferences
        // the result unchecked, must not be called for them.
        default: return nullptr;
    }
}

void Models::wake() {
    SetIconCollider();
    for (const SITE site : allSites()) SetIconAlpha(objectsOf(site).icon, 0.5f);
}

void Models::SetIconActive(bool on) {
    for (const SITE site : allSites()) objectsOf(site).icon->setActive(on);
}

void Models::SetPointActive(bool on) {
    for (const SITE site : allSites()) objectsOf(site).point->setActive(on);
}

// Child 0 must carry the sprite; its colour becomes white at the given alpha, replacing any tint.
void Models::SetIconAlpha(Ref<Node> icon, float a) { icon->child(0)->get<SpriteRenderer>()->color = Color(1, 1, 1, a); }

void Models::SetIconDraggable(Ref<Node> icon, bool on) { icon->get<Collider>()->setEnabled(on); }

void Models::SetIconCollider() {
    for (const SITE site : allSites()) SetIconDraggable(objectsOf(site).icon, false);
}

// Switches the four gates only; Bosingak's icon is left as it is, and so is every icon's alpha.
void Models::SetIconBoxCollider(bool on) {
    for (const SITE gate : gates()) SetIconDraggable(objectsOf(gate).icon, on);
}

void Models::SetGyeongbokGung(bool on) {
    for (const Ref<Node> part : Gyeongbokgungs) part->setActive(on);
}

void Models::SetBoxCollider(bool on) {
    for (const Ref<Collider> collider : Colliders) collider->setEnabled(on);
}

void Models::OpenSite(SITE site) {
    const Ref<Node> icon = objectsOf(site).icon;
    SetIconAlpha(icon, 1);
    UI_Canvas::SetIconMenuAlphe(ui().screenOf(site).label, 1);
    SetIconDraggable(icon, true);
}

bool Models::arranged(Ref<Node> icon) { return icon->get<ObjectMouseMove>()->arrangement; }

void Models::Place(SITE site) {
    const SiteObjects objects = objectsOf(site);
    objects.point->hide();
    SetIconDraggable(objects.icon, false);
    objects.icon->child(1)->show();
    if (objects.model) objects.model->show();
}

void Models::Gyeongbokgung_Step() {
    // isCheck_Gyeongbokgung turns true only when the timer fires, so isPlacingGyeongbokgung covers
    // the half second before that; without it, further updates would start more timers.
    if (isCheck_Gyeongbokgung || isPlacingGyeongbokgung || !arranged(Icon_Gyeongbokgung)) return;
    isPlacingGyeongbokgung = true;
    Map_Bases[0]->show();
    Point_Gyeongbokgung->hide();
    SetIconDraggable(Icon_Gyeongbokgung, false);
    Icon_Gyeongbokgung->child(1)->show();
    startTimer(0.5f, [this] {
        show(ui().UI_MoonInfo, ui().Magnifier_Gyeon, ui().BtnMagifiers[int(SITE::Gyeongbokgung)], Gyeongbokgung);
        isCheck_Gyeongbokgung = true;
    });
}

void Models::JongmyoSajikdan_Step() {
    for (const SITE site : {SITE::Jongmyo, SITE::Sajikdan}) {
        // The model's own active state serves as the placed flag, so both models must start
        // hidden. Either site may come first, as continue passes on to the other.
        if (objectsOf(site).model->active() || !arranged(objectsOf(site).icon)) continue;
        Place(site);
        // The button list is indexed by enum value and must follow the order of SITE: Sajikdan
        // takes entry 2.
        show(ui().screenOf(site).magnifier, ui().BtnMagifiers[int(site)]);
    }
}

void Models::GateStep(SITE site) {
    bool& placed = *placedFlag(site);
    if (placed || !arranged(objectsOf(site).icon)) return;
    Place(site);
    placed = true;
    show(ui().screenOf(site).magnifier, ui().BtnMagifiers[int(site)]);
}

void Models::Reveal(bool& isPlaying, float& value, Ref<Renderer> shader, const char* property) {
    // The flag stays set while the tween runs, so the check for a running tween keeps update()
    // from starting another on top of it.
    if (!isPlaying || !tween::of(shader).empty()) return;
    const Shared<Material> material = shader->material();
    // Starts from the current value, so the wall runs from -1 to 1 and the way from 0 to 1 in the
    // same duration. The callbacks hold references to the caller's value and flag, which must
    // outlive the tween.
    tween::value(shader, value, 1, 3, [&value, material, property](float x) {
        value = x;
        // Clearing the flag on completion stops update() from starting the tween again.
        material->setFloat(property, x);
    }).onComplete([&isPlaying] { isPlaying = false; });
}

void Models::update() {
    Gyeongbokgung_Step();
    JongmyoSajikdan_Step();
    Dongdaemoon_Step();
    Seodaemoon_Step();
    NamDaemoon_Step();
    Bugdaemoon_Step();
    Bosingak_Step();
    Reveal(isPlayWall, WallShaderX, WallShader, "_pan");
    Reveal(isPlayWay, WayShaderX, WayShader, "_silde");
}

}  // namespace vq::app::e152002107
