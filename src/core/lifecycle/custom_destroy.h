#pragma once

namespace vantric {

/// A component that runs its object's destruction itself.
class ICustomDestroy {
public:
    virtual ~ICustomDestroy() = default;

    virtual void CustomDestroy(bool isSilentDestroy) = 0;
};

}  // namespace vantric
