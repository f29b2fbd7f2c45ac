#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Takes a digital textbook's link, such as "velquin://?contentid=151001003". From then on it keeps a child named
/// "OnHollinPlay" alive, by which lessons know to quit at their end.
class Common_LinkingManager : public Component {
public:
    /// The one that woke last.
    static inline Ref<Common_LinkingManager> Instance;

    Ref<Node> _OnHollinPlay;

    /// The linked lesson's content code; "" without a link.
    const String& SceneName() const { return m_sceneName; }
    /// The value as the link gave it.
    const String& ContentId() const { return m_contentid; }
    bool OnInited() const { return m_onInited; }

    /// Ignores links of any other form.
    void QueryHandler(String link);

private:
    void wake() override { Instance = this; }
    void start() override;
    void Instance_LinkActivated(String link) { QueryHandler(link); }

    String m_sceneName, m_contentid;
    bool m_onInited = false;

    VQ_EXPOSE(Common_LinkingManager, _OnHollinPlay, QueryHandler)
};

}  // namespace vq::app
