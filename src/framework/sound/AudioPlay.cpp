/*
 * Reads the trigger and the sound's name from the object's fields, and plays when the reported
 * event matches.
 */
#include "framework/sound/AudioPlay.h"

namespace vexa {

VEXA_COMPONENT(AudioPlay);

void AudioPlay::Describe(Fields& fields) {
    fields.Choice("trigger", mTrigger, "OnAwake OnStart OnClick OnPress OnRelease OnEnable OnDisable None");
    fields.Attribute("audioName", mAudioName);
}

void AudioPlay::PlayOn(Trigger happened) const {
    if (happened == mTrigger)
        Play();
}

} // namespace vexa
