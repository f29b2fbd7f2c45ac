#pragma once

#include "engine/engine.h"
#include "shell/core/unique_component.h"

namespace vq::app::event_graph {

/// The base of a component of which the lesson's first outlives its scene, and later ones remove themselves.
template <class T>
class SingletonComponentSTR : public UniqueComponent<T, SingletonRules{.searchScenes = false,
                                                                       .home = "[ {name} ]",
                                                                       .keepAcrossScenes = Keep::WhenClaimed,
                                                                       .duplicate = Duplicate::RemovesItself}> {
public:
    /// Makes one, which is not kept, when there is none.
    static void CheckInstance() { T::Instance(); }

protected:
    /// For `wake`. False for a duplicate, which is gone then.
    bool SetInstance() { return this->claimInstance(); }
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
