/*
 * Flattens small screens against a fixed set of styles and templates, and compares the outcome as
 * a one-line outline. Flatten registers the sources and resolves the screen; Outline turns the
 * tree into text that is easy to compare. The remaining tests look at what Outline drops, the
 * place each element is blamed on, and at the errors for faulty sources.
 */
#include "pack/templates/TemplateSet.h"

#include <gmock/gmock.h>

namespace vexa::pack {
namespace {

// The given XML always becomes Screen.xml, which is why the expected faults name that file. Loop
// includes itself, yet it is registered for every case: the error comes only when a screen uses
// it.
Element Flatten(const std::string& xml) {
    const std::pair<std::string, std::string> files[] = {
        {"UI/Styles/Theme.xml", R"(<styles>
            <color name="gold" value="#FFDF6B"/>
            <style name="body" font="40" color="gold"/>
            <style name="title" style="body" font="60"/>
            <style name="loud" skin="Gold" size="9 9"/></styles>)"},
        {"UI/Common/Button.xml", R"(<sprite name="Button" component="Dip" sprite="Button_$skin" size="5 5">
            <param name="skin" default="Sky"/><param name="text" default=""/>
            <label if="$text" key="$text"/>
            <object id="inside"><slot/></object></sprite>)"},
        {"UI/Common/Buy.xml", R"(<button skin="Mint"><param name="price"/><label text="$$${price}0"/></button>)"},
        {"Loop.xml", R"(<object><include template="Loop"/></object>)"},
        {"Screen.xml", xml}};
    TemplateSet templates;
    for (const auto& [path, text] : files)
        templates.Add({path, path, text});
    return templates.Flatten("Screen");
}

/// "tag a=1 b=2 [child, child]", with the attributes sorted and without places.
std::string Outline(Element element) {
    // The element is passed by value, so taking off the place and sorting leave the caller's tree
    // as it was.
    element.Take("at");
    std::ranges::sort(element.attributes, {}, &Element::Attribute::name);
    std::string outline = element.tag;
    for (const auto& [name, value] : element.attributes)
        outline.append(" ").append(name).append("=").append(value);
    for (size_t i = 0; i < element.children.size(); ++i)
        outline += (i == 0 ? " [" : ", ") + Outline(element.children[i]);
    return element.children.empty() ? outline : outline + "]";
}

TEST(TemplateSet, Flattens) {
    // Some results worked out: "gold/0.5" gives the alpha 80, half of 255 in hex. In "title body"
    // the later style wins, so the font is 40. "$$" is a plain dollar sign, so the price 2 gives
    // "$20". The inner repeat steps by 9 0 and the outer by 0 -5, so the last copy moves from 1 1
    // to 10 -4. The inset "10 0 30 20" (left, top, right, bottom) in 100 by 60 leaves 60 by 40,
    // centred at -10 10. Under data, a button is not expanded.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<label style="title" text="gold"/>)", "label color=#FFDF6B font=60 text=gold"},
        {R"(<label style="title body" color="gold/0.5" to="1 @gold"/>)", "label color=#FFDF6B80 font=40 to=1 #FFDF6B"},
        {"<button/>", "sprite component=Dip name=Button size=5 5 sprite=Button_Sky [object id=inside]"},
        {R"(<button id="ok" style="loud" text="Ok" component="Glow"><a/><component type="B"/></button>)",
         "sprite component=Dip Glow id=ok size=9 9 sprite=Button_Gold "
         "[label key=Ok, object id=inside [a], component type=B]"},
        {R"(<buy price="2" text="Go"/>)", "sprite component=Dip name=Button size=5 5 sprite=Button_Mint "
                                          "[label key=Go, object id=inside [label text=$20]]"},
        {R"(<a><repeat count="2" step="0 -5" counter="r"><repeat count="2" step="9 0">
            <b id="$r$i" pos="1 1"/></repeat></repeat></a>)",
         "a [b id=11 pos=1 1, b id=12 pos=10 1, b id=21 pos=1 -4, b id=22 pos=10 -4]"},
        {R"(<a><b unless="yes"/><c unless="false"/><d if="false"/></a>)", "a [c]"},
        {R"(<a size="100 60"><b anchor="top-left" pos="5 -5"/><c inset="10 0 30 20"><d anchor="right"/></c></a>)",
         "a size=100 60 [b pos=-45 25, c pos=-10 10 size=60 40 [d pos=30 0]]"},
        {R"(<a size="100 60" pivot="left"><b inset="10" pivot="top"/></a>)",
         "a pivot=left size=100 60 [b pivot=top pos=50 20 size=80 40]"},
        {R"(<a pos="0 60"><b anchor="top"/></a>)", "a pos=0 60 [b pos=0 900]"},
        {R"(<a><data><button anchor="x"/></data></a>)", "a [data [button anchor=x]]"},
    };
    for (const auto& [xml, expected] : cases)
        EXPECT_EQ(Outline(Flatten(xml)), expected) << xml;
}

TEST(TemplateSet, AnElementIsBlamedOnWhoeverGaveItsValue) {
    const Element button = Flatten("<object>\n\n<button text='Typo'/></object>").children.at(0);
    // The label shows the text that the screen passed in, so it is blamed on the screen's line;
    // the inner object owes nothing to the caller and keeps the template's line.
    EXPECT_EQ(button.children.at(0).Get("at"), "Screen.xml:3");
    EXPECT_EQ(button.children.at(1).Get("at"), "UI/Common/Button.xml:4");
}

TEST(TemplateSet, FaultsNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<a>\n<b style='nope'/></a>", "Screen.xml:2: error: there is no style 'nope'"},
        {"<a>\n<include template='Nope'/></a>", "Screen.xml:2: error: there is no template 'Nope'"},
        {"<a>\n<buy/></a>", "Screen.xml:2: error: the template 'UI/Common/Buy' needs the attribute 'price'"},
        {"<a>\n<b x='$nope'/></a>", "Screen.xml:2: error: there is no parameter 'nope'"},
        {"<a>\n<b anchor='up'/></a>", "Screen.xml:2: error: 'up' is not an anchor"},
        {"<a>\n<b x='1' x='2'/></a>", "Screen.xml:2: error: the attribute 'x' is given twice"},
        {"<a>\n<b></a>", "Screen.xml:2: error"},
        {"<include template='Loop'/>", "Loop.xml:1: error: the template 'Loop' includes itself"},
    };
    // Only the start of the message is compared, so for the unclosed tag the place is fixed while
    // the parser's own wording is left open.
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Flatten(fault.first); },
                    testing::ThrowsMessage<SourceError>(testing::StartsWith(fault.second)));
}

} // namespace
} // namespace vexa::pack
