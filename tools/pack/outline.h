#pragma once

#include "tools/pack/scope.h"

namespace vq::pack {

/// A node with its templates and overrides applied, before its keys are matched with classes.
struct Outline {
    std::string name;
    Place place;
    /// The outermost `use` that made it, if it was written inside a template.
    Place usedAt;
    /// In the order in which they apply: a later one overrides an earlier one.
    std::vector<Yaml::Entry> settings;
    std::vector<Outline> children;
    /// As written at `place`, if an override has renamed it since.
    std::string formerName = {};
};

/// Turns expanded scene text into outlines.
class Outliner {
public:
    explicit Outliner(Scope& scope) : scope_(scope) {}

    /// Appends the nodes of a list.
    void addNodes(const Yaml& list, std::vector<Outline>& into);
    /// One node from its keys. Without a name it takes that of its template.
    Outline node(const std::string& name, const Yaml& body);

    /// What the entries `prototypes` and `assets` held, wherever they stood; for the caller to take.
    std::vector<Outline> prototypes;
    std::vector<Yaml> assets;

private:
    void addEntry(const Yaml& entry, std::vector<Outline>& into);
    /// True if the node only stands for the `nodes` of a template.
    bool apply(Yaml body, Outline& node);
    bool applyTemplate(const Yaml& name, Yaml& body, std::vector<std::string>& taken, Outline& node);
    /// Moves the arguments that are meant for the templates which `user` builds on into `expanded`.
    void passOnArguments(const Yaml& user, const Yaml& body, std::vector<std::string>& taken, Yaml& expanded,
                         int depth);
    void applyOverride(const Yaml::Entry& entry, Outline& node);

    struct Use {
        const Yaml* definition;
        Place place;
    };

    Scope& scope_;
    std::vector<Use> uses_;
};

}  // namespace vq::pack
