#pragma once

#include <deque>
#include <functional>

#include "tools/pack/outline.h"

namespace vq {
class TypeInfo;
}

namespace vq::pack {

struct PlannedNode;

/// One value that the text gives to a field.
struct Assignment {
    std::string field;
    Place place;
    Yaml value;
};

struct PlannedComponent {
    const TypeInfo* type;
    Place place;
    std::vector<Assignment> assignments = {};
    bool othersMayStayEmpty = false;
    bool isImplied = false;  ///< only there because another one requires it
};

/// A node whose keys have been matched with classes; its values are still text.
struct PlannedNode {
    std::string name;
    std::string formerName;  ///< by which the template that made it still knows it
    Place place;
    Place usedAt;
    int index = -1;  ///< in the packed document; -1 for the parent of the roots
    PlannedNode* parent = nullptr;
    const PlannedNode* holder = nullptr;  ///< of a prototype that is written in place: the node with that field
    std::vector<PlannedNode*> children;
    std::vector<Assignment> assignments;
    std::vector<PlannedComponent> components;

    std::string path() const;
    /// For the end of a message: which `use` the node came from, if any.
    std::string context() const;
};

/// A node, or one of its components.
struct Target {
    const PlannedNode* node = nullptr;
    int component = -1;

    const TypeInfo* componentType() const { return node->components[size_t(component)].type; }
};

using NodeTest = std::function<bool(const PlannedNode&)>;

/// The nodes of one document, and the search for the nearest of them.
class NodeTree {
public:
    NodeTree() = default;
    NodeTree(const NodeTree&) = delete;

    PlannedNode scene;              ///< parent of the scene's roots
    PlannedNode prototypes;         ///< parent of the roots outside any scene
    std::deque<PlannedNode> nodes;  ///< parents before their children

    PlannedNode& add(PlannedNode& parent);

    /// Every node that passes the test in the nearest subtree around `from` that has one, in scene order.
    std::vector<const PlannedNode*> around(const PlannedNode& from, const NodeTest& test) const;
    /// The shallowest of `around`; more than one is a tie.
    std::vector<const PlannedNode*> nearest(const PlannedNode& from, const NodeTest& test) const;
    /// The nodes that a name, path or pattern means as seen from `from`, among those that pass the test.
    std::vector<const PlannedNode*> find(const PlannedNode& from, const std::string& path, const NodeTest& test,
                                         Place writtenAt) const;

    std::vector<std::string> names() const;
};

/// Throws a Mistake that lists the candidates if there are several.
void rejectTie(const std::vector<const PlannedNode*>& candidates, const std::string& name, Place place);

}  // namespace vq::pack
