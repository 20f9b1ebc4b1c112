#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace Zorvane {

// Every text that the player reads, in the current language.
class Localization : public Component {
public:
    enum class PseudoLanguage {
        Unknown,
        English,
        Russian,
        SpanishUA,
        PortugueseEU,
        French,
        German,
        Japanese,
        Korean,
        ChineseS,
        ChineseT,
        Thai,
        SpanishLATAM,
        PortugueseBR,
        Italian,
        Polish,
        Turkish,
        Vietnamese,
        Indonesian,
        Malay
    };
    using enum PseudoLanguage;

    struct CueData {
        std::string key;
        std::string value;
    };
    struct LangData {
        int index = 0;
        PseudoLanguage sysLang = Unknown;
        StringMap<CueData> cues;
    };
    using Table = std::map<PseudoLanguage, LangData>;

    static constexpr std::string_view TAG = "%tag";
    // In the order of the table's columns.
    static constexpr std::array languages = {Russian,      English,    SpanishUA,  SpanishLATAM, PortugueseEU,
                                             PortugueseBR, French,     German,     Japanese,     Korean,
                                             ChineseS,     ChineseT,   Thai,       Italian,      Polish,
                                             Turkish,      Vietnamese, Indonesian, Malay};

    // Has an entry for every language, even when the file is missing. Of a repeated key the first line counts.
    static Table LoadTable();
    // The stored choice, else the system's language, else English.
    static PseudoLanguage PreferredLanguage(int stored);

    void Init();

    // A missing key is logged and stands for itself; there is no fallback language.
    std::string Get(std::string_view key) const;
    // "%tag" becomes the first tag, "%tag2" the second, and so on.
    std::string Get(std::string_view key, std::span<const std::string> tags) const;

    void SetLanguage(PseudoLanguage newLang);
    PseudoLanguage CurrentLang() const { return currentLang; }
    static std::span<const PseudoLanguage> Languages() { return languages; }

    Event<> OnLanguageChanged;

private:
    Table langs;
    const LangData* lang = nullptr;
    PseudoLanguage currentLang = Unknown;
};

// The hub's text for that key, or an empty one before the texts are loaded.
std::string Translate(std::string_view key);

// With {0}, {1}, ... filled in.
template <class First, class... Rest>
std::string Translate(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Translate(key), first, rest...);
}

}  // namespace Zorvane
