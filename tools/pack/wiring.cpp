/*
 * Resolves the names, paths and patterns in a document's text to nodes of its tree. A search by
 * name starts at the asking node and widens by one ancestor at a time, so a close match hides a
 * remote one. A path is then followed step by step, and a step counts only if the remaining steps
 * reach a node that passes the caller's test. Ties are returned, and rejectTie turns them into an
 * error.
 */
#include "tools/pack/wiring.h"

#include <algorithm>
#include <climits>

namespace vq::pack {
namespace {

using Nodes = std::vector<const PlannedNode*>;

void collect(const PlannedNode& node, const NodeTest& test, const PlannedNode* searched, Nodes& found) {
    if (&node == searched) return;
    // Index -1 marks the parents of the roots: they are not results themselves, but their children
    // are still visited.
    if (node.index >= 0 && test(node)) found.push_back(&node);
    for (const PlannedNode* child : node.children) collect(*child, test, searched, found);
}

int depthOf(const PlannedNode* node) { return node->parent ? 1 + depthOf(node->parent) : 0; }

Nodes shallowest(Nodes nodes) {
    int least = INT_MAX;
    for (const PlannedNode* node : nodes) least = std::min(least, depthOf(node));
    std::erase_if(nodes, [&](const PlannedNode* node) { return depthOf(node) > least; });
    return nodes;
}

bool isPattern(const std::string& name) { return name.find('*') != std::string::npos; }

bool answersTo(const PlannedNode& node, const std::string& pattern, Place writtenAt) {
    // A former name counts only for text in the file the node was written in; elsewhere only the
    // current name matches.
    const bool knownFromBefore = !node.formerName.empty() && node.place.file == writtenAt.file;
    return matchesPattern(pattern, node.name) || (knownFromBefore && matchesPattern(pattern, node.formerName));
}

/// Where the steps from `first` on lead from `node`.
Nodes follow(const PlannedNode& node, const std::vector<std::string>& steps, size_t first, const NodeTest& test,
             Place writtenAt) {
    if (first == steps.size()) return node.index >= 0 && test(node) ? Nodes{&node} : Nodes{};
    const std::string& step = steps[first];
    if (step == ".") return follow(node, steps, first + 1, test, writtenAt);
    if (step == "..") return node.parent ? follow(*node.parent, steps, first + 1, test, writtenAt) : Nodes{};

    Nodes matches;
    // Looking ahead keeps a dead end from winning: for A/B, a shallow A with no fitting B below it
    // is passed over for a deeper A that has one.
    const NodeTest leadsOn = [&](const PlannedNode& candidate) {
        return answersTo(candidate, step, writtenAt) && !follow(candidate, steps, first + 1, test, writtenAt).empty();
    };
    for (const PlannedNode* child : node.children) {
        // A lone * takes direct children only, while a name or a pattern such as Lamp* matches at
        // any depth below.
        if (step != "*") {
            collect(*child, leadsOn, nullptr, matches);
        } else if (leadsOn(*child)) {
            matches.push_back(child);
        }
    }
    Nodes found;
    for (const PlannedNode* match : isPattern(step) ? matches : shallowest(matches)) {
        std::ranges::copy(follow(*match, steps, first + 1, test, writtenAt), std::back_inserter(found));
    }
    return found;
}

}  // namespace

std::string PlannedNode::path() const { return parent && parent->index >= 0 ? parent->path() + "/" + name : name; }

std::string PlannedNode::context() const { return usedAt.file ? " (template used at " + usedAt.text() + ")" : ""; }

// Growing a deque at its end leaves its elements where they are, so parent and child pointers
// survive; index equals the position in nodes.
PlannedNode& NodeTree::add(PlannedNode& parent) {
    PlannedNode& node = nodes.emplace_back();
    node.index = int(nodes.size()) - 1;
    node.parent = &parent;
    parent.children.push_back(&node);
    return node;
}

Nodes NodeTree::around(const PlannedNode& from, const NodeTest& test) const {
    Nodes found;
    const PlannedNode* searched = nullptr;
    // From Lamp in Desk in Room this searches Lamp, then the rest of Desk, then the rest of Room,
    // and stops at the first round with a match.
    for (const PlannedNode* top = &from; top->parent && found.empty(); top = top->parent) {
        collect(*top, test, searched, found);
        searched = top;
    }
    if (found.empty()) collect(scene, test, searched, found);
    if (found.empty()) collect(prototypes, test, searched, found);
    return found;
}

Nodes NodeTree::nearest(const PlannedNode& from, const NodeTest& test) const { return shallowest(around(from, test)); }

Nodes NodeTree::find(const PlannedNode& from, const std::string& path, const NodeTest& test, Place writtenAt) const {
    const std::vector<std::string> steps = piecesOf(path, '/');
    // The leading slash makes steps[0] an empty piece, so the walk starts at step 1.
    if (path.starts_with('/')) return follow(scene, steps, 1, test, writtenAt);
    if (steps[0] == "." || steps[0] == ".." || steps[0] == "*") return follow(from, steps, 0, test, writtenAt);

    const NodeTest leadsOn = [&](const PlannedNode& candidate) {
        return answersTo(candidate, steps[0], writtenAt) && !follow(candidate, steps, 1, test, writtenAt).empty();
    };
    Nodes found;
    for (const PlannedNode* start : isPattern(steps[0]) ? around(from, leadsOn) : nearest(from, leadsOn)) {
        std::ranges::copy(follow(*start, steps, 1, test, writtenAt), std::back_inserter(found));
    }
    return found;
}

std::vector<std::string> NodeTree::names() const {
    std::vector<std::string> all;
    for (const PlannedNode& node : nodes) all.push_back(node.name);
    return all;
}

void rejectTie(const Nodes& candidates, const std::string& name, Place place) {
    // An empty list passes too, so a caller has to handle finding nothing itself.
    if (candidates.size() < 2) return;
    throw Mistake{place, inQuotes(name) + " is ambiguous: " + candidates[0]->path() + " or " + candidates[1]->path() +
                             (candidates.size() > 2 ? " or others" : "")};
}

}  // namespace vq::pack
