/*
 * Turns the XML files of sounds into recipes. All files are sorted into instruments and sounds
 * before the first sound is built, so a sound may use an instrument from a later file. Phrase text
 * becomes notes timed in bars, and each performance copies these, shifted and transposed, into a
 * track timed in seconds. Voice::HeldFor serves both RingingLength and SoundNote, so the length
 * reserved for a sound follows what is rendered.
 */
#include "engine/audio/recipe.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/markup_source.h"
#include "engine/system/resources.h"

namespace Zorvane {
namespace {

constexpr float kSoftHit = 0.45f;
constexpr float kInaudible = 0.003f;
constexpr float kReverbTail = 0.9f;
constexpr float kMaxFeedback = 0.9f;

// "A4", "F#5", "Bb2".
float FrequencyOf(std::string_view note) {
    // A letter's place in this string is its distance from C in semitones, with spaces for the
    // altered notes: E is 4, F is 5 and A is 9.
    constexpr std::string_view kLetters = "C D EF G A B";
    const size_t letter = note.empty() ? kLetters.npos : kLetters.find(note.front());
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if (letter == kLetters.npos || (note.size() != 2 && !altered) || note.back() < '0' || note.back() > '9') {
        ThrowExpected("a note such as C4 or F#5", note);
    }
    const int alteration = !altered ? 0 : note[1] == '#' ? 1 : -1;
    // Semitones from A4, the 9 being A's own place. "F#5" gives 12 + 5 + 1 - 9 = 9, or about 740
    // Hz.
    const int fromA4 = (note.back() - '4') * 12 + static_cast<int>(letter) + alteration - 9;
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

// Notes timed in bars. Each bar is shared evenly among the words in it.
struct Phrase {
    std::vector<Note> notes;
    float bars = 0;
};

void Parse(std::string_view text, Phrase& phrase) {
    // Where the notes of the latest word begin. A "-" lengthens all of them, so a chord is held as
    // a whole, even across a bar line. After a rest this is the end of the list, and a "-"
    // lengthens nothing.
    size_t firstSounding = 0;
    for (std::string_view bar : Split(text, '|')) {
        const std::vector<std::string_view> words = Words(bar);
        // In "C4 E4 - G4" a word lasts 0.25 bars: E4 starts at 0.25 and grows to 0.5, and G4
        // starts at 0.75. A bar without words passes in silence, and the maximum spares it a
        // division by 0.
        const float length = 1 / static_cast<float>(std::max<size_t>(words.size(), 1));
        for (size_t i = 0; i < words.size(); ++i) {
            const float start = phrase.bars + static_cast<float>(i) * length;
            if (words[i] == "-") {
                for (Note& note : std::span(phrase.notes).subspan(firstSounding)) note.length += length;
                continue;
            }
            firstSounding = phrase.notes.size();
            if (words[i] == "x" || words[i] == "o") {
                phrase.notes.push_back({start, length, 1, words[i] == "x" ? 1 : kSoftHit});
            } else if (words[i] != ".") {
                // The notes of a chord, such as "A4+E5", share one start and length.
                for (std::string_view name : Split(words[i], '+')) {
                    phrase.notes.push_back({start, length, FrequencyOf(name), 1});
                }
            }
        }
        ++phrase.bars;
    }
}

struct Instrument {
    std::string name;
    std::vector<Voice> voices;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Required("voice", voices);
    }
};

// An instrument's turn at a phrase.
struct Performance {
    std::string on;
    std::vector<float> at{0};
    int repeat = 1;
    float transpose = 0;
    float volume = 1;
    float pan = 0;
    float wet = 1;

    void Describe(Fields& fields) {
        fields.Required("on", on);
        fields.Optional("at", at);
        fields.Optional("repeat", repeat);
        fields.Optional("transpose", transpose);
        fields.Optional("volume", volume);
        fields.Optional("pan", pan);
        fields.Optional("wet", wet);
    }

    // Rounds follow each other by the phrase's length: with `at` 8, a phrase of 2 bars and a
    // repeat of 3, they start at bars 8, 10 and 12. A start before 0 is moved to 0, because
    // SamplesIn can't take negative times. Transposition is in semitones, so 12 doubles the
    // frequency.
    std::vector<Note> NotesOf(const Phrase& phrase, float barLength) const {
        std::vector<Note> notes;
        for (const float firstBar : at) {
            for (int round = 0; round < repeat; ++round) {
                const float bar = firstBar + static_cast<float>(round) * phrase.bars;
                for (const Note& note : phrase.notes) {
                    notes.push_back({std::max(0.0f, bar + note.start) * barLength, note.length * barLength,
                                     note.frequency * std::exp2(transpose / 12), note.volume * volume});
                }
            }
        }
        return notes;
    }
};

struct Passage {
    Phrase phrase;
    std::vector<Performance> performances;

    void Describe(Fields& fields) {
        fields.Required("notes", phrase);
        fields.Required("play", performances);
    }
};

struct AuthoredSound {
    Recipe recipe;
    std::vector<Voice> voices;
    std::vector<Passage> passages;
    float barLength = 1;
    float loopBars = 0;

