/*
 * Sets a text in lines and shrinks it to its box. Make measures each character in ems once, marks
 * where lines may break, tries smaller font sizes until the wrapped lines fit, then wraps a last
 * time and places the glyphs. As cells are in ems, a new size needs no new measuring, just a new
 * line width.
 */
#include "platform/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <span>
#include <string>

#include <linebreak.h>

namespace vexa {

namespace {

// In ems. A line is one em high with its capitals in the middle, so a number sits truly centred on its tile.
constexpr float kCapHeight = 0.727f;
// From the top of the line to the baseline: 0.8635 em. Capitals reach up to 0.1365 em, which
// leaves the same gap above and below them.
constexpr float kBaselineDrop = (1 + kCapHeight) / 2;
constexpr float kLineStep = 1.25f;
// Keeps rounding errors from breaking a line that fills its box exactly.
constexpr float kTolerance = 1e-3f;

/// A character, measured in ems.
struct Cell {
    StyledCharacter character;
    Glyph glyph;
    float advance = 0;
    bool mayBreakAfter = false;

    bool IsNewline() const { return character.code == U'\n'; }
    bool IsBlank() const { return character.code <= U' ' || character.code == U'\u3000'; }
};

struct TextLine {
    std::span<const Cell> cells;
    float width = 0;
};

// Whether a word wider than the line may be cut or runs over the edge.
enum class LongWords { Keep, Split };

bool IsHangul(char32_t code) {
    return code >= 0xAC00 && code <= 0xD7A3;
}

void MarkBreaks(std::vector<Cell>& cells) {
    static std::once_flag started;
    std::call_once(started, init_linebreak);

    std::vector<utf32_t> codes;
    codes.reserve(cells.size());
    for (const Cell& cell : cells)
        codes.push_back(cell.character.code);
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

    // The last cell is left out, as the text ends there anyway. Newlines are not marked here:
    // LineLength finds them itself.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        // Unicode allows a break between any two Korean syllables, but Korean readers expect words kept whole.
        const bool insideKoreanWord = IsHangul(codes[i + 1]) && !cells[i].IsBlank();
        cells[i].mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord;
    }
}

std::vector<Cell> Measure(const std::vector<StyledCharacter>& text, FontWeight weight, Fonts& fonts) {
    std::vector<Cell> cells;
    cells.reserve(text.size());
    for (const StyledCharacter& character : text) {
        Cell cell{character, {}};
        // Control characters, newline among them, get no glyph and no width.
        if (character.code >= U' ') {
            cell.glyph = fonts.Find(character.code, weight);
            cell.advance = cell.glyph.font->Advance(cell.glyph.index);
            // Kerning goes to the cell before, and only within one font. A newline has no font, so
            // nothing is kerned across it.
            if (!cells.empty() && cells.back().glyph.font == cell.glyph.font)
                cells.back().advance += cell.glyph.font->Kerning(cells.back().character.code, character.code);
        }
        cells.push_back(cell);
    }
    return cells;
}

/// How many of the cells go on the next line.
std::size_t LineLength(std::span<const Cell> cells, float maxWidth, LongWords longWords) {
    // The count is at least 1 for a non-empty span, without which Wrap would never end. With cells
    // of 1 em and room for 4, "ab cde" overflows at "d" and returns 3, the break after the space.
    // Blanks may run past the edge, since Trimmed cuts them off.
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].IsNewline())
            return i + 1;
        width += cells[i].advance;
        if (width > maxWidth + kTolerance && !cells[i].IsBlank()) {
            if (lastBreak > 0)
                return lastBreak;
            // The first cell stays even when it is too wide, so a line is never empty.
            if (longWords == LongWords::Split && i > 0)
                return i;
        }
        if (cells[i].mayBreakAfter)
            lastBreak = i + 1;
    }
    return cells.size();
}

// Drops trailing blanks and the newline, so they don't shift aligned text. A line of blanks alone
// becomes empty but still counts as a line.
TextLine Trimmed(std::span<const Cell> cells) {
    while (!cells.empty() && cells.back().IsBlank())
        cells = cells.first(cells.size() - 1);
    TextLine line{cells};
    for (const Cell& cell : cells)
        line.width += cell.advance;
    return line;
}

