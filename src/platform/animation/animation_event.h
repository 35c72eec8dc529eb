#pragma once

#include <string>

#include "platform/object/object.h"

namespace Engine {

/// A marked moment of a clip. When playback passes it, the named message `functionName` goes to the components of
/// the animated object, with this record as its argument; a component hears it by declaring a message of that name
/// whose method takes the record.
struct AnimationEvent {
    std::string functionName;
    float time = 0;  ///< Seconds from the clip's start.
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    Handle<Object> objectParameter;
};

}  // namespace Engine
