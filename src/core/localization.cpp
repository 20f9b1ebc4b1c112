/*
 * Loads a tab-separated table into one map of texts per language and answers lookups from the map
 * of the current one. Init reads the table, picks a language from the stored setting or the
 * device's locale, and hands it to SetLanguage, which selects the map, switches the font, stores
 * the choice and only then tells the listeners. Lookups dereference the selected map, so a
 * language must be set before the first Get.
 */
#include "core/localization.h"

#include <algorithm>

#include "core/core.h"
#include "core/local_settings.h"
#include "engine/canvas/font.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/resources.h"

namespace Zorvane {
namespace {

using enum Localization::PseudoLanguage;

constexpr std::string_view kResource = "Localizations/localization";

// From the system's locale, the more particular ones first.
constexpr std::pair<std::string_view, Localization::PseudoLanguage> conformity[] = {
    {"zh_TW", ChineseT}, {"zh_HK", ChineseT}, {"zh_MO", ChineseT}, {"zh_Hant", ChineseT}, {"zh", ChineseS},
    {"ru", Russian},     {"en", English},     {"es", SpanishUA},   {"pt", PortugueseEU},  {"fr", French},
    {"de", German},      {"ja", Japanese},    {"ko", Korean},      {"th", Thai},          {"it", Italian},
    {"pl", Polish},      {"tr", Turkish},     {"vi", Vietnamese},  {"id", Indonesian},
};

// Each language written with Han characters wants the forms of its own.
std::string_view FontLanguageOf(Localization::PseudoLanguage language) {
    switch (language) {
        case Japanese: return "ja";
        case Korean: return "ko";
        case ChineseS: return "zh-Hans";
        case ChineseT: return "zh-Hant";
        default: return {};
    }
}

}  // namespace

Localization::Table Localization::LoadTable() {
    Table table;
    for (int index = 0; const PseudoLanguage language : languages) table[language] = {index++, language};

    const auto text = Resources::Read(fmt::format("{}.tsv", kResource));
    if (!text) {
        Log::Error("Localization Load Failed :: can't load file {}", kResource);
        return table;
    }
    const auto lines = Split(*text, '\n');
    // Row 0 holds no texts and is skipped.
    for (size_t row = 1; row < lines.size(); ++row) {
        // Replaced only after the split into lines, so that a text can contain line breaks without
        // ending its row.
        const std::string line = ReplaceAll(std::string(lines[row]), "<newline>", "\n");
        const auto cells = Split(Trim(line), '\t');
        const std::string key(cells.front());
        // Column 0 is the key, so column 1 belongs to languages[0], Russian, and column 2 to
        // English. A short row leaves its key missing in the later languages, and surplus columns
        // are ignored.
        for (size_t column = 1; column < cells.size() && column <= languages.size(); ++column) {
            table[languages[column - 1]].cues.try_emplace(key, CueData{key, std::string(cells[column])});
        }
    }
    return table;
}

Localization::PseudoLanguage Localization::PreferredLanguage(int stored) {
    if (stored != 0) {
        const auto chosen = static_cast<PseudoLanguage>(stored);
        // A number that stands for no column, such as 99, gives English.
        return std::ranges::count(languages, chosen) > 0 ? chosen : English;
    }
    for (const auto& [locale, language] : conformity) {
        // The underscore lets "pt" match "pt_BR", but not a longer code that merely begins with
        // the same letters.
        if (Device.locale == locale || Device.locale.starts_with(fmt::format("{}_", locale))) return language;
    }
    return English;
}

void Localization::Init() {
    langs = LoadTable();
    SetLanguage(PreferredLanguage(Core::LocalSettings->Language()));
}

void Localization::SetLanguage(PseudoLanguage newLang) {
    currentLang = newLang;
    // Points into the map, whose entries stay in place when others are added. Init replaces the
    // whole table, so it has to set the language again afterwards.
    lang = &langs[newLang];
    Font::SetLanguage(FontLanguageOf(newLang));
    // Init comes through here too, so a language taken from the locale is stored like a chosen
    // one.
    Core::LocalSettings->SetLanguage(static_cast<int>(newLang));
    OnLanguageChanged.Raise();
}

std::string Localization::Get(std::string_view key) const {
    if (const auto found = lang->cues.find(key); found != lang->cues.end()) return found->second.value;
    Log::Error("Get key 1{}", key);
    Log::Error("Localization.Get: not found value for key={}", key);
    return std::string(key);
}

// From the last tag to the first, because the bare placeholder is a prefix of the numbered ones.
std::string Localization::Get(std::string_view key, std::span<const std::string> tags) const {
    std::string text = Get(key);
    for (size_t number = tags.size(); number > 0; --number) {
        text = ReplaceAll(std::move(text), number > 1 ? fmt::format("{}{}", TAG, number) : std::string(TAG),
                          tags[number - 1]);
    }
    return text;
}

std::string Translate(std::string_view key) {
    return Core::Localization ? Core::Localization->Get(key) : std::string();
}

}  // namespace Zorvane
