// Turns content/sprites/ and the installed art into what the game reads: atlas pages, their index, and fonts.

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "art/drawings.h"
#include "engine/base/parse.h"
#include "engine/render/bitmap.h"
#include "engine/system/files.h"

namespace Zorvane::Art {
namespace {

namespace fs = std::filesystem;

// In pixels, for both sides. With the padding on either side, the largest sprite that fits
// measures 2040.
constexpr int kPageSize = 2048;
// Filled with each sprite's own edge, so that filtering and the smaller levels never reach a neighbour.
constexpr int kPadding = 4;

const fs::path kFlags = "/usr/share/flags/countries/16x11";
// Relative to the checkout, unlike the folder of flags above.
const fs::path kIconShapes = "node_modules/@iconify-json/game-icons/icons.json";
const std::pair<fs::path, fs::path> kFonts[] = {
    {"main.ttf", "node_modules/@expo-google-fonts/nunito/900Black/Nunito_900Black.ttf"},
    {"cjk.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    {"thai.otf", "/usr/share/fonts/opentype/tlwg/Loma-Bold.otf"},
};

// A drawing with its pixels. The atlas is laid out by the bitmap's size, while the index also
// records the drawing's size in canvas units.
struct Picture {
    Drawing drawing;
    Bitmap bitmap;
};

void Write(const fs::path& file, std::string_view bytes) {
    if (const auto error = WriteFileAtomically(file, bytes)) throw fs::filesystem_error("cannot write", file, error);
}

// Takes the words by value because the spawned program's argument list needs writable,
// null-terminated strings that live until the call is made. True means that the program was found
// on the PATH, ran and exited with 0; a signal or another exit code gives false.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

Bitmap Rasterize(const Drawing& drawing, const fs::path& cache) {
    // Canvas units times density, rounded: an icon of 88 units at 1.5 becomes 132 pixels.
    const glm::ivec2 size(glm::round(drawing.size * drawing.density));
    // The name holds the width and a hash of the SVG text, so a changed drawing misses the cache
    // and is drawn anew, while an unchanged one skips the external converter.
    const fs::path png = cache / fmt::format("{}-{}-{:x}.png", drawing.name, size.x, StringHash()(drawing.svg));
    if (!fs::exists(png)) {
        const fs::path svg = cache / (drawing.name + ".svg");
        const fs::path unfinished = cache / (drawing.name + ".png");
        Write(svg, drawing.svg);
        if (!Run({"rsvg-convert", "-w", std::to_string(size.x), "-h", std::to_string(size.y), "-o", unfinished, svg})) {
            throw ContentError(fmt::format("cannot draw the sprite \"{}\"", drawing.name));
        }
        // The finished picture gets its cached name last. A run that stops during the conversion
        // leaves nothing under that name for the next run to mistake for a complete picture.
        fs::rename(unfinished, png);
    }
    return Bitmap::DecodePng(*ReadFile(png));
}

// Calls job once for each index below count, in no fixed order and from several threads, so jobs
// must not touch each other's data.
template <class Job>
void InParallel(size_t count, Job job) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may be 0 when the number is unknown; one worker is the least. The
    // workers refer to the counter above, which is declared first so that it outlives them if an
    // exception unwinds the function.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++) job(i);
        });
    }
    // get rethrows what a job threw. The worker that threw has stopped, but the others carry on
    // through the remaining indices before the exception leaves this function.
    for (auto& worker : workers) worker.get();
}

void PasteWithPadding(Bitmap& page, const Bitmap& sprite, glm::ivec2 topLeft) {
    for (int y = -kPadding; y < sprite.size.y + kPadding; ++y) {
        for (int x = -kPadding; x < sprite.size.x + kPadding; ++x) {
            // Outside the sprite, the nearest edge pixel is taken: (-4, -4) reads (0, 0). The
            // loops start at -kPadding, so topLeft has to lie at least that far inside the page.
            const glm::ivec2 source = glm::clamp({x, y}, glm::ivec2(0), sprite.size - 1);
            std::copy_n(sprite.At(source.x, source.y), 4, page.At(topLeft.x + x, topLeft.y + y));
        }
    }
}

