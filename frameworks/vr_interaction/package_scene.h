#pragma once

#include "frameworks/event_graph/objects/event_object.h"
#include "frameworks/event_graph/services/dialog_text.h"

namespace vq::app::vr_interaction {

/// The back key: from a sub-scene to the package's start scene, and from there to the catalogue.
class EscapeButtonManager_QEV : public event_graph::SingletonComponentSTR<EscapeButtonManager_QEV> {
public:
    String exSceneName;                 ///< the start scene; if empty, that of the object "ADFlowManager"
    bool isUsedCalderVRScript = false;  ///< the scenes have the VR camera controller, not the AR one
    List<String> destroyObj;            ///< names of objects that must not follow into the start scene

private:
    void wake() override;
    void start() override;
    void update() override;
    void leaveViewer() const;
    void goToCatalogue();

    String idxSceneName;  ///< empty switches the key off

    VQ_EXPOSE(EscapeButtonManager_QEV, exSceneName, isUsedCalderVRScript, destroyObj)
};

/// Fetches the dialog text from a package of the current lesson on the server.
class XmlPreLoader_QEV : public Component {
public:
    String fileName;       ///< of the text asset
    String txtBundleName;  ///< of the package

private:
    void start() override { run(fetch()); }
    Routine fetch();

    VQ_EXPOSE(XmlPreLoader_QEV, fileName, txtBundleName)
};

/// A menu entry that silences everything and leaves for the catalogue.
class UIMenuButtonExit : public event_graph::EventObject {
public:
    List<Ref<AudioSource>> allAudioSources;  ///< those that it stopped

    void OnExecute() override;

    VQ_EXPOSE(UIMenuButtonExit)
};

}  // namespace vq::app::vr_interaction
