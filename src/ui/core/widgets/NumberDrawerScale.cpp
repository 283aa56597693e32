/*
 * Draws an integer into digit labels or one plain label, and moves it step by step towards a
 * target. SetNumberRapid does the drawing for immediate and counted changes alike. CountTo notes
 * the target and the time, and OnUpdate then redraws until the target is reached.
 */
#include "ui/core/widgets/NumberDrawerScale.h"

#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(NumberDrawerScale);

void NumberDrawerScale::Describe(Fields& fields) {
    fields.OptionalPart("plain", AttachLabel).OptionalParts("digit", m_numbers);
    fields.Attribute("maxIntLenth", maxIntLenth).Attribute("filledWithZero", FilledWithZero);
    fields.Attribute("numberInterval", NumberInterval).Choice("numberAlign", Align, "left right center");
}

int NumberDrawerScale::SlotCount() const {
    // The smaller of the two limits, so that a slot below it is a valid index into the labels.
    return std::min(maxIntLenth, int(m_numbers.size()));
}

float NumberDrawerScale::SlotWidth(int slot) const {
    return m_numbers[slot]->Object().LocalScale().x * float(NumberInterval);
}

void NumberDrawerScale::SetNumberRapid(int number) {
    if (std::exchange(m_curNumber, number) == number)
        return;
    if (AttachLabel) {
        AttachLabel->SetText(std::to_string(number));
        return;
    }
    // With three slots, 42 fills slots 1 and 2 with 2 and 4, and slot 0 is hidden. Filled with
    // zeros, slots 0 to 2 hold 2, 4 and 0. A bare zero takes slot 0 alone.
    const bool isBareZero = number == 0 && !FilledWithZero;
    const int digits = std::min(int(std::to_string(number).size()), SlotCount());
    const int first = FilledWithZero || isBareZero ? 0 : SlotCount() - digits;
    const int end = isBareZero ? digits : SlotCount();
    for (int slot = 0, rest = std::max(number, 0); slot < SlotCount(); ++slot) {
        m_numbers[slot]->SetActive(slot >= first && slot < end);
        if (slot >= first)
            m_numbers[slot]->SetText(std::to_string(std::exchange(rest, rest / 10) % 10));
    }
    if (first < end)
        LayOut(first, end);
}

/// Places the digits from the units leftwards.
void NumberDrawerScale::LayOut(int first, int end) {
    float width = 0;
    for (int slot = first; slot < end; ++slot)
        width += SlotWidth(slot);

    // For three digits, each 20 wide, the centres from the units leftwards are 20, 0 and -20.
    // Aligned right they are 0, -20 and -40; aligned left, 40, 20 and 0.
    float rightEdge = width / 2;
    if (Align == NumberAlign::Right)
        rightEdge = SlotWidth(first) / 2;
    else if (Align == NumberAlign::Left)
        rightEdge = width - SlotWidth(end - 1) / 2;

    for (int slot = first; slot < end; rightEdge -= SlotWidth(slot++))
        UI_Extensions::LocalPositionX(*m_numbers[slot], rightEdge - SlotWidth(slot) / 2);
}

void NumberDrawerScale::SetNumber(int number, float duration) {
    // Compared with the target, not the number shown, so repeating the call during a count does
    // not restart its timing.
    if (number != m_targetNumber)
        CountTo(number, duration);
}

void NumberDrawerScale::SetSpaceNumber(int from, int to, float duration) {
    if (from == to)
        return;
    SetNumberRapid(from);
    CountTo(to, duration);
}

void NumberDrawerScale::CountTo(int target, float duration) {
    m_targetNumber = target;
    m_duration = duration;
    m_counting = duration > 0;
    m_lastChangeTime = Time::Real();
    // OnNumberChangeFinished is not called on this path; OnUpdate calls it at the end of a count.
    if (!m_counting)
        SetNumberRapid(target);
}

void NumberDrawerScale::OnUpdate() {
    if (!m_counting)
        return;
    // A long frame must not carry the count past its target.
    const float share = Clamp01(float(Time::Real() - m_lastChangeTime) / m_duration);
    // The step is cut to whole units. With a duration of one second, a number 10 away first moves
    // after 0.1 seconds, and one that is 1 away after the full second.
    const int next = m_curNumber + int(double(share) * (double(m_targetNumber) - m_curNumber));
    if (next != m_curNumber) {
        // Moved on a change alone, so that frames too short for a whole unit add up.
        m_lastChangeTime = Time::Real();
        SetNumberRapid(next);
    }
    if (next == m_targetNumber) {
        m_counting = false;
        // Emptied before the call, so that the callback can set another for a count that it
        // starts.
        std::exchange(OnNumberChangeFinished, {})();
    }
}

void NumberDrawerScale::SetNumberX(int number) {
    if (AttachLabel) {
        // Makes the next SetNumberRapid draw again, even for the number that stood here before the
        // "x" text.
        m_curNumber = -1;
        AttachLabel->SetText(fmt::format("x{}", number));
    } else if (SlotCount() > 0) {
        // A leading 1 takes the slot in which the "x" then stands.
        SetNumberRapid(text::ParseInt(fmt::format("1{}", number)).value_or(0));
        // For 25 in three slots, 125 has just been drawn, and its 1 in the last slot becomes the
        // "x".
        m_numbers[SlotCount() - 1]->SetText("x");
    }
}

void NumberDrawerScale::SetEnable(bool enable) {
    if (!enable && AttachLabel)
        AttachLabel->SetText("");
    for (Label* digit : m_numbers)
        digit->SetActive(enable);
}

void NumberDrawerScale::SetAlpha(float alpha) {
    for (int slot = 0; slot < SlotCount(); ++slot)
        m_numbers[slot]->SetAlpha(alpha);
}

void NumberDrawerScale::OnDisable() {
    for (int slot = 0; slot < SlotCount(); ++slot)
        m_numbers[slot]->SetTint({});
}

} // namespace vexa
