/*
 * Measures a function by having it serialize into a stream that drops the data and counts nested
 * records and their depth. IsWithinFunctionLimits runs this, charges the count to the propagation
 * and reports whether a limit was passed.
 */
#include "datamodel/links/FunctionGauge.h"

#include "datamodel/links/LinkLimits.h"
#include "datamodel/links/Propagation.h"
#include "foundation/serialization/DataStream.h"

namespace Nuvrel::DataModel
{
namespace
{
/// A stream that keeps nothing, and only counts the nested records.
class CGauge final : public Serialization::IWriteDataStream
{
public:
    bool IsExceeded() const { return exceeded; }
    int GetRecordCount() const { return records; }

    bool WriteObject(const char* /*name*/, const Serialization::ISerialize& object) override
    {
        // With a MaxFunctionDepth of 3, records opened at depth 0, 1 and 2 pass and one at depth 3
        // fails. Once set, the flag stops the counting too.
        exceeded = exceeded || ++records > LinkLimits::MaxFunctionRecords || depth == LinkLimits::MaxFunctionDepth;
        if (exceeded)
            return false;

        ++depth;
        const bool written = object.Serialize(*this);
        --depth;
        return written;
    }

    bool WriteData(const char*, std::span<const std::byte>) override { return true; }
    bool WriteString(const char*, const char*) override { return true; }
    bool WriteDouble(const char*, double) override { return true; }
    bool WriteFloat(const char*, float) override { return true; }
    bool WriteInt(const char*, int) override { return true; }
    bool WriteBool(const char*, bool) override { return true; }

private:
    int records = 0;
    int depth = 0;
    bool exceeded = false;
};
} // namespace

bool IsWithinFunctionLimits(const Serialization::ISerialize& function)
{
    CGauge gauge;
    function.Serialize(gauge);
    // Whole division: at 10 records per step, 25 records cost 2.
    CPropagationStep::Charge(gauge.GetRecordCount() / LinkLimits::RecordsPerStep);
    return !gauge.IsExceeded();
}
} // namespace Nuvrel::DataModel
