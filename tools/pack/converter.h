#pragma once

#include "tools/pack/asset_table.h"
#include "tools/pack/wiring.h"

namespace vq::pack {

/// What all documents of one lesson share while they are compiled.
struct Workshop {
    explicit Workshop(Scope& scope) : scope(scope), classes(scope), assets(scope, classes), outliner(scope) {}

    /// Declares the assets that the outliner has come across.
    void collectAssets();

    Scope& scope;
    Classes classes;
    AssetTable assets;
    Outliner outliner;
    int unnamedPrototypes = 0;
};

/// Turns the text of values into the packed form that SceneBuilder reads, as seen from one node or from an asset.
/// Its parts: converter.cpp (plain values and assets), references.cpp (nodes, components and wiring) and calls.cpp.
class Converter {
public:
    /// For an asset, which sees no scene.
    explicit Converter(Workshop& workshop) : workshop_(workshop) {}
    Converter(Workshop& workshop, NodeTree& tree, const PlannedNode& node)
        : workshop_(workshop), tree_(&tree), node_(&node), context_(node.context()) {}

    /// These report mistakes and leave those fields out.
    Value fields(const TypeInfo& type, const std::vector<Assignment>& assignments);
    /// With the references that its text leaves out wired by name.
    Value fields(const PlannedComponent& component);
    Value assetFields(const TypeInfo& type, const Yaml& text);

private:
    /// A node's path with the class and number that may follow it: "Voice:AudioSource#2".
    struct Address {
        std::string path;
        const TypeInfo* type = nullptr;
        int number = 0;
    };
    struct Call {
        std::string targets;
        std::string member;
        std::optional<Yaml> argument;
        Place place;
    };
    using ClassTest = std::function<bool(const TypeInfo&)>;

    Value convert(const Yaml& text, const ValueShape& shape);
    Value color(const Yaml& text);
    Value list(const Yaml& text, const ValueShape& element);
    Value record(const Yaml& text, const TypeInfo& type);
    Value asset(const Yaml& text, const ValueShape& shape);
    Value newAsset(const TypeInfo& type, const Yaml& text);
    std::vector<Value> assetsMatching(const Yaml& pattern, const ValueShape& shape);

    Value reference(const Yaml& text, const ValueShape& shape);
    Value prototype(const Yaml& text, const ValueShape& shape);
    std::vector<Value> references(const Yaml& text, const ValueShape& shape);
    std::optional<Value> wire(const Field& field, const PlannedComponent& component);
    Address addressOf(const std::string& text, Place place) const;
    /// The nodes that an address means, among those with a component that passes the test; any node if `orNode`.
    /// An address that names no node but a class is changed to say so.
    std::vector<const PlannedNode*> nodesAt(Address& address, const ClassTest& test, bool orNode, Place place) const;
    static std::vector<Target> componentsAt(const PlannedNode& node, const Address& address, const ClassTest& test);
    [[noreturn]] void rejectAddress(const Address& address, const std::string& lack, Place place) const;
    static Value pack(Target target);

    Value event(const Yaml& text, const ValueShape& shape);
    void addCalls(const Call& call, const ValueShape& event, Value& calls);
    Target receiverOn(const PlannedNode& node, const Address& address, const Call& call) const;
    Value packCall(Target receiver, const Call& call, const ValueShape& event);

    Problems& problems() const { return workshop_.scope.problems(); }

    Workshop& workshop_;
    NodeTree* tree_ = nullptr;
    const PlannedNode* node_ = nullptr;
    std::string context_;
};

Value packedAsset(const DeclaredAsset& asset);

}  // namespace vq::pack
