#pragma once

#include "widgets/controls/ParamViewerConfig.h"
#include "widgets/plots3d/3DPlot.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Reference lines on the three planes through the origins of three axes, at the steps counted from those origins.
///
/// The lines cover the whole ranges. A continuous axis has 11 steps; if any axis has only one, there is no grid.
class C3DGrid : public C3DPlot
{
public:
    C3DGrid(const Objects::IConstParamInfo& xInfo, const Objects::IConstParamInfo& yInfo,
            const Objects::IConstParamInfo& zInfo);

    Controls::CParamViewerConfig& GetXConfig() { return xConfig; }
    Controls::CParamViewerConfig& GetYConfig() { return yConfig; }
    Controls::CParamViewerConfig& GetZConfig() { return zConfig; }

    /// At first a light grey.
    void SetColor(const Graphics::CRGBColor& value) { ChangeSetting(color, value); }

protected:
    void DrawContent() override;

private:
    Controls::CParamViewerConfig xConfig;
    Controls::CParamViewerConfig yConfig;
    Controls::CParamViewerConfig zConfig;
    Graphics::CRGBColor color{225, 225, 225};
};

} // namespace Nuvrel::DataModel::GUIWidgets
