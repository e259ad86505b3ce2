#pragma once

#include "SkinEngine/connections/CommandList.h"
#include "SkinEngine/model/SkinModelInterface.h"

namespace Nuvrel::AppEngine
{
/// What the elements of a document share while a model is built from it: where new objects go, where identifiers are
/// looked up, where messages go, and the connections that wait for the end of the document.
///
/// The content of a collection item fills a model of its own, but takes its identifiers and their usage from a host
/// model. The models and the log are borrowed.
class CBuildContext
{
public:
    CBuildContext(Core::IMessageLog* log, ISkinModel& model, ISkinModel* hostModel = nullptr)
        : log(log), model(model), hostModel(hostModel)
    {
    }
    CBuildContext(const CBuildContext&) = delete;
    CBuildContext& operator=(const CBuildContext&) = delete;

    /// The model that is being filled.
    ISkinModel& GetModel() const { return model; }

    /// Null without one.
    ISkinModel* GetHostModel() const { return hostModel; }
    void SetHostModel(ISkinModel* host) { hostModel = host; }

    /// The model whose names count: the host if there is one, else the model itself.
    ISkinModel& GetNamingModel() const { return hostModel ? *hostModel : model; }
    ISkinDynamicObjectsDictionary& GetObjects() const { return GetNamingModel().GetObjects(); }
    ISkinModelExposure& GetExposure() const { return GetNamingModel().GetExposure(); }

    /// The record named `id`, or null, for something of the model to be bound to: its object will live as long as the
    /// model's own objects do.
    Runtime::IDynamicObject* Resolve(const char* id) const;

    /// Null without one.
    Core::IMessageLog* GetMessageLog() const { return log; }

    /// Does nothing without a log.
    void Log(Core::MessageLevel level, const Core::CCharString& text) const;

    // The phases at the end of the document, in the order in which they are to run.
    CCommandList preLinkCommands;         ///< Tie collections to those that they follow.
    CCommandList collectionCountCommands; ///< Give collections their first items, whose objects links may name.
    CCommandList linkCommands;            ///< Every other connection.

private:
    Core::IMessageLog* log;
    ISkinModel& model;
    ISkinModel* hostModel;
};
} // namespace Nuvrel::AppEngine
