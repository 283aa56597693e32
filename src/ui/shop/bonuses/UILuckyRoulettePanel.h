#pragma once

#include <memory>

#include "ui/core/UIDockedView.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Sprite;

/// One step of the roulette's highlight: the cell it moves to, after a wait.
struct StopData {
    int index = 0;
    float waitTime = 0;
};

/// How the highlight speeds up, runs and slows down: step times in seconds and lap counts.
struct RouletteSchedule {
    float startDur = 0.08f;
    float durUpVal = 0.008f;
    float durDownVal = 0.01f;
    int SUloopTime = 2;
    int loopTime = 2;
    int SDloopTime = 2;
};

/// The highlight's run round `cells` cells that ends on `target`, at most 100 steps.
std::vector<StopData> BuildRouletteSteps(int cells, int target, const RouletteSchedule& schedule);

/// A cell of the roulette; its drawing is the template's.
class UILuckyRouletteItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    const std::string& Id() const { return ID; }

private:
    std::string ID;
};

/// A ring of bonus cells and a highlight that runs round it once for a video, stopping on a cell drawn by weight. It
/// only remembers and shows the result; no game uses it.
class UILuckyRoulettePanel final : public UIDockedView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

    void ShowCurrentBuff();
    /// What the roulette's video pays: a result drawn by weight, kept as the roulette's, and the video counted. The
    /// result's id, or 0 when there is nothing to draw.
    static int WinResult();
    /// The highlight runs round to that result.
    void RunTo(int id);
    /// The video paid: the highlight runs to what its grant drew.
    void OnVideoRewarded();
    std::size_t StepCount() const { return m_pieceList.size(); }
    bool IsRunning() const { return m_isStart; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    std::optional<Vec2> DockPosition() const override;
    float DockScale() const override { return 0.3f; }
    int GetPropIndex(const std::string& id) const;
    /// Lays out the steps of a spin that stops on that cell.
    void ReflashState(int target);
    void SetLight(int step);
    void SetPosition(int cell);
    void ShowResult(int id);
    Routine SetLightShina();

    Ref<SceneObject> mCloseButton;
    Ref<SceneObject> mGrid;
    Ref<class VideoButton> mADButton;
    Ref<Label> mLabel1;
    Ref<Label> mLabel2;
    std::vector<Ref<Sprite>> mlights;
    Ref<SceneObject> mWin;
    Ref<SceneObject> mWinBG;
    /// What the video's grant drew, shared with the grant, which holds nothing else of this screen.
    std::shared_ptr<int> mWon;
    int targetIndex = 0;
    RouletteSchedule mSchedule;
    std::vector<StopData> m_pieceList;
    float m_time = 0;
    bool m_isStart = false;
    int mPlayIndex = 0;
};

/// The roulette's icon, for a screen to place; a tap opens the roulette.
class UILuckyPouletteIcon final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<SceneObject> mIcon;
};

} // namespace vexa