// Shelf by shelf: the staples, then the others, and of each the tallest first.
void WriteAtlas(std::vector<Picture> pictures, const fs::path& output) {
    // The pairs compare by staple first and then by height, both descending. Being stable, the
    // sort keeps pictures of equal rank in the order they came in.
    std::ranges::stable_sort(pictures, std::greater(), [](const Picture& picture) {
        return std::pair(picture.drawing.staple, picture.bitmap.size.y);
    });
    std::vector<Bitmap> pages;
    nlohmann::json index;
    // Starts beyond the end of a page that does not exist yet, so the first picture takes both
    // branches below and opens page 0.
    glm::ivec2 cursor{kPageSize, kPageSize};
    int shelfHeight = 0;
    for (const auto& [drawing, bitmap] : pictures) {
        const glm::ivec2 room = bitmap.size + 2 * kPadding;
        if (index.contains(drawing.name))
            throw ContentError(fmt::format("two sprites are called \"{}\"", drawing.name));
        if (std::max(room.x, room.y) > kPageSize) throw ContentError(fmt::format("\"{}\" is too large", drawing.name));
        // The next shelf begins below the tallest picture of the current one. With a shelf 58 high
        // at y 0, a picture that no longer fits in the row goes to x 0, y 58, and its own height
        // starts the new shelf.
        if (cursor.x + room.x > kPageSize) cursor = {0, cursor.y + std::exchange(shelfHeight, room.y)};
        if (cursor.y + room.y > kPageSize) {
            pages.push_back(Bitmap::Blank(glm::ivec2(kPageSize)));
            cursor = {0, 0};
            shelfHeight = 0;
        }
        // Heights fall within the staples and within the others, but the first of the others may
        // be taller than the staples it shares a shelf with.
        shelfHeight = std::max(shelfHeight, room.y);
        const glm::ivec2 topLeft = cursor + kPadding;
        PasteWithPadding(pages.back(), bitmap, topLeft);
        // The pixels leave out the padding: a sprite of 100 by 50 takes up 108 by 58 on the page,
        // and is recorded 4 pixels in from the corner of that room.
        index[drawing.name] = {{"page", pages.size() - 1},
                               {"pixels", {topLeft.x, topLeft.y, bitmap.size.x, bitmap.size.y}},
                               {"size", {drawing.size.x, drawing.size.y}},
                               {"border", {drawing.border.x, drawing.border.y, drawing.border.z, drawing.border.w}}};
        cursor.x += room.x;
    }
    InParallel(pages.size(), [&](size_t i) {
        if (!pages[i].SavePng(output / fmt::format("atlas{}.png", i)))
            throw std::runtime_error("cannot write the atlas");
    });
    Write(output / "atlas.json", index.dump());
}

// Whenever the installed file differs from the copy, and not only when it is newer: packages keep the dates of their
// files, so that another version, or another font in its place, may well be older than the copy.
void CopyFont(const fs::path& source, const fs::path& copy) {
    const auto time = fs::last_write_time(source);
    if (fs::exists(copy) && fs::last_write_time(copy) == time && fs::file_size(copy) == fs::file_size(source)) return;
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    // The copy takes over the date of its source, without which the comparison above would differ
    // on each run and copy the font again.
    fs::last_write_time(copy, time);
}

void Build(const fs::path& checkout, const fs::path& output) {
    const fs::path cache = output / "cache";
    fs::create_directories(cache);
    fs::create_directories(output / "fonts");
    // Joining an absolute path to the checkout yields the absolute path itself, so the system's
    // fonts and those below the checkout can share one list.
    for (const auto& [name, source] : kFonts) CopyFont(checkout / source, output / "fonts" / name);

    const std::vector<Drawing> drawings = CollectDrawings(checkout / "content/sprites", checkout / kIconShapes);
    std::vector<Picture> pictures(drawings.size());
    // The vector already has its full length, so each job fills its own element and needs no lock.
    InParallel(drawings.size(), [&](size_t i) { pictures[i] = {drawings[i], Rasterize(drawings[i], cache)}; });
    for (const fs::path& file : fs::directory_iterator(kFlags)) {
        const Bitmap flag = Bitmap::DecodePng(*ReadFile(file));
        // The flags are ready-made bitmaps and skip Rasterize. One pixel counts as one canvas
        // unit, and the prefix keeps their names apart from those of the drawings.
        pictures.push_back({{.name = "CountriesFlags/" + file.stem().string(), .size = flag.size}, flag});
    }
    WriteAtlas(std::move(pictures), output);
}

}  // namespace
}  // namespace Zorvane::Art

int main(int count, char** arguments) {
    // The program's own name counts as one of the three. Wrong usage returns 2, and a failed build
    // returns 1.
    if (count != 3) {
        fmt::print(stderr, "Usage: zorvane-art CHECKOUT OUTPUT\n");
        return 2;
    }
    try {
        Zorvane::Art::Build(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "art: {}\n", error.what());
        return 1;
    }
}
