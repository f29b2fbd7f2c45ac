/*
 * A click here mostly sets flags and a clock, and update() draws the effect frame by frame until
 * the clock runs out. A running group button also drives its neighbours' look through step(),
 * which is why a click halts their clocks. The texture toggle has no clock and does all its work
 * in the click.
 */
#include "frameworks/marker_kit/buttons/export_looks.h"

namespace vq::app::marker_kit {

void ExportAlphaCtrl::update() {
    if (!m_bUpdate) return;
    m_fDeltaTime = std::min(m_fDeltaTime + Time::delta(), 1.0f);
    m_bUpdate = m_fDeltaTime < 1;
    // The clock is capped at 1, so the last frame lands exactly on m_fAlpha or 0. With m_fAlpha
    // 0.8, a fade-out stands at 0.6 after 0.25 seconds.
    const Color color = Color::white.withAlpha(m_fAlpha * (m_bOff ? 1 - m_fDeltaTime : m_fDeltaTime));
    for (Ref<Node> target : m_objTargets) target->get<Renderer>()->material()->setColor(color);
}

void ExportGroupButton::OnClick() {
    // Must precede the restart below, or a list naming this button would stop it.
    for (Ref<ExportGroupButton> other : m_srcOther) other->m_bUpdate = false;
    m_bUpdate = true;
    m_fDeltaTime = 0;
}

void ExportGroupButton::update() {
    if (!m_bUpdate) return;
    m_fDeltaTime += Time::delta();
    // The frame that passes two seconds still steps, so the effect reaches its end.
    m_bUpdate = m_fDeltaTime <= 2;
    step(m_fDeltaTime);
}

void ExportBtnAlpha::step(float elapsed) {
    const float alpha = m_fAlpha * elapsed * 0.5f;
    for (Ref<ExportGroupButton> other : m_srcOther)
        other->m_objTarget->get<Graphic>()->color = Color::white.withAlpha(1 - alpha);
    m_objTarget->get<Graphic>()->color = Color::white.withAlpha(alpha);
}

void ExportDrawTextureChange::OnClick() {
    if (!m_texTarget) return;
    m_bActive = !m_bActive;
    const Shared<Texture> shown = m_bActive ? m_texTarget : m_texOrg;
    for (Ref<Image> image : m_srcTarget) {
        if (!image) continue;
        if (m_bActive) m_texOrg = image->sprite();
        image->setSprite(shown);
    }
    for (int index = 0; index < m_objTarget.size(); ++index) {
        if (!m_objTarget[index]) continue;
        const Shared<Material> material = m_objTarget[index]->get<Renderer>()->material();
        // Read before setTexture() below overwrites it.
        if (m_bActive && index == 0) m_texOrg = material->texture();
        material->setTexture(shown);
    }
}

}  // namespace vq::app::marker_kit
