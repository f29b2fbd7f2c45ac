#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220001102 {

using namespace marker_kit;

/// The search for the twelve species, and their placing on four land and two water places.
class Manager_m220001102 : public Component {
public:
    enum class SCENE2_TEMPLATE {
        Bear,
        Capitata,
        Crane,
        Eagle,
        Goat,
        Iris,
        Lenok,
        Otter,
        Senticosus,
        Snake,
        Tanakia,
        WaterBug,
        None,
    };
    static constexpr int placeCount = 6;
    static constexpr int firstWaterPlace = 4;

    static bool isWater(SCENE2_TEMPLATE species) {
        return species == SCENE2_TEMPLATE::Lenok || species == SCENE2_TEMPLATE::Tanakia ||
               species == SCENE2_TEMPLATE::WaterBug;
    }
    static bool isBird(SCENE2_TEMPLATE species) {
        return species == SCENE2_TEMPLATE::Crane || species == SCENE2_TEMPLATE::Eagle;
    }

    List<Shared<AudioClip>> m_audio, m_audioEffect;
    Shared<AudioClip> m_audioBGM, m_audioBGM_WAR;

    Nodes m_objScene1Template;  ///< each with a child "Collider"
    List<bool> m_bScene1Find;
    Event<> m_eventScene1Complete;

    Nodes m_objScene2Template;
    Nodes m_objScene2RenderTexture, m_objScene2RenderTexture_NotFind;
    Nodes m_objScene2Pos;  ///< each with a child "Collider"
    Nodes m_objScene2PosEffect;
    Nodes m_objScene2Name;
    Ref<Node> m_objScene2_NotFind;
    Ref<Node> m_objScene2_PrevButton;
    Ref<Image> m_recticle;
    Nodes m_objScene2_BtnModel;
    Nodes m_objScene2_BtnCameraModel;
    /// Shut with the species buttons while a model is in hand: the stepping buttons and the one back to the search,
    /// which would change the species shown beside the one held, so that setting it down or cancelling let go of
    /// another.
    Nodes m_objScene2_BtnShutInHand;
    Ref<Node> m_objScene2_Cancle, m_objScene2_Cancle2;

    List<SCENE2_TEMPLATE> m_eModel;  ///< per place
    int32_t m_iScene2_Select = 0;
    int32_t m_iScene2_SelectPos = 0;
    SCENE2_TEMPLATE m_eScene2_CurrentModel = SCENE2_TEMPLATE::None;

    void InitScene();
    void PlaySound(int32_t index) { playOnce(m_audio, index); }
    void PlaySoundEffect(int32_t index) { playOnce(m_audioEffect, index); }
    void PlaySound_BGM() { playLoop(m_audioBGM); }
    void PlaySound_BGM_WAR() { playLoop(m_audioBGM_WAR); }
    void StopSound_BGM_WAR();
    void RecticleColor() {
        if (m_recticle) m_recticle->color = Color(1, 1, 1, 1);
    }

    void Scene1_Find(SCENE2_TEMPLATE species);
    void Scene1_FindCheck();
    void Scene1_CheckComplete();
    void Scene1_Complete() { m_eventScene1Complete(); }

    void Scene2_init();
    void Scene2_SelectModel(int32_t index);
    void Scene2_PrevModel() { stepModel(-1); }
    void Scene2_NextModel() { stepModel(1); }
    void Scene2_SelectMode(SCENE2_TEMPLATE species) { m_eScene2_CurrentModel = species; }
    void Scene2_SelectPos(int32_t place);
    void Scene2_SelectCancle();
    void Scene2_SelectCancle2();
    void Scene2_SetModel(SCENE2_TEMPLATE species);

private:
    int speciesCount() const { return m_objScene1Template.size(); }
    bool found(int species) const { return m_bScene1Find.hasIndex(species) && m_bScene1Find[species]; }
    /// The place holding the species, or -1.
    int placeOf(SCENE2_TEMPLATE species) const;
    void setChoosable(int place, bool choosable);
    void setAllChoosable(bool choosable);
    /// Only the places that hold a species can be chosen.
    void choosableWhereTaken();
    void offerPlaces(int species);
    /// Shows the not-found notice for an unfound species, which then has no place to go.
    void noticeAndHold(int species);
    void showPicture(int species);
    /// Pictures, placeholders and button colliders after the found flags; the buttons shut beside a model in hand open.
    void refreshFound();
    /// No species button takes the gaze, nor any other that changes the species shown.
    void shutButtons();
    void showOnlyName(int species);
    void stepModel(int by);
    void moveUnder(SCENE2_TEMPLATE species, int place);
    /// Puts it back among the buttons: model hidden, button shown.
    void returnToButton(SCENE2_TEMPLATE species);
    void playOnce(const List<Shared<AudioClip>>& clips, int index);
    void playLoop(const Shared<AudioClip>& clip);

    VQ_EXPOSE(Manager_m220001102, m_audio, m_audioEffect, m_audioBGM, m_audioBGM_WAR, m_objScene1Template,
              m_bScene1Find, m_eventScene1Complete, m_objScene2Template, m_objScene2RenderTexture,
              m_objScene2RenderTexture_NotFind, m_objScene2Pos, m_objScene2PosEffect, m_objScene2Name,
              m_objScene2_NotFind, m_objScene2_PrevButton, m_recticle, m_objScene2_BtnModel, m_objScene2_BtnCameraModel,
              m_objScene2_BtnShutInHand, m_objScene2_Cancle, m_objScene2_Cancle2, m_eModel, m_iScene2_Select,
              m_iScene2_SelectPos, m_eScene2_CurrentModel, InitScene, PlaySound, PlaySoundEffect, PlaySound_BGM,
              PlaySound_BGM_WAR, StopSound_BGM_WAR, RecticleColor, Scene1_Find, Scene1_FindCheck, Scene1_CheckComplete,
              Scene1_Complete, Scene2_init, Scene2_SelectModel, Scene2_PrevModel, Scene2_NextModel, Scene2_SelectMode,
              Scene2_SelectPos, Scene2_SelectCancle, Scene2_SelectCancle2, Scene2_SetModel)
};

/// Counts its label up from 0 to a number over a set time.
class CountAnim_m220001102 : public Component {
public:
    int32_t m_iCount = 0;
    String m_strAdd;
    Ref<Text> m_textTarget;
    float m_fTime = 1;
    float m_fDeltaTime = 0;
    bool m_bActive = false;

    void ActiveTimer() {
        m_fDeltaTime = 0;
        m_bActive = true;
    }

private:
    void update() override;

    VQ_EXPOSE(CountAnim_m220001102, m_iCount, m_strAdd, m_textTarget, m_fTime, m_fDeltaTime, m_bActive, ActiveTimer)
};

}  // namespace vq::app::m220001102