std::vector<TextLine> Wrap(std::span<const Cell> cells, const TextStyle& style, float fontSize, LongWords longWords) {
    // With a limit of one line the text is not wrapped, so a narrow box shrinks it instead.
    // Newlines still break it.
    const bool wraps = style.box.x > 0 && style.maxLines != 1;
    // A box 300 wide holds 7.5 em at size 40.
    const float maxWidth = wraps ? style.box.x / fontSize : std::numeric_limits<float>::infinity();
    std::vector<TextLine> lines;
    while (!cells.empty()) {
        const std::size_t length = LineLength(cells, maxWidth, longWords);
        lines.push_back(Trimmed(cells.first(length)));
        cells = cells.subspan(length);
    }
    return lines;
}

Vec2 SizeOf(const std::vector<TextLine>& lines, float fontSize) {
    // Needs at least one line; Make returns early for an empty text.
    const float width = std::ranges::max(lines, {}, &TextLine::width).width;
    // The first line is 1 em high and each further one adds 1.25, so three lines at size 40 take
    // 140.
    return Vec2{width, 1 + kLineStep * static_cast<float>(lines.size() - 1)} * fontSize;
}

bool Fits(const std::vector<TextLine>& lines, float fontSize, const TextStyle& style) {
    const Vec2 size = SizeOf(lines, fontSize);
    const auto within = [fontSize](float length, float room) {
        return room <= 0 || length <= room + kTolerance * fontSize;
    };
    return within(size.x, style.box.x) && within(size.y, style.box.y) &&
           (style.maxLines <= 0 || std::ssize(lines) <= style.maxLines);
}

// Words stay whole here, so a word too long for the box makes the text smaller before it is ever
// cut. Sizes step down through whole numbers, 37.5 to 37 to 36, and end at 16 at the lowest. A
// style that starts below that keeps its size.
float LargestFittingSize(std::span<const Cell> cells, const TextStyle& style) {
    float fontSize = style.fontSize;
    while (fontSize > TextLayout::kSmallestFontSize &&
           !Fits(Wrap(cells, style, fontSize, LongWords::Keep), fontSize, style))
        fontSize = std::ceil(fontSize) - 1;
    return fontSize;
}

void Place(const std::vector<TextLine>& lines, float align, TextLayout& layout) {
    // Y grows upwards, so the first baseline hangs from the top of the text and the later ones go
    // down.
    float baseline = layout.size.y - kBaselineDrop * layout.fontSize;
    for (const TextLine& line : lines) {
        float x = (layout.size.x - line.width * layout.fontSize) * align;
        for (const Cell& cell : line.cells) {
            if (!cell.IsBlank()) {
                layout.glyphs.push_back({cell.glyph, {x, baseline}, cell.character.color});
                layout.hasMissingGlyphs |= cell.glyph.IsMissing();
            }
            x += cell.advance * layout.fontSize;
        }
        baseline -= kLineStep * layout.fontSize;
    }
}

} // namespace

TextLayout TextLayout::Make(const std::vector<StyledCharacter>& text, const TextStyle& style, Fonts& fonts) {
    TextLayout layout;
    layout.fontSize = style.fontSize;
    if (text.empty() || style.fontSize <= 0)
        return layout;

    std::vector<Cell> cells = Measure(text, style.weight, fonts);
    if (style.box.x > 0)
        MarkBreaks(cells);
    layout.fontSize = LargestFittingSize(cells, style);

    // At the size now settled, a word that still does not fit may be cut. That can add lines, so
    // the fit is checked again below.
    const std::vector<TextLine> lines = Wrap(cells, style, layout.fontSize, LongWords::Split);
    layout.size = SizeOf(lines, layout.fontSize);
    layout.lineCount = static_cast<int>(lines.size());
    layout.fits = Fits(lines, layout.fontSize, style);
    Place(lines, style.align, layout);
    return layout;
}

} // namespace vexa
