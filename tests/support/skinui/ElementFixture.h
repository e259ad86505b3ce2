#pragma once

#include "skinui/attributes/Element.h"
#include "skinui/factory/SkinUIElementsHandler.h"
#include "support/SkinEngine/Attributes.h"
#include "support/skinui/SkinFixture.h"

#include <deque>

namespace Nuvrel::Testing
{

/// A skin that is built by hand, without a document, so that a test can hold the widgets that its elements work on:
///
///     auto& control = Make<CParamControl>(param);
///     ReadParamControlAttributes(Element({{"id", "k"}, {"zoom", "2"}}), control);
///
/// Its cells form a row at the top left corner of the host's window.
class CElementFixture : public CSkinFixture
{
protected:
    using AttributeList = std::initializer_list<std::pair<const char*, const char*>>;

    CElementFixture();
    ~CElementFixture() override;

    /// An element in the present scope.
    AppEngine::CElement Element(AttributeList attributes = {});

    /// Makes an object that outlives its published properties and its connections.
    template <class Object, class... Args>
    Object& Make(Args&&... args)
    {
        const auto object = std::make_shared<Object>(std::forward<Args>(args)...);
        objects.push_back(object);
        return *object;
    }

    /// Makes one that the model knows by an identifier.
    template <class Interface, class Object, class... Args>
    Object& Add(const char* id, Args&&... args)
    {
        Object& object = Make<Object>(std::forward<Args>(args)...);
        GetModel().Add<Interface>(id, object, AppEngine::Usage::Unfiltered);
        return object;
    }

    void Disconnect() { window.GetSkinUI().Disconnect(); }
    std::vector<std::string> ListObjects() { return ListNames(GetModel().GetObjects()); }

    /// What the model and the elements have logged as errors.
    std::vector<std::string> GetBuildErrors() const;

private:
    CoreUtilities::CMemMessageLog log;
    AppEngine::CScopedMessageLog lentLog{GetModel().GetObjects(), &log};
    AppEngine::CSkinParser parser{log};
    std::deque<Containers::CNamedAttributes> attributeSets;
    std::vector<std::shared_ptr<void>> objects;

protected:
    AppEngine::CSkinUIElementsHandler handler{log, parser, window.GetSkinUI(), GUI::CResourcesManager::Instance()};
};

} // namespace Nuvrel::Testing
