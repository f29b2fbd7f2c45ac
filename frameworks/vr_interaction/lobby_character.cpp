/*
 * Picks one body, one face and one accessory at wake, after hiding the nodes of all candidates.
 * From then on the three picks have their detail levels switched each frame by the distance to the
 * player. A pick is a copy that already holds the nodes found at wake, so no search by name is
 * repeated.
 */
#include "frameworks/vr_interaction/lobby_character.h"

#include "frameworks/event_graph/services/player.h"

namespace vq::app::vr_interaction {

void LobbyCharacterLOD::wake() {
    targetInfos = choose(characterInfos);
    targetFaceInfos = choose(lodFace);
    targetAcc = choose(lodAcc);
}

LobbyCharacterLOD::CharacterInfo LobbyCharacterLOD::choose(List<CharacterInfo>& variants) {
    for (CharacterInfo& variant : variants) {
        for (LODInfo& level : variant.lodCloth) {
            if (!level.objectName.empty()) level.gameObject = node().find(level.objectName);
            if (level.gameObject) level.gameObject->hide();
        }
    }
    return variants.empty() ? CharacterInfo() : variants[Random::range(0, variants.size())];
}

void LobbyCharacterLOD::update() {
    const Ref<event_graph::InAppPlayer> player = event_graph::InAppPlayer::Instance();
    if (!player) return;
    const float away = distance(player->node().position(), node().position());
    for (const CharacterInfo* variant : {&targetFaceInfos, &targetInfos, &targetAcc}) {
        const List<LODInfo>& levels = variant->lodCloth;
        // The first level whose limit exceeds the distance wins, so the limits must rise: with 5,
        // 10 and 20, a player 7 away gets the second.
        const int shown = levels.indexWhere([away](const LODInfo& level) { return away < level.lodDistance; });
        for (int index = 0; index < levels.size(); ++index) {
            if (levels[index].gameObject) levels[index].gameObject->setActive(index == shown);
        }
    }
}

}  // namespace vq::app::vr_interaction
