#pragma once

#include "SkinEngine/parser/AttributeReaders.h"
#include "foundation/serialization/Serializable.h"
#include "foundation/system/FilePath.h"

#include <optional>
#include <vector>

namespace Nuvrel::AppEngine
{
/// The attribute appended to `folder` and normalized, even if it is an absolute path; nothing when it is absent.
///
/// So that no path leaves the folder, its `..` steps are taken where they stay inside it; one that would climb out
/// keeps them, and no file reader opens a path with such steps (System::IsPlainFile).
[[nodiscard]] std::optional<Core::CFilePath> GetFilePathAttribute(const Containers::IConstNamedAttributes& attributes,
                                                                  CAttributeName name, Core::CTextView folder);

/// The side of the skin parser that finds the files which attributes name.
///
/// Every path is relative to the folder of the root file, whichever file the attribute stands in.
class CSkinFileLocator
{
public:
    using Attributes = Containers::IConstNamedAttributes;
    using OptionalPath = std::optional<Core::CFilePath>;

    /// The pieces of an attribute's name, such as {"image", "_hover", "_pressed"}. Null ones read as empty.
    using NameParts = std::vector<const char*>;

    /// Where a parser is reading: all that the parser of a collection item inherits from that of its document.
    class CPublicState final : public Serialization::ISerializable
    {
    public:
        bool Serialize(Serialization::IWriteDataStream& stream) const override;
        bool DeSerialize(const Serialization::IReadDataStream& stream) override;

        Core::CFilePath rootFolder; ///< With its final separator, or empty.
        Core::CFilePath currentFile;
    };

    [[nodiscard]] const CPublicState& GetPublicState() const { return publicState; }
    [[nodiscard]] CPublicState& GetPublicState() { return publicState; }

    /// The file that an attribute names, whether or not it exists.
    [[nodiscard]] OptionalPath GetFilePathAttribute(const Attributes& attributes, CAttributeName name) const;
    [[nodiscard]] OptionalPath GetJoinedFilePathAttribute(const Attributes& attributes, const NameParts& parts) const;

    /// The attribute `name` + `nameSuffix`; failing that, the attribute `name` with `fileSuffix` before its extension.
    /// The file need not exist.
    [[nodiscard]] OptionalPath GetFilePathAttributeVariant(const Attributes& attributes, Core::CTextView name,
                                                           Core::CTextView nameSuffix,
                                                           Core::CTextView fileSuffix) const;

    /// The first file that exists, moving parts from the attribute's name to the file's, last part first:
    /// with image="knob.png", {"image", "_hover"} tries the attribute "image_hover" and then "knob_hover.png".
    [[nodiscard]] OptionalPath FindFilePathByNameParts(const Attributes& attributes, const NameParts& parts);

    /// The attribute named by all the parts, unchecked; failing that, `FindFilePathByNameParts` with ever fewer parts.
    /// So a missing variant of an image falls back on the plainer one.
    [[nodiscard]] OptionalPath FindFilePathByTruncatedNameParts(const Attributes& attributes, const NameParts& parts);

    /// The same with suffixes after the parts, as for an image's mask. For each number of parts, suffixes are dropped
    /// from the front, but the last always stays.
    [[nodiscard]] OptionalPath FindFilePathByNamePartsAndSuffixes(const Attributes& attributes, const NameParts& parts,
                                                                  const NameParts& suffixes);

    /// Whether a path may be read (System::IsPlainFile): a device or a folder is missing here too, and so is a file
    /// that a link takes out of the folder of the load that is running (System::CFileLoad). Asks the disk once for
    /// each path; whether it is a plain file is remembered from one parse to the next.
    [[nodiscard]] bool CheckFileExists(Core::CTextView path);
    void ClearFileExistenceCache() { existingFiles.clear(); }

private:
    CPublicState publicState;
    Containers::TNameMap<bool> existingFiles;
};
} // namespace Nuvrel::AppEngine
