#pragma once

#include "SkinEngine/actions/CustomAction.h"

namespace Nuvrel::AppEngine
{

/// Creates actions that let the user choose a file of the "file_types", and write its path to the string that
/// "file_path_string_id" names. Cancelling changes nothing.
class CLaunchFileOpenDialogActionFactory final : public CBaseCustomActionFactory
{
public:
    static constexpr const char* TypeName = "DisplayFileOpenDialog";

    std::unique_ptr<ICustomAction> Create(const Containers::IConstNamedAttributes& attributes) const override;
};

} // namespace Nuvrel::AppEngine
