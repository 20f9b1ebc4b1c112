/*
 * Turns tagged text into characters with colours, and shaped glyphs into lines. RichText keeps two
 * parallel lists, so one index finds a character and its colour. Paragraph::Break walks the
 * glyphs, remembers the last place where the line may end and returns to it when a glyph no longer
 * fits; TrimmedLine then measures the line without its trailing blanks.
 */
#include "engine/canvas/paragraph.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "engine/base/parse.h"

namespace Zorvane {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr size_t kLongestColor = 9;  // #rrggbbaa

constexpr std::u32string_view kBlanks = U" \t\r\n\u200b\u3000";
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}…、。，．！？：；）」』】》〉・ー々～ぁぃぅぇぉっゃゅょァィゥェォッャュョๆฯ";
constexpr std::u32string_view kNeverLast = U"([{（「『【《〈";
// Thai has no blanks between words. Short of a dictionary, it breaks where a syllable surely starts or ends.
constexpr std::u32string_view kThaiSyllableStarts = U"เแโใไ";
constexpr std::u32string_view kThaiSyllableEnds = U"ะำๆ";

bool IsOneOf(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

// Chinese and Japanese break between any two characters; Korean, like the rest, at its blanks.
bool IsIdeographic(char32_t c) { return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xff9f); }

// A run of katakana is one word.
bool IsKatakana(char32_t c) { return c >= U'ァ' && c <= U'ー' && c != U'・'; }

bool MayBreakBetween(char32_t before, char32_t after) {
    // Checked first, so that these sets win over the rule for ideographs: a full stop stays with
    // the character before it.
    if (IsOneOf(after, kNeverFirst) || IsOneOf(before, kNeverLast)) return false;
    if (IsKatakana(before) && IsKatakana(after)) return false;
    // Breaks "well-known" after the hyphen but keeps "-5" and "10-20" whole.
    if (before == '-') return after > '9';
    return IsOneOf(before, kBlanks) || IsIdeographic(before) || IsIdeographic(after) ||
           IsOneOf(after, kThaiSyllableStarts) || IsOneOf(before, kThaiSyllableEnds);
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The colour of the tag that the text starts with, and the tag's length. Only the few characters that a tag can span
// are looked at, so that reading a long text stays linear.
std::optional<std::pair<Color, size_t>> OpeningTag(std::string_view text) {
    if (!text.starts_with(kOpenTag)) return std::nullopt;
    // One more than the longest colour, to take in the closing bracket.
    const std::string_view value = text.substr(kOpenTag.size(), kLongestColor + 1);
    const size_t end = value.find('>');
    if (end == value.npos || !value.starts_with('#')) return std::nullopt;
    const std::string_view digits = value.substr(1, end - 1);
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    if (!std::ranges::all_of(digits, IsHexDigit)) return std::nullopt;
    // For "<color=#fff>" `end` is 4, and 7 + 4 + 1 is the tag's length of 12.
    return std::pair{Parsed<Color>(value.substr(0, end)), kOpenTag.size() + end + 1};
}

}  // namespace

RichText::RichText(std::string_view tagged) {
    std::string valid;
    // Comes first, because the unchecked reading below needs valid UTF-8.
    utf8::replace_invalid(tagged.begin(), tagged.end(), std::back_inserter(valid), '?');
    // The first entry stands for text outside any tag and is not popped, so a closing tag without
    // an opening one stays as text.
    std::vector<std::optional<Color>> open(1);
    for (std::string_view rest = valid; !rest.empty();) {
        if (const auto tag = OpeningTag(rest)) {
            open.push_back(tag->first);
            rest.remove_prefix(tag->second);
        } else if (rest.starts_with(kCloseTag) && open.size() > 1) {
            open.pop_back();
            rest.remove_prefix(kCloseTag.size());
        } else {
            // A doubled bracket gives one and skips the other, so "<<color=" shows as "<color=".
            auto next = rest.begin() + (rest.starts_with("<<") ? 1 : 0);
            characters += utf8::unchecked::next(next);
            colors.push_back(open.back());
            rest = {next, rest.end()};
        }
    }
}

std::string RichText::Plain() const {
    std::string plain;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(plain));
    return plain;
}

Paragraph::Line Paragraph::TrimmedLine(size_t begin, size_t end) const {
    while (end > begin && IsOneOf(CharacterOf(end - 1), kBlanks)) --end;
    Line line{begin, end};
    for (size_t i = begin; i < end; ++i) line.width += glyphs[i].advance;
    return line;
}

Paragraph::Lines Paragraph::Break(float width) const {
    Lines result;
    size_t begin = 0;
    size_t lastBreak = 0;
    float pen = 0;
    // Adds a line even when it is empty, so that two line feeds in a row leave a blank one.
    const auto endLineAt = [&](size_t end) {
        result.width = std::max(result.width, result.lines.emplace_back(TrimmedLine(begin, end)).width);
        begin = lastBreak = end;
        pen = 0;
    };

    for (size_t i = 0; i < glyphs.size();) {
        const char32_t character = CharacterOf(i);
        if (character == '\n') {
            endLineAt(++i);
            continue;
        }
        // Blanks do not start a line: they may run past the width and are trimmed. Nor does a line
        // end inside a cluster.
        if (i > begin && StartsCluster(i) && !IsOneOf(character, kBlanks)) {
            if (MayBreakBetween(text.characters[glyphs[i].character - 1], character)) lastBreak = i;
            if (pen + glyphs[i].advance > width) {
                // With glyphs 1 wide and a width of 6, "aaa bbbb" overflows at its third b; the
                // line ends at 4, and the walk resumes there. Without such a place the word is
                // split at `i`, which is past `begin`, so each line takes at least one glyph.
                result.splitsWord |= lastBreak == begin;
                if (lastBreak > begin) i = lastBreak;
                endLineAt(i);
            }
        }
        pen += glyphs[i++].advance;
    }
    // Ends the last line, so an empty text still has one.
    endLineAt(glyphs.size());
    return result;
}

}  // namespace Zorvane
