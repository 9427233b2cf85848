#pragma once

#include "engine/assets/ActionList.h"
#include "library/events/EventChannels.h"

namespace MyLib {

// Forwards a channel to a response, while it is enabled.
template <class TEventChannel, class TEventType>
requires std::derived_from<TEventChannel, GenericEventChannelSO<TEventType>>
class AbstractEventChannelListener : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("EventChannel", EventChannel);
        fields.Optional("Response", responseActions);
        fields.Event("Response", Response);
    }

    void OnEventRaised(TEventType evt) {
        responseActions.Invoke();
        Response.Raise(evt);
    }

protected:
    AbstractEventChannelListener() = default;

    void OnEnable() override {
        if (EventChannel) EventChannel->OnEventRaised.Add(this, &AbstractEventChannelListener::OnEventRaised);
    }
    void OnDisable() override {
        if (EventChannel) EventChannel->OnEventRaised.Remove(this, &AbstractEventChannelListener::OnEventRaised);
    }

    AssetRef<TEventChannel> EventChannel;
    CallbackList<TEventType> Response;

private:
    // The part of the response that content binds. Actions take no argument.
    ActionList responseActions;
};

}  // namespace MyLib
