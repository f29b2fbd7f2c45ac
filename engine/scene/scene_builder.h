#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace vq {

class PackageContent;

/// What a packed list of nodes says that does not change between builds of it, read once: each node's name, parent and
/// classes of components, and each object's fields in the order that they are set. A package keeps one for each scene
/// and prototype that it builds, so that a scene loaded again, such as the catalogue after each lesson, looks up
/// nothing.
struct BuildPlan {
    struct Named {
        const String* name;
        const Value* packed;
        const Field* field;
        /// Whether the value names no node, prototype or asset.
        bool isPlain;
    };
    struct Fields {
        const TypeInfo* type = nullptr;  ///< of the object whose fields these are; another's are looked up again
        List<Named> order;
    };
    struct Component {
        const TypeInfo* type;  ///< null for a class that the application lacks
        const Value* fields;
        /// How many there are, so that a load leaves the packed data of an object that sets none unread.
        int fieldCount;
        Fields planned = {};
    };
    struct PlannedNode {
        const String* name;
        int parent;
        const Value* fields;
        int fieldCount;
        Fields planned = {};
        List<Component> components = {};
    };
    List<PlannedNode> nodes;
    /// The package's own assets that its values name, by the value: its entry.
    std::unordered_map<const Value*, int> ownAssets;
};

/// Makes dormant nodes from packed data, which lists parents before their children:
///
///     [{"name": …, "parent": index, "fields": {…}, "components": [{"type": …, "fields": {…}}]}]
///
/// A value is plain JSON, or one of
///
///     {"$node": index, "component": index}  {"$prototype": path, "component": type}  (or without a component)
///     {"$asset": path, "type": …}  {"$new": type, "fields": {…}}
class SceneBuilder {
public:
    // The parents of roots.
    static constexpr int inScene = -1;
    static constexpr int outsideScene = -2;

    /// Throws BadPackage or a Fault unless `createNodes` can make all of it.
    static void validate(const Value& nodes);
    static Shared<Asset> createAsset(const TypeInfo& type);

    /// `content` is searched for assets first.
    explicit SceneBuilder(PackageContent& content) : content_(content) {}

    /// `nodes` must outlive the builder, and `plan`, if given, be the one that the package keeps for them.
    void createNodes(const Value& nodes, int scene, std::shared_ptr<BuildPlan> plan = nullptr);
    void setFields();
    void setField(Object& object, const String& field, const Value& packed);

    const List<Ref<Node>>& roots() const { return roots_; }
    /// A node, or its component at an index from 0.
    Ref<Object> objectAt(int node, int component) const;
    /// The last packaged prototype that a value named.
    Ref<Node> usedPrototype() const { return usedPrototype_; }

    /// Gets the node, the component (or -1), the field and the text. Without one, a bad field counts as a fault.
    std::function<void(int, int, const String&, const String&)> onFault;

private:
    void setFieldsOf(int node, int component, const Value& fields, int fieldCount, BuildPlan::Fields& planned);
    static void planFields(const TypeInfo& type, const Value& fields, BuildPlan::Fields& planned);
    void writeField(Object& object, const Field* field, const String& name, const Value& packed);
    /// Whether a packed value names no node, prototype or asset, and so means itself.
    static bool isPlain(const Value& packed);
    Value unpack(const Value& packed);
    Value unpackAsset(const Value& packed);
    Value unpackPrototype(const Value& packed);

    PackageContent& content_;
    const Value* packedNodes_ = nullptr;
    std::shared_ptr<BuildPlan> plan_;
    bool isSettingPlanned_ = false;  ///< while the values written are the plan's own
    List<Ref<Node>> nodes_;
    List<List<Ref<Component>>> components_;
    List<Ref<Node>> roots_;
    Ref<Node> usedPrototype_;
};

}  // namespace vq
