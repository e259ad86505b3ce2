#pragma once

#include "datamodel/capture/CaptureFunction.h"
#include "math/BaseFunction.h"
#include "math/BinaryFunction.h"
#include "math/tables/CircularLUTFunction.h"
#include "support/datamodel/ParamInfos.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

/// \file
/// Curves and surfaces for plots to show.

namespace Nuvrel::Testing
{

/// A function object made of any callable. It cannot be stored.
template <class Interface, class... Arguments>
class TCallableFunction final : public Math::TBaseFunction<TCallableFunction<Interface, Arguments...>, Interface>
{
public:
    static constexpr const char* ClassId = "";

    explicit TCallableFunction(std::function<double(Arguments...)> body) : body(std::move(body)) {}

    double GetValue(Arguments... arguments) const override { return body(arguments...); }
    bool Serialize(Serialization::IWriteDataStream&) const override { return false; }
    bool DeSerialize(const Serialization::IReadDataStream&) override { return false; }

private:
    std::function<double(Arguments...)> body;
};

/// A curve that remembers where it was evaluated. Its axes run from 0 to 1 unless others are given.
class CTestCurve : public DataModel::Objects::CCaptureCurve
{
public:
    explicit CTestCurve(const std::function<double(double)>& body = std::identity(),
                        const DataModel::Objects::CParamInfo& xInfo = RealInfo(),
                        const DataModel::Objects::CParamInfo& yInfo = RealInfo())
    {
        GetInfo().GetXInfo() = xInfo;
        GetInfo().GetYInfo() = yInfo;
        SetBody(body);
    }

    void SetBody(const std::function<double(double)>& body)
    {
        SetValue(TCallableFunction<Math::IFunction, double>([this, body](double x) {
            arguments.push_back(x);
            return body(x);
        }));
    }

    /// The arguments of the evaluations since the last call.
    std::vector<double> TakeArguments() { return std::exchange(arguments, {}); }

private:
    std::vector<double> arguments;
};

/// A surface that counts its evaluations. All three axes run from 0 to 1.
class CTestSurface : public DataModel::Objects::CCaptureSurface
{
public:
    explicit CTestSurface(const std::function<double(double, double)>& body)
    {
        GetInfo().GetXInfo() = RealInfo();
        GetInfo().GetYInfo() = RealInfo();
        GetInfo().GetZInfo() = RealInfo();
        SetBody(body);
    }

    void SetBody(const std::function<double(double, double)>& body)
    {
        SetValue(TCallableFunction<Math::IBinaryFunction, double, double>([this, body](double x, double y) {
            ++evaluations;
            return body(x, y);
        }));
    }

    /// The number of evaluations since the last call.
    int TakeEvaluations() { return std::exchange(evaluations, 0); }

private:
    int evaluations = 0;
};

/// One second of a signal as the oscilloscope publishes it: a ring of samples, from -1 s to 0 s and from -1 to 1.
class CTestWaveform : public DataModel::Objects::CCaptureCurve
{
public:
    static constexpr int sampleRate = 44100;

    /// The signal is a function of the time in seconds.
    explicit CTestWaveform(const std::function<double(double)>& signal)
    {
        GetInfo().GetXInfo() = RealInfo(-1, 0);
        GetInfo().GetYInfo() = RealInfo(-1, 1);

        Math::TCircularLUTFunction<Core::TSplineTable<float>> ring(sampleRate, nullptr, -1, 0);
        for (int index = 0; index < sampleRate; ++index)
            ring.Write(static_cast<float>(signal(static_cast<double>(index) / sampleRate)));
        SetValue(ring);
    }
};

/// A signal for CTestWaveform.
inline auto Tone(double hertz, double amplitude = 1)
{
    return [=](double seconds) { return amplitude * std::sin(2 * std::numbers::pi * hertz * seconds); };
}

} // namespace Nuvrel::Testing
