/*
 * Puts one shop card through the offers a ball or effect can have and checks which of its parts
 * show and which background it gets. The card is a small stand-alone scene whose parts are handed
 * to the code under test.
 */
#include "ui/home/balls/CardParts.h"

#include "platform/engine/Template.h"
#include "platform/widgets/Picture.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

class CardPartsTest : public FrameworkTest {
protected:
    CardPartsTest() {
        // Highlight has to stay the first child, because Shown finds it by position rather than by
        // name.
        SceneObject* card = &Template(R"(<picture texture="UI/UITexture/pinball_bg2" size="320 420">
              <sprite name="Highlight" sprite="Glow"/>
              <object name="use"/><object name="using"/><object name="buy"/><object name="ad"/><object name="desc"/>
            </picture>)")
                                 .Instantiate();
        parts.background = card->Get<Picture>();
        parts.useBtn = card->Find("use");
        parts.usingIcon = card->Find("using");
        parts.buyBtn = card->Find("buy");
        parts.adBtn = card->Find("ad");
        parts.descLabel = card->Find("desc");
    }

    /// Which of use, in use, buy, video and description show, and the highlight.
    std::string Shown() const {
        std::string shown;
        for (const SceneObject* part : {parts.useBtn.Get(), parts.usingIcon.Get(), parts.buyBtn.Get(),
                                        parts.adBtn.Get(), parts.descLabel.Get(), &parts.background->Object().Child(0)})
            shown += part->IsActive() ? '1' : '0';
        return shown;
    }

    CardParts parts;
};

TEST_F(CardPartsTest, EachOfferShowsItsOwnActionsWhateverTheCardShowedBefore) {
    using Offer = BallCollection::Offer;
    struct Case {
        Offer offer;
        bool showEff;
        const char* shown;
        const char* look;
    };
    // In the third column a 1 marks a part that shows, so "001100" is buy and video. The highlight
    // takes more than showEff: the Owned row passes true and its last digit is still 0.
    const Case cases[] = {
        {Offer::InUse, true, "010001", "UI/UITexture/pinball_bg1"},
        {Offer::Owned, true, "100000", "UI/UITexture/pinball_bg2"},
        {Offer::ForSale, false, "001100", "UI/UITexture/pinball_bg2"},
        // An effect that is not for sale no longer keeps the buy button of the row before it.
        {Offer::NotForSale, false, "000110", "UI/UITexture/pinball_bg3"},
        {Offer::OnTrial, false, "010000", "UI/UITexture/pinball_bg1"},
    };
    // The same card serves all rows in turn, so a part that an offer fails to switch off shows up
    // in the next row, such as the buy button going from ForSale to NotForSale.
    for (const Case& test : cases) {
        parts.ShowOffer(test.offer, test.showEff);
        EXPECT_EQ(Shown(), test.shown) << int(test.offer);
        EXPECT_EQ(parts.background->TexturePath(), test.look) << int(test.offer);
    }
}

} // namespace
} // namespace vexa
