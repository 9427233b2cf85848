/*
 * Gives the channel template one concrete class for each kind of payload. Raising and listening
 * are inherited as they are, and no class here adds state.
 */
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "library/events/EventChannels.h"

namespace MyLib {

// Carries no data: the raise itself is the message, but the template still needs a type to pass.
struct ChoseAnswerEvent {};

class IntEventChannelSO : public GenericEventChannelSO<int> {};
class FloatEventChannelSO : public GenericEventChannelSO<float> {};
class StringEventChannelSO : public GenericEventChannelSO<std::string> {};
class Vector2EventChannelSO : public GenericEventChannelSO<Vec2> {};
class Vector3EventChannelSO : public GenericEventChannelSO<Vec3> {};
class GameObjectEventChannelSO : public GenericEventChannelSO<Ref<Object>> {};
class ChoseAnswerEventChannel : public GenericEventChannelSO<ChoseAnswerEvent> {};

}  // namespace MyLib
