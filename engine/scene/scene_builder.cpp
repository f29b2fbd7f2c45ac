/*
 * Turns packed JSON into dormant nodes with components and then writes their fields. The work has
 * two passes that must run in this order: createNodes makes every object, and setFields writes
 * values, which may refer to any of those objects by index. A BuildPlan carries the results of
 * name lookups from one build to the next, while references are resolved anew each time. Values
 * that name nodes, prototypes or assets go through unpack, which calls itself for nested lists and
 * maps. A new asset inside a value gets its own fields through setField.
 */
#include "engine/scene/scene_builder.h"

#include "engine/core/log.h"
#include "engine/scene/archive.h"
#include "engine/scene/package_content.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

// A root has depth 1, so a node at depth 200 is accepted and one at 201 is refused.
constexpr int deepestNode = 200;

const TypeInfo& typeNamed(const Value& name) {
    const TypeInfo* type = TypeInfo::find(name.asText());
    if (!type) fail("unknown class " + name.asText());
    return *type;
}

/// A component may add another as it is attached; if the data lists that one too, it means the same.
Component& obtainComponent(Node& node, const TypeInfo& type, const List<Ref<Component>>& taken) {
    // Only the exact class matches, and `taken` stops two entries from sharing one component. If
    // attaching A also adds a B and the data lists A, B, B, the first B finds the one already
    // there and the second is added.
    for (Component* component : node.componentPointers()) {
        if (typeOf(*component) == &type && !taken.contains(component)) return *component;
    }
    return World::addComponent(node, type);
}

/// The package that has this very asset, and its entry.
std::pair<PackageContent*, PackageContent::Entry*> locate(PackageContent& first, const std::type_info& type,
                                                          const String& path) {
    // The builder's own package wins over the others, even if a running lesson has an asset of the
    // same type and path.
    if (auto* entry = first.find(type, path, PackageContent::exactMatch)) return {&first, entry};
    for (const auto& content : Contents::forAssets()) {
        if (auto* entry = content->find(type, path, PackageContent::exactMatch)) return {content.get(), entry};
    }
    logError("The asset {0} is in no open package", path);
    // Both pointers are null here, so callers must test the entry before they use either.
    return {};
}

}  // namespace

void SceneBuilder::validate(const Value& nodes) {
    if (!nodes.isList()) throw BadPackage("a scene has no list of nodes");
    List<int> depths;
    for (const Value& node : nodes) {
        // The result is dropped: the name is read only so that one that is not text fails here,
        // before any node is made.
        node["name"].asText();
        const int parent = node["parent"].asInt();
        // Depth follows from the parent's, which must already be in the list: parents -1, 0, 1
        // give depths 1, 2, 3.
        depths.add(parent == inScene || parent == outsideScene ? 1 : depths[parent] + 1);
        if (depths.last() > deepestNode) throw BadPackage("its nodes are nested too deeply");
        for (const Value& component : node["components"]) {
            const TypeInfo* type = TypeInfo::find(component["type"].asText());
            // The class must exist, be a component and be one that can be created; an abstract
            // base may pass the first two tests alone.
            if (!type || !type->isA(typeid(Component)) || !type->canCreate()) {
                throw BadPackage("it needs a class of component that this application lacks");
            }
        }
    }
}

Shared<Asset> SceneBuilder::createAsset(const TypeInfo& type) {
    // Checked before creation, so that the cast below is applied to nothing but assets.
    if (!type.isA(typeid(Asset)) || !type.canCreate()) fail(type.fullName() + " is no asset");
    return Shared<Object>(detail::share(type.create(), true)).as<Asset>();
}

