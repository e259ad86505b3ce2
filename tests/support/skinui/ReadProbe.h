#pragma once

#include "skinui/custom/CustomWidget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Nuvrel::Testing
{

/// The factory of an element that builds an invisible widget, and notes each time that a pass meets it how many bytes
/// the load of files on the thread had read by then (System::CFileLoad), or nothing where no load was open.
///
///     const auto probe = std::make_shared<CReadProbe::Seen>();
///     window.RegisterCustomWidgetFactory("READ_PROBE", std::make_unique<CReadProbe>(probe));
class CReadProbe final : public AppEngine::ICustomWidgetFactory
{
public:
    using Seen = std::vector<std::optional<std::int64_t>>;

    explicit CReadProbe(std::shared_ptr<Seen> seen) : seen(std::move(seen)) {}

    std::unique_ptr<AppEngine::ICustomWidget> Create(
        const Containers::IConstNamedAttributes& attributes) const override;

private:
    std::shared_ptr<Seen> seen;
};

} // namespace Nuvrel::Testing
