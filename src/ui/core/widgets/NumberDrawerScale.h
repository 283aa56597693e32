#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class Label;

/// Shows a number with one label for each digit, or plainly in one label, and can count up or down to another.
class NumberDrawerScale final : public Component {
public:
    enum class NumberAlign { Left, Right, Center };

    void Describe(Fields& fields) override;

    /// Shows it at once. Only its lowest digits show when it has more than there are labels.
    void SetNumberRapid(int number);
    /// Counts to it: fast at first, the last unit taking `duration` seconds.
    void SetNumber(int number, float duration);
    void SetSpaceNumber(int from, int to, float duration);
    /// Shows "x" and the number.
    void SetNumberX(int number);
    int GetNumber() const { return m_curNumber; }

    void SetEnable(bool enable);
    void SetAlpha(float alpha);

    /// Called once, when counting reaches its target.
    Action OnNumberChangeFinished;

private:
    void OnStart() override { m_curNumber = -1; }
    void OnDisable() override;
    void OnUpdate() override;
    void CountTo(int target, float duration);
    int SlotCount() const;
    float SlotWidth(int slot) const;
    void LayOut(int first, int end);

    Ref<Label> AttachLabel;
    /// A number takes the last slots; of those, the first holds the units.
    std::vector<Ref<Label>> m_numbers;
    int maxIntLenth = 3;
    bool FilledWithZero = false;
    int NumberInterval = 20;
    NumberAlign Align = NumberAlign::Center;

    int m_curNumber = -1;
    int m_targetNumber = -1;
    float m_duration = 0;
    bool m_counting = false;
    double m_lastChangeTime = 0;
};

} // namespace vexa
