#pragma once

#include <memory>

#include "data/GameMode.h"
#include "events/ScheduledActivity.h"

namespace vexa {

/// The settings that the three energy events share.
struct EnergyConfig {
    /// Reads the user data under that main key. Throws when a value is missing or is no integer.
    explicit EnergyConfig(const char* mainKey);
    static int Setting(const char* mainKey, const char* key);

    int maxVit;      // where regeneration stops, and what a round starts with
    int vitNeedCoin; // the price of one point
    int vitCool;     // minutes for one point
    int levelLimit;  // the level at which the event opens
};

/// An event whose levels cost a point of energy ("vit") each. Energy grows back on the backend's clock, is refunded by
/// a win, and can be bought. The event opens once both the user data and the schedule have come.
class EnergyActivity : public ScheduledActivity {
public:
    /// The event that is played in that mode; null for the other modes.
    static EnergyActivity* OfMode(GameMode mode);

    void Init() override;
    void Fin() override;
    void UpdateTime() override;

    /// Null until the user data has come.
    const EnergyConfig* Config() const { return mConfig.get(); }
    /// Whether a round is set up. Without one there is no energy to spend or to buy.
    bool HasRound() const { return StoredEnergy().has_value(); }

    bool EnoughVit() const;
    bool VitIsFull() const;
    /// "3/5"; empty without a round.
    std::string GetVitString() const;
    /// Milliseconds until the next point, whether or not the bar is full; -1 when that is unknown.
    std::int64_t GetVitRemainTime() const;

    virtual void ReduceOneVit();
    /// Adds a point, even to a full bar. The caller takes the coins.
    void BuyVit();
    /// The refund for a won level.
    void AddOneVit() { BuyVit(); }
    /// Adds points, up to a full bar.
    void RecoverVit(std::int64_t points);

protected:
    /// The energy fields of the event's record.
    struct Energy {
        int& vit;
        std::int64_t& periodStart;
    };

    virtual std::optional<Energy> StoredEnergy() const = 0;
    /// Saves the record that holds the energy.
    virtual void SaveRound() = 0;
    /// Reads the settings, and whatever else the event keeps in the user data.
    virtual void ReadLoginData() = 0;
    /// Sets up that round, which is running and which the player may join, and opens the event.
    virtual void Join(const ActivityData& row) = 0;
    /// Called on each tick of an open round.
    virtual void OnRoundTick() {}

    /// Gives the record of a new round its full bar.
    void FillEnergy();
    /// Whether the event's screen has yet to pop up in that round; it counts as shown from now on.
    static bool TakeAutoShow(const char* prefsKey, const std::optional<std::string>& roundId);

    std::shared_ptr<const EnergyConfig> mConfig;

private:
    void OnLoginData();
    void OnSchedule();
    void Analyse();
    std::optional<ActivityData> QualifyingRow() const;
    void Regenerate();
    void CommitVit();

    bool mHasLoginData = false;
    bool mHasSchedule = false;
};

} // namespace vexa
