#pragma once

#include "skinui/window/GUISkinWindow.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/foundation/TempFolder.h"
#include "support/graphics/Picture.h"
#include "support/gui/Mouse.h"
#include "support/gui/TestWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Nuvrel::Testing
{

/// A live skin window in a host's window, loaded from text, with short ways to its messages, objects and pixels:
///
///     WriteImage("red.png", CPicture({4, 4}, 0xFFFF0000));
///     Use({"logo.opacity"});
///     ASSERT_TRUE(Load("<IMAGE id='logo' image='red.png'/>", "width='20' height='10'"));
///     Set("logo.opacity", 0);
///     EXPECT_EQ(Capture().CountColor(0xFF0000), 0);
///
/// The parsing report is off. The errors of a collection item still come in a box, which takes a CMessageBoxAnswer.
class CSkinFixture : public testing::Test
{
protected:
    CSkinFixture();
    ~CSkinFixture() override;

    // Before loading

    /// Writes a PNG beside the skin.
    void WriteImage(const char* name, const CPicture& picture) const;
    /// Counts names as used, now and in every load from now on, so that those properties and objects exist although
    /// the skin never refers to them. A load then begins with its first pass alone, as an editor's does.
    void Use(std::initializer_list<const char*> ids);
    /// Lends an object to the model of every load from now on, as an editor does. It must outlive the skin: make it a
    /// member of the derived fixture and call `Unload` in `TearDown`, or use `Create`.
    template <class Interface>
    void Provide(const char* id, Interface& object)
    {
        providers.push_back([this, id = std::string(id), &object] {
            GetModel().Add<Interface>(id.c_str(), object, AppEngine::Usage::Unfiltered);
        });
    }
    /// Provides a parameter whose record also offers its descriptor, so that a skin can name it as a parameter info.
    void ProvideWithInfo(const char* id, AppEngine::ICaptureParam& param);
    /// Makes an object that outlives the skin, and provides it: `Create<ICaptureParam, CCaptureParam>("gain", info)`.
    template <class Interface, class Object, class... Args>
    Object& Create(const char* id, Args&&... args)
    {
        const auto object = std::make_shared<Object>(std::forward<Args>(args)...);
        createdObjects.push_back(object);
        Provide<Interface>(id, *object);
        return *object;
    }

    // Loading, in place of any earlier skin

    /// The content and the attributes of a SKIN element. A failure lists the errors.
    testing::AssertionResult Load(const std::string& content, const std::string& skinAttributes = "");
    testing::AssertionResult LoadDocument(const std::string& document);
    void Unload() { window.Destroy(); }

    /// What the last load has logged at one level, over both passes.
    std::vector<std::string> GetMessages(Core::MessageLevel level) const;
    std::vector<std::string> GetErrors() const { return GetMessages(Core::MessageLevel::Error); }
    std::vector<std::string> GetWarnings() const { return GetMessages(Core::MessageLevel::Warning); }

    // The loaded skin

    AppEngine::ISkinModel& GetModel() { return window.GetSkinUI().GetSkinModel(); }
    template <class Interface>
    Interface& Get(const char* id)
    {
        return GetModelObject<Interface>(GetModel(), id);
    }
    bool Has(const char* id) { return GetModel().GetObjects().Find(id) != nullptr; }
    void Set(const char* id, double value) { Get<AppEngine::ICaptureParam>(id).SetValue(value); }
    double Value(const char* id) { return Get<AppEngine::IConstCaptureParam>(id).GetValue(); }
    std::string Text(const char* id) { return Get<AppEngine::IConstCaptureString>(id).GetValue(); }

    /// What the skin shows, child windows included, once the queue has been served.
    CPicture Capture() const;

    /// The native window that the system would send the mouse to, at a point of the skin.
    HWND FindWindowAt(const Core::C2DPoint& point) const;
    /// These take points of the skin, and go to the window at the first.
    void Click(const Core::C2DPoint& point, CMouse::EButton button = CMouse::EButton::Left) const;
    void Drag(const Core::C2DPoint& from, const Core::C2DPoint& to) const;
    /// A point of the skin in the client area of one of its windows.
    Core::C2DPoint ToClient(HWND target, const Core::C2DPoint& point) const;

private:
    std::vector<std::shared_ptr<void>> createdObjects;
    std::vector<std::function<void()>> providers;
    std::vector<std::string> usedIds;
    std::vector<CoreUtilities::CMemMessageLog::Entry> messages;

protected:
    const CTempFolder folder;
    const CTestWindow host{{800, 600}};
    AppEngine::CGUISkinWindow window;

private:
    Core::CCallbackHelper reportSubscription;
};

} // namespace Nuvrel::Testing
