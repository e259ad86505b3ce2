#pragma once

#include "SkinEngine/factory/SkinModelFactory.h"
#include "support/SkinEngine/SkinModelFixture.h"

#include <stdexcept>

namespace Nuvrel::Testing
{
/// The object of a model as an `Interface`. A missing one ends the test, by an exception.
template <class Interface>
Interface& GetModelObject(const AppEngine::ISkinModel& model, const char* id)
{
    if (Interface* const object = model.GetObjects().FindAs<Interface>(id))
        return *object;
    throw std::out_of_range(std::string("The model has no such object: ") + id);
}

/// The sorted names in one of a model's dictionaries.
std::vector<std::string> ListNames(const Runtime::IDynamicObjectsDictionary& dictionary);

/// A skin model that is filled from XML, with short ways to its objects:
///
///     ASSERT_TRUE(Load("<PARAM id='a' max='10'/><FORMULA_PARAM id='twice' formula='a*2'/>"));
///     Set("a", 4);
///     EXPECT_EQ(Value("twice"), 8);
class CModelLoadingFixture : public CSkinModelFixture
{
protected:
    /// Reads the content of a MODEL element, and creates every object.
    testing::AssertionResult Load(const std::string& content) { return LoadDocument(Wrap(content), false); }

    /// Creates only the objects that the first pass finds to be used.
    testing::AssertionResult LoadUsed(const std::string& content) { return LoadDocument(Wrap(content), true); }

    /// A failure lists the errors, which stay in the log.
    testing::AssertionResult LoadDocument(const std::string& document, bool runPreParse);

    static std::string Wrap(const std::string& content) { return "<MODEL>" + content + "</MODEL>"; }

    template <class Interface>
    Interface& Get(const char* id) const
    {
        return GetModelObject<Interface>(model, id);
    }

    bool Has(const char* id) const { return model.GetObjects().Find(id) != nullptr; }

    void Set(const char* id, double value) const { Get<AppEngine::ICaptureParam>(id).SetValue(value); }
    double Value(const char* id) const { return Get<AppEngine::IConstCaptureParam>(id).GetValue(); }
    std::string Text(const char* id) const { return Get<AppEngine::IConstCaptureString>(id).GetValue(); }
    double CurveAt(const char* id, double x) const;

    AppEngine::CSkinParser parser{log};
    AppEngine::CSkinModelFactory factory{log, parser, model};
};
} // namespace Nuvrel::Testing
