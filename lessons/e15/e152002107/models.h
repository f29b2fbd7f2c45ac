#pragma once

#include "lessons/e15/e152002107/content_states.h"

namespace vq::app::e152002107 {

/// The sites, in the order of their magnifier highlights.
enum class SITE { Gyeongbokgung, Jongmyo, Sajikdan, Bosingak, Dongdaemoon, Bugdaemoon, Seodaemoon, Namdaemoon };

/// The map of Hanyang, the eight icons beside it and the points where they belong.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    Ref<Node> Map;
    List<Ref<Node>> Map_Bases;  ///< the palace's plot, then what grows around it while it is built
    Ref<Node> Way_Base, Gyeongbokgung;
    List<Ref<Node>> Gyeongbokgungs;  ///< the palace's parts, shown in the order 3, 2, 0, 1
    Ref<Node> Jongmyo, Bosingak, Sajikdan, Dongdaemoon, Seodaemoon, Namdaemoon, Bugdaemoon;
    Ref<Renderer> WayShader, WallShader;  ///< reveal by "_silde" from 0 to 1 and by "_pan" from -1 to 1
    Ref<Node> Icon_Menu;
    Ref<Node> Icon_Gyeongbokgung, Icon_Jongmyo, Icon_Sajikdan, Icon_Bosingak, Icon_Dongdaemoon, Icon_Namdaemoon,
        Icon_Bugdaemoon, Icon_Seodaemoon;
    Ref<Node> Point_Gyeongbokgung, Point_Jongmyo, Point_Sajikdan, Point_Bosingak, Point_Dongdaemoon, Point_Namdaemoon,
        Point_Bugdaemoon, Point_Seodaemoon;
    List<Ref<Collider>> Colliders;
    bool isCheck_Gyeongbokgung = false, isCheck_JongmyoSajikdan = false, isCheck_Bosingak = false,
         isCheck_Dongdaemoon = false, isCheck_Namdaemoon = false, isCheck_Bugdaemoon = false,
         isCheck_Seodaemoon = false;
    bool isPlayWall = false, isPlayWay = false;
    float WallShaderX = -1, WayShaderX = 0;

    /// What belongs to one site on the map.
    struct SiteObjects {
        Ref<Node> icon, point, model;
    };
    SiteObjects objectsOf(SITE site) const;
    /// The placed flag of a gate or of the bell pavilion; empty for the others.
    bool* placedFlag(SITE site);

    void SetIconActive(bool on);
    void SetPointActive(bool on);
    static void SetIconAlpha(Ref<Node> icon, float a);
    void SetIconCollider();
    void SetIconBoxCollider(bool on);
    void SetGyeongbokGung(bool on);
    void SetBoxCollider(bool on);
    void ResetMission() { isStartMission = false; }
    /// Lets the pupil drag the site's icon, at full strength with its label.
    void OpenSite(SITE site);
    static void SetIconDraggable(Ref<Node> icon, bool on);

    void Gyeongbokgung_Step();
    void JongmyoSajikdan_Step();
    void Dongdaemoon_Step() { GateStep(SITE::Dongdaemoon); }
    void Seodaemoon_Step() { GateStep(SITE::Seodaemoon); }
    void NamDaemoon_Step() { GateStep(SITE::Namdaemoon); }
    void Bugdaemoon_Step() { GateStep(SITE::Bugdaemoon); }
    void Bosingak_Step() { GateStep(SITE::Bosingak); }

private:
    void wake() override;
    void update() override;
    static bool arranged(Ref<Node> icon);
    void GateStep(SITE site);
    /// Point away, icon fixed with its mark, model shown.
    void Place(SITE site);
    void Reveal(bool& isPlaying, float& value, Ref<Renderer> shader, const char* property);

    bool isPlacingGyeongbokgung = false;

    VQ_EXPOSE(Models, Map, Map_Bases, Way_Base, Gyeongbokgung, Gyeongbokgungs, Jongmyo, Bosingak, Sajikdan, Dongdaemoon,
              Seodaemoon, Namdaemoon, Bugdaemoon, WayShader, WallShader, Icon_Menu, Icon_Gyeongbokgung, Icon_Jongmyo,
              Icon_Sajikdan, Icon_Bosingak, Icon_Dongdaemoon, Icon_Namdaemoon, Icon_Bugdaemoon, Icon_Seodaemoon,
              Point_Gyeongbokgung, Point_Jongmyo, Point_Sajikdan, Point_Bosingak, Point_Dongdaemoon, Point_Namdaemoon,
              Point_Bugdaemoon, Point_Seodaemoon, Colliders, SetGyeongbokGung, SetBoxCollider, ResetMission)
};

const List<SITE>& allSites();
const List<SITE>& gates();

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e152002107
