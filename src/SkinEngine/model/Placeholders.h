#pragma once

#include "datamodel/actions/Action.h"
#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"

namespace Nuvrel::AppEngine
{
/// One object of each kind to stand in for those that a model does not have. Each is named "?", and its comment says
/// what is missing.
struct CPlaceholders
{
    CPlaceholders();

    DataModel::Objects::CCaptureParam param;
    DataModel::Objects::CCaptureCurve curve;
    DataModel::Objects::CCaptureSurface surface;
    DataModel::Objects::CCaptureString string;
    DataModel::Objects::CAction action;
};
} // namespace Nuvrel::AppEngine
