#pragma once

#include <string>
#include <string_view>

namespace vexa {

class Label;
class SceneObject;

/// The game's own pages, such as its terms, have the addresses "page:NAME". A screen that links to them shows them in
/// a reader of its own, over itself: a title and a body from the texts "UI_Page_NAME_Title" and "UI_Page_NAME_Body".
bool IsGamePage(std::string_view address);

/// Shows a page of the game's own in the screen's reader, or opens any other address outside the game.
void OpenAddress(const std::string& address, SceneObject& reader, Label& title, Label& body);

} // namespace vexa
