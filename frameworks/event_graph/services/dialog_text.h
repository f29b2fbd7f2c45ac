#pragma once

#include "engine/engine.h"

namespace vq::app::event_graph {

/// The base of a component of which the first one outlives its scene, and later ones remove themselves.
template <class T>
class SingletonComponentSTR : public Component {
public:
    /// Makes one, which is not kept, when there is none.
    static void CheckInstance() {
        if (!instance) instance = Node::create(formatText("[ {0} ]", shortTypeName(typeid(T))))->add<T>();
    }
    static Ref<T> Instance() {
        CheckInstance();
        return instance;
    }

protected:
    /// For `wake`. False for a duplicate.
    bool SetInstance() {
        if (instance && instance != this) {
            logInfo("Duplicated UniqueComponent <{0}>.", describe());
            destroyComponentNow();
            return false;
        }
        instance = static_cast<T*>(this);
        node().keepAcrossScenes();
        return true;
    }

private:
    static inline Ref<T> instance;
};

/// Keeps a lesson's dialog text for the whole run. Each lesson has its own, so that one never reads another's lines.
class DontDestroyString : public SingletonComponentSTR<DontDestroyString> {
public:
    /// Its readers share the position.
    struct Stream {
        Bytes bytes;
        size_t position = 0;
    };

    static const String& resourcesTextString() { return held_->text; }
    /// Forgets what was made of the earlier text.
    static void setResourcesTextString(const String& text);
    /// The root element; one without children if the text is no XML.
    static Shared<XmlElement> resourcesXml();
    static void setResourcesXml(Shared<XmlElement> document) { held_->xml = document; }
    static Shared<Stream> resourcesStream();
    static void setResourcesStream(Shared<Stream> stream) { held_->stream = stream; }

private:
    struct Held {
        String text;
        Shared<XmlElement> xml;  ///< read from the text when first asked for
        Shared<Stream> stream;
    };
    static inline PerLesson<Held> held_;

    VQ_EXPOSE(DontDestroyString)
};

}  // namespace vq::app::event_graph