void SceneBuilder::createNodes(const Value& nodes, int scene, std::shared_ptr<BuildPlan> plan) {
    packedNodes_ = &nodes;
    plan_ = plan ? std::move(plan) : std::make_shared<BuildPlan>();
    // A new plan is empty and gets filled here; one with a matching count is reused without
    // comparing its content. It points into `nodes`, so it may be used only with the same packed
    // data and while that data lives.
    if (plan_->nodes.size() != nodes.size()) {
        List<BuildPlan::PlannedNode> planned;
        planned.storage().reserve(nodes.size());
        for (const Value& packed : nodes) {
            const Value& packedComponents = packed["components"];
            List<BuildPlan::Component> components;
            components.storage().reserve(packedComponents.size());
            for (const Value& component : packedComponents) {
                const Value& fields = component["fields"];
                // An unknown class is stored as null, not refused, so that the failure arises for
                // that one component when it is made.
                components.add({TypeInfo::find(component["type"].asText()), &fields, fields.size()});
            }
            const Value& fields = packed["fields"];
            planned.add({&packed["name"].asText(),
                         packed["parent"].asInt(),
                         &fields,
                         fields.size(),
                         {},
                         std::move(components)});
        }
        plan_->nodes = std::move(planned);
    }
    for (int index = 0; index < plan_->nodes.size(); ++index) {
        const BuildPlan::PlannedNode& packed = plan_->nodes[index];
        const String& name = *packed.name;
        const int parent = packed.parent;
        // Parents come first in the data, so nodes_[parent] exists by now. Of the negative values,
        // -1 puts a root in the given scene and -2 in the template scene; both kinds are listed in
        // roots_.
        if (parent >= 0) {
            nodes_.add(Node::create(name, nodes_[parent]));
        } else {
            nodes_.add(World::createDormant(name, parent == inScene ? scene : World::templateScene));
            roots_.add(nodes_.last());
        }
        List<Ref<Component>> components;
        for (int component = 0; component < packed.components.size(); ++component) {
            const TypeInfo* type = packed.components[component].type;
            Ref<Component> made;
            guarded(nodes_.last().pointer(), [&] {
                // For a null type the name is read from the packed data again, so that typeNamed
                // can fail with it in the message.
                made = obtainComponent(
                    *nodes_.last(), type ? *type : typeNamed((*packedNodes_)[index]["components"][component]["type"]),
                    components);
            });
            // Added even if it is null, since component indexes in the plan and in "$node" values
            // count every entry of the data.
            components.add(made);
        }
        components_.add(std::move(components));
    }
}

void SceneBuilder::setFields() {
    // Lets unpackAsset remember assets by the address of the value. That holds only for the plan's
    // own data, which stays in place; a value passed to setField may be temporary.
    isSettingPlanned_ = true;
    for (int node = 0; node < nodes_.size(); ++node) {
        BuildPlan::PlannedNode& planned = plan_->nodes[node];
        // The index -1 stands for the node itself, as in objectAt.
        setFieldsOf(node, -1, *planned.fields, planned.fieldCount, planned.planned);
        for (int component = 0; component < components_[node].size(); ++component) {
            BuildPlan::Component& packed = planned.components[component];
            setFieldsOf(node, component, *packed.fields, packed.fieldCount, packed.planned);
        }
    }
    isSettingPlanned_ = false;
}

void SceneBuilder::planFields(const TypeInfo& type, const Value& fields, BuildPlan::Fields& planned) {
    // Each field is looked up once; events come last, so that a setter which notifies calls nothing in a half-built
    // scene.
    struct Deep {
        BuildPlan::Named named;
        int depth;
    };
    List<Deep> names;
    List<Deep> events;
    for (int index = 0; index < fields.size(); ++index) {
        const String& name = fields.keys()[index];
        const Field* field = type.field(name);
        int depth = 0;
        // Counts the classes from the field's owner up to the root: a field of the root class gets
        // 1, one of a class derived from it 2. An unknown field gets 0 and stays in the list, to
        // be reported when it is set.
        for (const TypeInfo* owner = field ? field->owner : nullptr; owner; owner = owner->base()) ++depth;
        (field && field->shape().kind == ValueShape::Kind::Event ? events : names)
            .add({{&name, &fields[index], field, isPlain(fields[index])}, depth});
    }
    // A base class's fields come before those that refine them: a renderer's material before its colour.
    names.sort([](const Deep& a, const Deep& b) { return a.depth < b.depth; });
    names.addAll(events);
    planned.type = &type;
    // The plan may hold the order for another type, whose Field pointers do not fit this object.
    planned.order.clear();
    for (const Deep& each : names) planned.order.add(each.named);
}

void SceneBuilder::setFieldsOf(int node, int component, const Value& fields, int fieldCount,
                               BuildPlan::Fields& planned) {
    if (fieldCount == 0) return;
    const Ref<Object> object = objectAt(node, component);
    const TypeInfo& type = *typeOf(*object);
    // A fresh plan has a null type, so the first build always sorts the fields and later builds
    // with the same type skip it.
    if (planned.type != &type) planFields(type, fields, planned);
    for (const BuildPlan::Named& each : planned.order) {
        // Caught for each field, so that one bad value does not keep the rest from being set.
        try {
            if (!each.field) fail("unknown field " + *each.name);
            // Most values hold nothing to resolve, and are written as they were read.
            if (each.isPlain) {
                each.field->write(*object, *each.packed);
            } else {
                // Unpacked on every build, because a "$node" value must give the node of this
                // build and not of an earlier one.
                each.field->write(*object, unpack(*each.packed));
            }
        } catch (const std::exception& fault) {
            if (onFault) {
                onFault(node, component, *each.name, fault.what());
            } else {
                Faults::reportCurrent(object.pointer());
            }
        }
    }
}

