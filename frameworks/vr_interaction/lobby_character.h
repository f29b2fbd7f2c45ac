#pragma once

#include "engine/engine.h"

namespace vq::app::vr_interaction {

/// A character with a random body, face and accessory, each shown in the detail that suits the player's distance.
class LobbyCharacterLOD : public Component {
public:
    struct LODInfo {
        float lodDistance = 0;  ///< used while the player is nearer than this
        String objectName;      ///< a path below the character; empty for "nothing to wear"
        Ref<Node> gameObject;

        VQ_EXPOSE(LODInfo, lodDistance, objectName)
    };
    struct CharacterInfo {
        List<LODInfo> lodCloth;  ///< in the order in which they are tried

        VQ_EXPOSE(CharacterInfo, lodCloth)
    };

    List<CharacterInfo> characterInfos;
    List<CharacterInfo> lodFace;
    List<CharacterInfo> lodAcc;

private:
    void wake() override;
    void update() override;
    /// Hides all the variants, and picks one.
    CharacterInfo choose(List<CharacterInfo>& variants);

    CharacterInfo targetInfos;
    CharacterInfo targetFaceInfos;
    CharacterInfo targetAcc;

    VQ_EXPOSE(LobbyCharacterLOD, characterInfos, lodFace, lodAcc)
};

}  // namespace vq::app::vr_interaction
