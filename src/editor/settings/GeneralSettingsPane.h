#pragma once

#include "datamodel/capture/CaptureValue.h"
#include "editor/settings/SettingsPane.h"

namespace Nuvrel::Audio::Plugin
{

/// The page "General": the skin file, and either a preset's choice of the global skin or the refresh rate of the
/// outputs. Every edit is written at once.
class CGeneralSettingsPane final : public CSettingsPane
{
public:
    /// All must outlive the page. A null value has no row. The rate is in Hz.
    CGeneralSettingsPane(DataModel::ICaptureText& skinFile, Core::TIValue<bool>* useGlobalSkin,
                         Core::TIValue<double>* refreshRate);

private:
    void BuildContent(CSettingsForm& form, Layout::CGroupLayoutCell& column) override;
    void AddSkinPathRows(CSettingsForm& form, Layout::CGroupLayoutCell& column);
    void AddRefreshRateRow(CSettingsForm& form, Layout::CGroupLayoutCell& column);
    void OnBrowse();

    DataModel::ICaptureText& skinFile;
    Core::TIValue<double>* refreshRate;
};

} // namespace Nuvrel::Audio::Plugin
