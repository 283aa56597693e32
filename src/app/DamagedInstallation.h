#pragma once

#include <string_view>

#include "config/LanType.h"

namespace vexa {

/// What the window shows when the game's own files cannot be read. It needs nothing from them: the sentence is kept
/// here in every language, since the text table may be among what is lost.
namespace DamagedInstallation {

/// The sentence that says so, and how to repair it.
std::string_view Sentence(LanType language);

/// The language of the last run, else the device's.
LanType Language();

/// Makes a scene of its own that shows the sentence. The modules still start behind it, as far as the files allow,
/// and log what they miss; none of them gets as far as consent or a request.
void Show();

} // namespace DamagedInstallation

} // namespace vexa
