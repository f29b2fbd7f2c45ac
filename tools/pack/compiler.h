#pragma once

#include "engine/scene/asset.h"
#include "tools/pack/converter.h"
#include "tools/pack/lesson.h"
#include "tools/pack/zip_writer.h"

namespace vq {
class PackageContent;
}

namespace vq::pack {

/// Compiles the scenes and assets of one scope into packages. Mistakes go to the scope's problems.
class Compiler {
public:
    enum class Purpose {
        Lesson,         ///< leaves out the assets that ship with the application
        SelfContained,  ///< a lesson that needs nothing else
        BuiltIn,
    };

    explicit Compiler(Scope& scope) : workshop_(scope) {}

    /// For assets that no text declares; before `compile`.
    AssetTable& assets() { return workshop_.assets; }
    /// Real files that are no assets.
    std::vector<Path> otherFiles;

    /// The files of each package, in the order of `packages`.
    std::vector<FileMap> compile(const std::vector<PackageSource>& packages, Purpose purpose);

    /// The packed fields of an asset that stands apart.
    Value fieldsOf(const TypeInfo& type, const Yaml& text);
    /// The asset itself.
    Shared<Asset> make(const TypeInfo& type, const Yaml& text);

private:
    struct Document {
        NodeTree tree;
        Value nodes;
    };

    void planScene(const Yaml& text, Document& document);
    void convert(Document& document);
    void compileAssets();
    /// Builds everything once without waking it, so that the classes themselves can object.
    void tryOut(const std::deque<Document>& scenes);
    void tryOut(const Document& document, PackageContent& content);
    Value describe(const DeclaredAsset& asset, const std::string& file) const;
    size_t packageOf(const DeclaredAsset& asset, const std::vector<PackageSource>& packages) const;

    Workshop workshop_;
    size_t compiledAssets_ = 0;
    std::map<const DeclaredAsset*, Document> prototypes_;
};

/// A self-contained package with one scene of this text, or the mistakes in a std::runtime_error.
std::string packScene(const Path& root, const std::string& name, const std::string& text,
                      const std::vector<std::string>& frameworks = {});

}  // namespace vq::pack
