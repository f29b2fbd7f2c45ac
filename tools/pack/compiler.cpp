/*
 * Turns YAML into the files of packages: a JSON index for each package plus the raw files that its
 * assets carry. Texts are expanded and outlined first, the assets they declare are collected next,
 * and values are converted after that, since a value may name an asset declared elsewhere. A trial
 * build follows and traces faults back to the text by index, so planned nodes, packed nodes and
 * index entries must keep one order. The steps share the workshop and the scope's problems, which
 * pile up without ending the run, so callers check them before using the result.
 */
#include "tools/pack/compiler.h"

#include "engine/core/json.h"
#include "engine/scene/archive.h"
#include "engine/scene/package_content.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_rules.h"
#include "engine/scene/world.h"
#include "tools/pack/expansion.h"
#include "tools/pack/planner.h"

namespace vq::pack {
namespace {

// Prototypes sit in the asset table under the type Node itself. They are packed as a list of
// nodes, where other assets are packed as fields, so most steps below have to tell the two apart.
bool isPrototype(const DeclaredAsset& asset) { return asset.type->id() == typeid(Node); }

Value emptyIndex(const std::string& name, bool isLesson) {
    Value index = Value().set("format", PackageContent::format).set("name", name).set("lesson", isLesson);
    return index.set("scenes", Value::list()).set("assets", Value::list());
}

// A fault can concern a field that the text never set. Such a field has no place of its own, so
// the caller's fallback, the node's place, is reported.
Place placeOfField(const std::vector<Assignment>& assignments, const std::string& field, Place otherwise) {
    const auto found = std::ranges::find(assignments, field, &Assignment::field);
    return found == assignments.end() ? otherwise : found->place;
}

// Gives an empty list for null and for objects that don't derive from PackChecked, as the cast
// yields null for both. A check that throws counts as one mistake with the exception's text, so
// the remaining objects still get their turn.
List<String> mistakesOf(Object* object) {
    auto* checked = dynamic_cast<PackChecked*>(object);
    try {
        return checked ? checked->findMistakes() : List<String>();
    } catch (const std::exception& fault) {
        return {fault.what()};
    }
}

}  // namespace

std::vector<FileMap> Compiler::compile(const std::vector<PackageSource>& packages, Purpose purpose) {
    Scope& scope = workshop_.scope;
    for (const Folder& folder : scope.folders()) {
        // A folder without a path has nothing on disk to search; `packScene` passes such a folder
        // for its own text.
        if (folder.path.empty()) continue;
        for (const Path& file : yamlFiles(folder.path, "assets")) {
            workshop_.outliner.assets.push_back(expand(scope.read(file, folder), scope.constants(), scope.problems()));
        }
    }
    // A deque keeps its elements in place while it grows. Planned nodes point to their parents
    // inside the same Document, so moving a Document would leave those pointers dangling.
    std::deque<Document> scenes;
    for (const PackageSource& package : packages) {
        for (const SceneSource& scene : package.scenes) planScene(scene.text, scenes.emplace_back());
    }
    // Scenes may declare assets too, so this waits until they are planned. It has to precede
    // `convert`, which looks assets up by name.
    workshop_.collectAssets();
    workshop_.assets.addFiles(otherFiles);
    for (Document& scene : scenes) convert(scene);
    compileAssets();
    tryOut(scenes);

    std::vector<FileMap> files(packages.size());
    std::vector<Value> indexes;
    // Advances once per scene in the same nested order in which the scenes were planned above; the
    // two loops have to stay alike.
    auto document = scenes.begin();
    for (const PackageSource& package : packages) {
        // The flag goes to the first package alone: with three packages and Purpose::Lesson the
        // indexes get true, false, false. With BuiltIn it is false throughout.
        indexes.push_back(emptyIndex(package.name, indexes.empty() && purpose != Purpose::BuiltIn));
        if (!package.sortingLayers.empty()) {
            Value& layers = indexes.back().obtain("sortingLayers");
            for (const std::string& layer : package.sortingLayers) layers.add(Value(layer));
        }
        for (const SceneSource& scene : package.scenes) {
            indexes.back().obtain("scenes").add(Value().set("name", scene.name).set("nodes", document++->nodes));
        }
    }
    for (const DeclaredAsset& asset : workshop_.assets.all()) {
        // Built-in assets are skipped just here, after conversion and trial, because the lesson's
        // own texts may refer to them.
        if (purpose == Purpose::Lesson && asset.folder->builtIn) continue;
        const size_t package = packageOf(asset, packages);
        // The packed name follows the asset's path, not the file's location: the path Dialog/Lines
        // with a file Lines.xml gives files/Dialog/Lines.xml. An asset without a file gets an
        // empty name and adds no entry.
        const std::string file = asset.file.empty() ? "" : "files/" + asset.path + asset.file.extension().string();
        if (!file.empty()) files[package][file] = contentOf(asset.file);
        indexes[package].obtain("assets").add(describe(asset, file));
    }
    for (size_t package = 0; package < packages.size(); ++package) {
        files[package][PackageContent::indexName] = Json::write(indexes[package]);
    }
    return files;
}

// The first package with a matching pattern wins, so the order of packages matters when patterns
// overlap. An asset that no pattern claims goes to package 0, which therefore has to exist as soon
// as there are assets.
size_t Compiler::packageOf(const DeclaredAsset& asset, const std::vector<PackageSource>& packages) const {
    for (size_t package = 0; package < packages.size(); ++package) {
        for (const std::string& pattern : packages[package].assets) {
            if (matchesAsset(pattern, asset.path)) return package;
        }
    }
    return 0;
}

void Compiler::planScene(const Yaml& text, Document& document) {
    Scope& scope = workshop_.scope;
    std::vector<Outline> roots;
    workshop_.outliner.addNodes(expand(text, scope.constants(), scope.problems()), roots);
    NodeTree& tree = document.tree;
    for (const Outline& root : roots) plan(root, tree.scene, tree, workshop_.classes, scope.problems());
    // Outlining gathers prototypes in the shared outliner. Taking them out here leaves it empty,
    // so the next scene doesn't receive them again.
    for (const Outline& root : std::exchange(workshop_.outliner.prototypes, {})) {
        plan(root, tree.prototypes, tree, workshop_.classes, scope.problems());
    }
}

void Compiler::convert(Document& document) {
    NodeTree& tree = document.tree;
    document.nodes = Value::list();
    // Prototypes that are written in place join the tree on the way.
    for (size_t index = 0; index < tree.nodes.size(); ++index) {
        const PlannedNode& node = tree.nodes[index];
        Converter converter(workshop_, tree, node);
        // The parent is given as an index into the packed list, which works because one packed
        // node is added per planned node, in the same order.
        const int parent = node.parent == &tree.prototypes ? SceneBuilder::outsideScene : node.parent->index;
        Value packed = Value().set("name", node.name).set("parent", parent);
        if (!node.assignments.empty()) {
            packed.set("fields", converter.fields(*TypeInfo::find(typeid(Node)), node.assignments));
        }
        for (const PlannedComponent& component : node.components) {
            packed.obtain("components")
                .add(Value().set("type", component.type->qualifiedName()).set("fields", converter.fields(component)));
        }
        document.nodes.add(std::move(packed));
    }
}

void Compiler::compileAssets() {
    Problems& problems = workshop_.scope.problems();
    // The table can grow during this loop when a prototype declares further assets, and they are
    // reached in the same run. The position is a member, so a later call would go on from there.
    for (auto& assets = workshop_.assets.all(); compiledAssets_ < assets.size(); ++compiledAssets_) {
        DeclaredAsset& asset = assets[compiledAssets_];
        if (isPrototype(asset)) {
            // Keyed by the asset's address, which holds because the table is a deque that grows at
            // its end.
            Document& document = prototypes_[&asset];
            const Outline root = workshop_.outliner.node(nameOfAsset(asset.path), asset.text);
            // The outline just made may have declared assets, and `convert` below must be able to
            // find them.
            workshop_.collectAssets();
            plan(root, document.tree.scene, document.tree, workshop_.classes, problems);
            convert(document);
        } else if (asset.fields.isNull()) {
            asset.fields = fieldsOf(*asset.type, asset.text);
        }
    }
}

// Starts from an empty map, so a text that fails as a whole is reported and still yields a map,
// never null.
Value Compiler::fieldsOf(const TypeInfo& type, const Yaml& text) {
    Value fields = Value::map();
    workshop_.scope.problems().attempt([&] { fields = Converter(workshop_).assetFields(type, text); });
    return fields;
}

Shared<Asset> Compiler::make(const TypeInfo& type, const Yaml& text) {
    const Value fields = fieldsOf(type, text);
    // A builder needs some content to work on, and this one has neither scenes nor assets.
    PackageContent nothing(emptyIndex("nothing", false), nullptr);
    const Shared<Asset> asset = SceneBuilder::createAsset(type);
    for (const String& field : fields.keys()) {
        // Each field is tried by itself: one that fails is reported and the rest are still set, so
        // the asset comes back even when it is incomplete.
        try {
            SceneBuilder(nothing).setField(*asset, field, fields[field]);
        } catch (const Fault& fault) {
            workshop_.scope.problems().report(text.place, fault.what() + (" for " + type.shortName() + "." + field));
        }
    }
    return asset;
}

Value Compiler::describe(const DeclaredAsset& asset, const std::string& file) const {
    Value description = Value().set("type", asset.type->qualifiedName()).set("path", asset.path);
    if (!file.empty()) description.set("file", file);
    // Needs `compileAssets` to have run, as `at` throws for a prototype without a document. The
    // argument must be the table's own element, since a copy has another address.
    if (isPrototype(asset)) return description.set("nodes", prototypes_.at(&asset).nodes);
    return description.set("fields", asset.fields);
}

void Compiler::tryOut(const std::deque<Document>& scenes) {
    Problems& problems = workshop_.scope.problems();
    const std::deque<DeclaredAsset>& assets = workshop_.assets.all();
    Value index = emptyIndex("trial", false);
    // The trial names the real file on disk instead of the packed name, so the reader below can
    // open it directly.
    for (const DeclaredAsset& asset : assets) index.obtain("assets").add(describe(asset, asset.file.string()));
    const auto content =
        std::make_shared<PackageContent>(std::move(index), [](const String& file) { return contentOf(file); });
    const Contents::Only only(content);

    content->onFault = [&](const PackageContent::Entry& entry, const String& field, const String& message) {
        // Entries stand in the order in which the assets were described, so an entry's offset is
        // also the index of its asset.
        const DeclaredAsset& asset = assets[size_t(&entry - content->entries().data())];
        // Faults in prototypes are left to the trial of their own documents, which knows the place
        // of the node and field.
        if (!isPrototype(asset))
            problems.report(asset.place, message + " for " + asset.type->shortName() + "." + field);
    };
    for (size_t each = 0; each < assets.size(); ++each) {
        if (isPrototype(assets[each])) continue;
        for (const String& mistake : mistakesOf(content->assetOf(content->entries()[each]).pointer())) {
            problems.report(assets[each].place, mistake);
        }
    }
    for (const auto& [asset, document] : prototypes_) tryOut(document, *content);
    for (const Document& scene : scenes) tryOut(scene, *content);
    // Trial nodes would otherwise stay in the World after compiling.
    for (PackageContent::Entry& entry : content->entries()) {
        if (entry.prototype) entry.prototype->destroyNow();
    }
}

void Compiler::tryOut(const Document& document, PackageContent& content) {
    Problems& problems = workshop_.scope.problems();
    // The error path below takes the first node's place, so there must be one.
    if (document.nodes.size() == 0) return;
    try {
        SceneBuilder::validate(document.nodes);
    } catch (const BadPackage& error) {
        return problems.report(document.tree.nodes.front().place, error.what());
    }
    SceneBuilder builder(content);
    builder.onFault = [&](int nodeIndex, int componentIndex, const String& field, const String& message) {
        // A negative component index stands for a field of the node itself.
        const PlannedNode& node = document.tree.nodes[size_t(nodeIndex)];
        const PlannedComponent* component = componentIndex < 0 ? nullptr : &node.components[size_t(componentIndex)];
        problems.report(
            placeOfField(component ? component->assignments : node.assignments, field, node.place),
            message + " for " + (component ? component->type->shortName() : "Node") + "." + field + node.context());
    };
    // Nodes are all created before fields are set, so a field can refer to a node that comes later
    // in the list.
    builder.createNodes(document.nodes, World::templateScene);
    builder.setFields();
    for (const PlannedNode& node : document.tree.nodes) {
        for (size_t index = 0; index < node.components.size(); ++index) {
            for (const String& mistake : mistakesOf(builder.objectAt(node.index, int(index)).pointer())) {
                problems.report(node.components[index].place, mistake + node.context());
            }
        }
    }
    for (const Ref<Node>& root : builder.roots()) root->destroyNow();
}

std::string packScene(const Path& root, const std::string& name, const std::string& text,
                      const std::vector<std::string>& frameworks) {
    Problems problems;
    // Places keep a pointer to this object, so it has to live until `problems.text()` has been
    // called.
    const SourceFile caller{"frameworks"};
    Yaml names = Yaml::list({&caller, 1});
    for (const std::string& framework : frameworks) names.items.push_back(Yaml::scalar(framework, names.place));
    Scope scope(root, Folder{name, {}}, names, problems);
    const PackageSource package{name, "", {{name, scope.parse(text, "scene", scope.own())}}};
    const std::vector<FileMap> files = Compiler(scope).compile({package}, Compiler::Purpose::SelfContained);
    if (!problems.empty()) throw std::runtime_error(problems.text());
    return zipOf(files.front());
}

}  // namespace vq::pack
