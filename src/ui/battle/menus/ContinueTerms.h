#pragma once

#include <string>

namespace vexa {

/// What going on after a loss costs in the current mode: coins at a discount that shrinks with each purchase, or one of
/// a few videos.
namespace ContinueTerms {

/// Each step takes a tenth off the price.
int DiscountStep();
int FullPrice();
/// The player must have all of it, but is not charged its fraction.
double Price();
/// The price as the offer shows it: 87.5, or 63 for a price that is 62.99999999999999 in binary.
std::string PriceText();
/// After a purchase.
void UseDiscount();

/// The merge mode has a fresh allowance of videos each day.
void RefillMergeVideos();
bool HasVideo();
void UseVideo();

} // namespace ContinueTerms
} // namespace vexa
