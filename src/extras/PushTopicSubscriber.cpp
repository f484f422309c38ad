/*
 * Requests the subscription at Start, with failures logged as errors.
 */
#include "extras/PushTopicSubscriber.h"

#include "extras/PushTopic.h"

void PushTopicSubscriber::Start() {
    pushtopic::Subscribe(true);
}
