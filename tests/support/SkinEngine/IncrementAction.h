/*
 * Looks up a parameter by its id on Connect, and adds 1 to its value on each Execute until
 * Disconnect drops the pointer. The factory builds the action from the attributes of an element.
 */
#pragma once

#include "SkinEngine/actions/CustomAction.h"

#include <gtest/gtest.h>

namespace Nuvrel::Testing
{
/// A custom action that adds 1 to a parameter.
class CIncrementAction final : public AppEngine::CBaseCustomAction
{
public:
    explicit CIncrementAction(const char* paramId) : paramId(paramId) {}

    bool Connect(AppEngine::IAppModelConnect& connection) override
    {
        // Asks for the writable interface, since Execute sets the value. A failed lookup leaves
        // `param` null and makes Connect return false.
        param = AppEngine::LookUpObject<AppEngine::ICaptureParam>(connection, paramId.GetCString(), messageLog,
                                                                  "writable parameter");
        return param != nullptr;
    }

    void Disconnect() override { param = nullptr; }

    void Execute() override
    {
        EXPECT_EQ(messageLog, nullptr) << "The log of the load must not outlast it";
        // Without a connection nothing is written, though the check of the log above still runs.
        if (param)
            param->SetValue(param->GetValue() + 1);
    }

private:
    Core::CCharString paramId;
    AppEngine::ICaptureParam* param = nullptr;
};

/// Takes the parameter from "param_id", and refuses an element without one.
class CIncrementActionFactory final : public AppEngine::CBaseCustomActionFactory
{
public:
    std::unique_ptr<AppEngine::ICustomAction> Create(const Containers::IConstNamedAttributes& attributes) const override
    {
        if (const char* const paramId = attributes.GetAttribute("param_id"))
            return std::make_unique<CIncrementAction>(paramId);

        // Null tells the caller that no action was made, and the log says why.
        messageLog->Log(Core::MessageLevel::Error, "no parameter");
        return nullptr;
    }
};
} // namespace Nuvrel::Testing
