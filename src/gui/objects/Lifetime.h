#pragma once

#include <memory>

namespace Nuvrel::GUI
{

/// A member that lets running code find out whether its object was deleted by something that it called.
///
/// Any handler may close the window or rebuild the skin that the event came from:
///
///     const auto self = lifetime.Watch();
///     target.OnLeftButtonUp(event);
///     if (self.IsAlive()) ...
class CLifetime
{
public:
    /// Outlives the object that it watches.
    class CWitness
    {
    public:
        explicit CWitness(std::weak_ptr<const void> watched) : token(std::move(watched)) {}

        bool IsAlive() const { return !token.expired(); }

    private:
        std::weak_ptr<const void> token;
    };

    CLifetime() = default;
    CLifetime(const CLifetime&) = delete;
    CLifetime& operator=(const CLifetime&) = delete;

    [[nodiscard]] CWitness Watch() const { return CWitness(token); }

private:
    const std::shared_ptr<const void> token = std::make_shared<char>();
};

} // namespace Nuvrel::GUI