    void Describe(Fields& fields) {
        fields.Required("name", recipe.name);
        fields.Optional("gain", recipe.gain);
        fields.Optional("echo", recipe.echo);
        fields.Optional("reverb", recipe.reverb);
        fields.Optional("bar", barLength);
        fields.Optional("loopBars", loopBars);
        fields.Optional("voice", voices);
        fields.Optional("phrase", passages);
    }
};

Recipe ReadSound(const Element& element, const std::vector<Instrument>& instruments) {
    AuthoredSound sound;
    Fields::Read(element, sound);
    Recipe& recipe = sound.recipe;
    // RingingLength also depends on this limit: it divides by the logarithm of the feedback, which
    // is 0 at a feedback of 1.
    if (recipe.echo.x < 0 || recipe.echo.y < 0 || recipe.echo.y > kMaxFeedback) element.Fail("the echo must die away");

    // Without loopBars this stays 0 and the sound is no tune; 8 bars of 2 seconds loop after 16.
    recipe.loopLength = sound.loopBars * sound.barLength;
    // Voices written straight into the sound form a track with a single hit at its start, one bar
    // long. Its frequency of 1 leaves their pitches in hertz.
    if (!sound.voices.empty()) recipe.tracks.push_back({sound.voices, {{0, sound.barLength, 1, 1}}});
    for (const auto& [phrase, performances] : sound.passages) {
        for (const Performance& performance : performances) {
            // Of instruments that share a name, the first one read is taken.
            const auto instrument = std::ranges::find(instruments, performance.on, &Instrument::name);
            if (instrument == instruments.end())
                element.Fail(fmt::format("no instrument is called \"{}\"", performance.on));
            recipe.tracks.push_back(
                {instrument->voices, performance.NotesOf(phrase, sound.barLength), performance.pan, performance.wet});
        }
    }
    if (recipe.tracks.empty()) element.Fail("a sound needs a <voice> or a <phrase>");
    // `recipe` is a reference into `sound`, so without the move it would be copied.
    return std::move(recipe);
}

}  // namespace

float Voice::HeldFor(float noteLength) const {
    // A length of its own comes first. A voice that decays to nothing lasts for its attack and
    // decay whatever the note: 0.003 and 0.2 give 0.203 seconds. Any other voice is held as long
    // as the note.
    if (length > 0) return length;
    return decay > 0 && sustain == 0 ? attack + decay : noteLength;
}

void Voice::Describe(Fields& fields) {
    for (const auto& [name, value] : {std::pair("volume", &volume),
                                      {"at", &at},
                                      {"attack", &attack},
                                      {"decay", &decay},
                                      {"sustain", &sustain},
                                      {"length", &length},
                                      {"release", &release},
                                      {"every", &every},
                                      {"fmRatio", &fmRatio},
                                      {"resonance", &resonance}}) {
        // Negative values are raised to 0 without an error, so the code that adds up times and
        // converts them to samples need not expect them.
        fields.Optional(name, *value);
        *value = std::max(*value, 0.0f);
    }
    fields.Optional("wave", wave);
    fields.Optional("pitch", pitch);
    fields.Optional("repeat", repeat);
    fields.Optional("fmDepth", fmDepth);
    fields.Optional("vibrato", vibrato);
    fields.Optional("tremolo", tremolo);
    fields.Optional("lowpass", lowpass);
    fields.Optional("bandpass", bandpass);
    fields.Optional("highpass", highpass);
}

float Recipe::RingingLength() const {
    float end = 0;
    for (const Track& track : tracks) {
        for (const Note& note : track.notes) {
            for (const Voice& voice : track.voices) {
                // The last repeat ends latest, as `every` is never negative.
                const float lastStart = note.start + voice.at + static_cast<float>(voice.repeat - 1) * voice.every;
                end = std::max(end, lastStart + voice.HeldFor(note.length) + voice.release);
            }
        }
    }
    // The time until feedback has worn an echo down to kInaudible. A delay of 0.3 with a feedback
    // of 0.5 takes about 8.4 echoes, or 2.5 seconds. Without feedback there is no echo, and no
    // logarithm of 0.
    const float echoTail = echo.y > 0 ? echo.x * std::log(kInaudible) / std::log(echo.y) : 0;
    // Echo and reverb are both fed from the dry sound, side by side, so the longer tail counts and
    // not their sum.
    return end + std::max(echoTail, reverb > 0 ? kReverbTail : 0);
}

std::vector<Recipe> Recipe::ReadAll() {
    std::vector<Instrument> instruments;
    std::vector<Element> sounds;
    for (const std::string& file : Resources::List("sounds", ".xml")) {
        for (Element& element : Markup::Source::Read(file).children) {
            if (element.tag == "Instrument") {
                Fields::Read(element, instruments.emplace_back());
            } else if (element.tag == "Sound") {
                sounds.push_back(std::move(element));
            } else {
                element.Fail("expected <Instrument> or <Sound>");
            }
        }
    }
    std::vector<Recipe> recipes;
    // Sounds wait until here so that every instrument is known.
    for (const Element& element : sounds) {
        Recipe recipe = ReadSound(element, instruments);
        if (std::ranges::count(recipes, recipe.name, &Recipe::name) > 0) element.Fail("another sound has this name");
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

}  // namespace Zorvane
