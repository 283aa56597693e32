/*
 * Joins the hooks of a scene object to the sound manager. Each hook reports its trigger to
 * `PlayOn`, which plays only on a match, so one component answers one kind of event.
 */
#pragma once

#include "framework/sound/SoundManager.h"
#include "platform/engine/Component.h"
#include "platform/widgets/PointerHandler.h"

namespace vexa {

/// Plays a sound when something happens to its object, the click unless told otherwise: `trigger="OnClick"`.
class AudioPlay final : public Component, public PointerHandler {
public:
    // `Describe` lists the names in this same order; keep the two in step. No hook reports None,
    // so with it a sound comes only from a direct `Play`.
    enum class Trigger { OnAwake, OnStart, OnClick, OnPress, OnRelease, OnEnable, OnDisable, None };

    void Play() const { SoundManager::Instance().Play(mAudioName); }
    void Stop() const { SoundManager::Instance().Stop(mAudioName); }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override { checker.Require("sound", mAudioName); }

private:
    void OnCreate() override { PlayOn(Trigger::OnAwake); }
    void OnStart() override { PlayOn(Trigger::OnStart); }
    void OnEnable() override { PlayOn(Trigger::OnEnable); }
    void OnDisable() override { PlayOn(Trigger::OnDisable); }
    void OnClick() override { PlayOn(Trigger::OnClick); }
    void OnPress(bool down) override { PlayOn(down ? Trigger::OnPress : Trigger::OnRelease); }

    void PlayOn(Trigger happened) const;

    Trigger mTrigger = Trigger::None;
    std::string mAudioName = SoundManager::kClick;
};

} // namespace vexa
