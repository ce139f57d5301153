/*
 * Reads a material from a JSON asset into a writable copy, names it after its path and hands it
 * out as a shared constant.
 */
#include "Engine/Render/Material.h"

#include "Engine/Core/Fields.h"

namespace Vantor {
namespace {

struct MaterialFile {
    void Load(const Fields& fields)
    {
        fields.Read("color", material.color);
        fields.Read("gray", material.gray);
        fields.Read("additive", material.additive);
        fields.Read("texture", material.texture);
        fields.Read("outlineWidth", material.outlineWidth);
        fields.Read("outlineColor", material.outlineColor);
        fields.Read("shadowOffset", material.shadowOffset);
        fields.Read("shadowColor", material.shadowColor);
    }

    Material material;
};

} // namespace

MaterialPtr Material::Load(const std::string& path)
{
    MaterialFile file;
    ReadJsonAsset(path, file);
    // Set after the read, so that the name follows from the path and not from the file's contents.
    file.material.name = Assets::NameOf(path);
    return std::make_shared<Material>(std::move(file.material));
}

} // namespace Vantor
