#pragma once

#include "com/Platform.h"

namespace com::anim {

class Anim;

/// One step in the queue of an `Anim`.
class IAnimItem {
public:
    virtual ~IAnimItem() = default;

    virtual void startAnim(Anim& anim) = 0;
    virtual void updateAnim(Anim& anim) = 0;
    virtual void stopAnim(Anim& anim) = 0;
    virtual bool animIsFinished(const Anim& anim) const = 0;
};

} // namespace com::anim