void SceneBuilder::setField(Object& object, const String& name, const Value& packed) {
    writeField(object, typeOf(object)->field(name), name, packed);
}

void SceneBuilder::writeField(Object& object, const Field* field, const String& name, const Value& packed) {
    if (!field) fail("unknown field " + name);
    // Most values hold nothing to resolve, and are written as they were read.
    if (isPlain(packed)) {
        field->write(object, packed);
    } else {
        field->write(object, unpack(packed));
    }
}

Ref<Object> SceneBuilder::objectAt(int node, int component) const {
    return component < 0 ? Ref<Object>(nodes_[node]) : Ref<Object>(components_[node][component]);
}

// The keys are read once, rather than once for each of the four that make a value more than itself.
bool SceneBuilder::isPlain(const Value& packed) {
    // A special key at any depth makes the whole value not plain: [1, {"a": {"$node": 0}}] is not,
    // while a map whose only key is "$other" is.
    if (packed.isList()) return std::ranges::all_of(packed, isPlain);
    if (!packed.isMap()) return true;
    const auto isSpecial = [](const String& key) {
        return key.starts_with('$') && (key == "$node" || key == "$prototype" || key == "$asset" || key == "$new");
    };
    if (std::ranges::any_of(packed.keys(), isSpecial)) return false;
    return std::ranges::all_of(packed.items(), isPlain);
}

Value SceneBuilder::unpack(const Value& packed) {
    // Plain parts are returned whole and only the rest is rebuilt: {"a": 1, "b": {"$node": 3}}
    // becomes a new map with 1 and a reference to node 3.
    if (isPlain(packed)) return packed;
    if (packed.isList()) {
        std::vector<Value> items;
        items.reserve(packed.size());
        for (const Value& item : packed) items.push_back(unpack(item));
        return Value::list(std::move(items));
    }
    if (packed.has("$node")) {
        return Value::reference(
            objectAt(packed["$node"].asInt(), packed.has("component") ? packed["component"].asInt() : -1));
    }
    if (packed.has("$prototype")) return unpackPrototype(packed);
    if (packed.has("$asset") || packed.has("$new")) return unpackAsset(packed);
    Value members = Value::map();
    for (int index = 0; index < packed.size(); ++index) members.set(packed.keys()[index], unpack(packed[index]));
    return members;
}

Value SceneBuilder::unpackAsset(const Value& packed) {
    if (packed.has("$asset")) {
        // Found in this package, a value names the same entry whichever packages are open.
        if (isSettingPlanned_) {
            if (const auto known = plan_->ownAssets.find(&packed); known != plan_->ownAssets.end())
                return Value::asset(content_.assetOf(content_.entries()[known->second]));
        }
        const auto [content, entry] = locate(content_, typeNamed(packed["type"]).id(), packed["$asset"].asText());
        // Stores the entry's position, so an entry at data() + 3 is kept as 3. Assets from other
        // packages are looked up each time, as those packages may differ at the next build. A
        // failed search gives a null content and is not stored either.
        if (isSettingPlanned_ && content == &content_)
            plan_->ownAssets[&packed] = static_cast<int>(entry - content_.entries().data());
        return entry ? Value::asset(content->assetOf(*entry)) : Value();
    }
    // Nothing is remembered for "$new": each unpacking makes a separate asset.
    const Shared<Asset> asset = createAsset(typeNamed(packed["$new"]));
    if (packed.has("name")) asset->setName(packed["name"].asText());
    if (const Value& standIn = packed["standIn"]; standIn.isText())
        asset->setPackedStandIn(content_.fileReader(standIn.asText()));
    const Value& fields = packed["fields"];
    // A bad field throws out of here, so the whole asset is dropped and the fault is charged to
    // the outer field that holds it.
    for (const String& field : fields.keys()) setField(*asset, field, fields[field]);
    asset->onLoaded();
    return Value::asset(asset);
}

Value SceneBuilder::unpackPrototype(const Value& packed) {
    const auto [content, entry] = locate(content_, typeid(Node), packed["$prototype"].asText());
    if (!entry) return {};
    // Noted before the component is looked for, so it is set even if that search fails.
    usedPrototype_ = content->prototypeOf(*entry);
    if (!packed.has("component")) return Value::reference(usedPrototype_);
    for (Component* component : usedPrototype_->componentPointers()) {
        // A derived class will do here, unlike in obtainComponent; the first match is taken.
        if (typeOf(*component)->isA(typeNamed(packed["component"]).id())) return Value::reference(component);
    }
    fail("the prototype " + entry->path + " has no " + packed["component"].asText());
}

}  // namespace vq
