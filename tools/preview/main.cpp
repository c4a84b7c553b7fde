// velmora-preview draws meshes and templates to a PNG, for whoever works on content. See content/models/README.md.
#include <CLI/CLI.hpp>
#include <chrono>

#include "app/registered_types.h"
#include "engine/platform/file_system.h"
#include "engine/platform/surface.h"
#include "stage.h"

namespace Velmora::Preview {
namespace {

// The options are bound by reference, so `options` has to outlive the parse, and whatever the
// command line leaves out keeps its default from Options.
void AddOptions(CLI::App& app, Options& options) {
    app.add_option("names", options.names, "Templates or meshes; 'Rock*' for a prefix, 'mesh:Rock' for the mesh only")
        ->required();
    app.add_option("-o,--output", options.output, "The PNG to write");
    app.add_option("--content", options.contentFolder, "The content folder");
    app.add_option("--profile", options.profile, "A PostProcessProfile to light with");
    app.add_option("--ground", options.ground, "The ground's colour, or 'none'");
    app.add_option("--pitch", options.pitch, "Degrees that the camera looks down");
    app.add_option("--across", options.across, "World units across a picture; the game shows about 13");
    // The check applies only to a typed number, so the default of 0 still reaches ContactSheet,
    // which then chooses the columns itself.
    app.add_option("--columns", options.columns, "Pictures in a row of the sheet")->check(CLI::PositiveNumber);
    // "540x960" is split at the x into 540 and 960, and each is checked on its own. A typed size
    // is therefore never 0, which Run takes as "none given".
    app.add_option_function<std::array<int, 2>>(
           "--size", [&](const std::array<int, 2>& size) { options.size = {size[0], size[1]}; }, "WxH of one picture")
        ->delimiter('x')
        ->check(CLI::Range(16, 4096));
    app.add_flag("--stats", options.printsStats, "Print what each picture costs to draw");
    // One flag takes one argument, split at its commas. Without allow_extra_args(false), `--yaw
    // 0,90 Rock` would take Rock as another angle instead of a name.
    const auto addList = [&](const char* name, auto& list, const char* help) {
        app.add_option(name, list, help)->delimiter(',')->allow_extra_args(false);
    };
    addList("--with", options.extraFiles, "JSON files to merge over the content");
    addList("--yaw", options.yaws, "Degrees to turn the subject; a picture for each");
    addList("-t,--seconds", options.seconds, "Seconds to run first; a picture for each");
    addList("--state", options.states, "Animator states to play");
    addList("--set", options.parameters, "Animator parameters: NAME=NUMBER, or NAME for a trigger");
    addList("--on", options.switchedOn, "Children to switch on");
    addList("--off", options.switchedOff, "Children to switch off");
}

/// A template hides the mesh of its name.
std::vector<Subject> FindSubjects(const Content& content, std::string pattern) {
    // Both marks are read before either is cut off, so they combine: "mesh:Rock*" becomes the
    // prefix "Rock" among meshes only. A lone "*" leaves an empty prefix, which fits every name.
    const bool wantsMeshes = pattern.starts_with("mesh:"), isPrefix = pattern.ends_with('*');
    if (wantsMeshes) pattern.erase(0, pattern.find(':') + 1);
    if (isPrefix) pattern.pop_back();
    // The map keeps one subject for a name and hands them out in alphabetical order, so a prefix
    // gives its pictures in the same order each time.
    std::map<std::string, Subject> known;
    for (Asset* asset : content.AllAssets())
        if (auto* mesh = dynamic_cast<Mesh*>(asset); mesh && !content.Named(mesh->assetName).empty())
            known[mesh->assetName] = {mesh->assetName, {}, mesh};
    // Templates go in after the meshes so that they replace those of the same name. With "mesh:"
    // this step is left out, which is how a hidden mesh can still be reached.
    if (!wantsMeshes)
        for (const std::string& name : content.TemplateNames()) known[name] = {name, content.FindTemplate(name), {}};

    std::vector<Subject> found;
    for (const auto& [name, subject] : known)
        if (isPrefix ? name.starts_with(pattern) : name == pattern) found.push_back(subject);
    // A name without a match ends the whole run through the handler in main, before a picture is
    // drawn.
    if (found.empty()) throw std::runtime_error("There is no template or mesh " + pattern);
    return found;
}

// Draws the same moment over and over, as no frame is run in between, and keeps the fastest time,
// which other work on the machine disturbs least. The counts are those of the last round.
void PrintStats(Surface& surface, const std::string& caption) {
    constexpr int rounds = 30;
    std::chrono::duration<double, std::milli> fastest{INFINITY};
    DrawStats stats;
    for (int round = 0; round < rounds; round++) {
        const auto start = std::chrono::steady_clock::now();
        stats = surface.Draw();
        // The type is spelled out because the clock's difference is a duration of another type,
        // and std::min would not deduce one from the two.
        fastest = std::min<decltype(fastest)>(fastest, std::chrono::steady_clock::now() - start);
    }
    fmt::print("{}: {} calls, {} triangles, {:.1f} ms\n", caption, stats.calls, stats.triangles, fastest.count());
}

// Appends a picture for each yaw and second, with the seconds running fastest: yaws 0,90 and
// seconds 0,1 give 0/0, 0/1, 90/0, 90/1. `options.seconds` must be in rising order, as
// Stage::RunTo cannot go back.
void Photograph(Content& content, Surface& surface, const Subject& subject, const Options& options, bool isCaptioned,
                std::vector<Picture>& pictures) {
    // A rehearsal finds one framing for all the moments.
    std::optional<Bounds> bounds;
    // The rehearsal ends with this block, before the next stage is built. Each stage sets the
    // screen's size and the active scene for the whole program, so two should not overlap.
    if (!subject.FillsScreen()) {
        Stage rehearsal{content, subject, options, options.size};
        for (float seconds : options.seconds) {
            rehearsal.RunTo(seconds);
            rehearsal.Measure(bounds);
        }
    }
    for (float yaw : options.yaws) {
        // Time only runs forward, so each yaw needs a new stage. All start from the same random
        // seed, which lets the angles show the same run of events.
        Stage stage{content, subject, options, options.size};
        // Without bounds, for a full screen or when nothing measurable showed, the framing from
        // the stage's constructor stays.
        if (bounds) stage.Frame(*bounds, yaw);
        for (float seconds : options.seconds) {
            stage.RunTo(seconds);
            std::string caption = subject.name;
            if (options.yaws.size() > 1) caption += fmt::format("  yaw {}", yaw);
            if (options.seconds.size() > 1) caption += fmt::format("  {} s", seconds);
            if (isCaptioned) stage.SetCaption(caption);
            if (options.printsStats) PrintStats(surface, caption);
            surface.Draw();
            pictures.push_back(surface.Capture());
        }
    }
}

// Needs at least one picture, and all of the size of the first, since its size is used for every
// cell.
Picture ContactSheet(const std::vector<Picture>& pictures, int columns) {
    constexpr int gap = 2;
    const int count = static_cast<int>(pictures.size());
    const Vec2Int cell = pictures.front().size;
    // Makes the sheet about 1.3 times as wide as it is high, before rounding. Six square pictures
    // give sqrt(7.8) = 2.8, so 3 columns; six of 540x960 give 3.7, so 4.
    if (columns == 0) columns = CeilToInt(std::sqrt(1.3 * count * cell.y / cell.x));
    columns = std::min(columns, count);
    // The rows are rounded up, and the gap after the last column and row is taken off. Six cells
    // of 400x400 in 3 columns make 3 * 402 - 2 = 1204 by 802 pixels.
    const Vec2Int size = Vec2Int{columns, (count + columns - 1) / columns} * (cell + gap) - gap;
    // Every byte starts at 255, so gaps and unfilled cells come out as opaque white.
    Picture sheet{size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4, 255)};
    for (int i = 0; i < count; i++) {
        // With 3 columns of 400-pixel cells, picture 4 goes to column 1 of row 1, at (402, 402).
        // Its rows are copied singly because the sheet's rows are longer than the picture's.
        const Vec2Int corner = Vec2Int{i % columns, i / columns} * (cell + gap);
        for (size_t y = 0; y < static_cast<size_t>(cell.y); y++)
            std::copy_n(&pictures[i].pixels[y * cell.x * 4], cell.x * 4,
                        &sheet.pixels[((corner.y + y) * size.x + corner.x) * 4]);
    }
    return sheet;
}

/// Mistakes in the content are reported and fail the run, but what did load is still drawn.
bool Run(Options options) {
    TypeRegistry types;
    RegisterGameTypes(types);
    Content content{types};
    // The stage's own entries have to be loaded with the rest, because its constructor finds
    // PreviewProps and PreviewCanvas by name.
    std::vector<ContentFile> extras{Stage::OwnContent(options)};
    for (const std::string& path : options.extraFiles) extras.push_back({path, NativeFileSystem().Read(path)});
    const std::vector<std::string> mistakes = content.Load(ReadContentFolder(options.contentFolder), extras);
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);

    std::vector<Subject> subjects;
    for (const std::string& name : options.names)
        std::ranges::copy(FindSubjects(content, name), std::back_inserter(subjects));
    // Photograph runs one stage through all the moments, so they must not go back in time.
    std::ranges::sort(options.seconds);
    const size_t count = subjects.size() * options.yaws.size() * options.seconds.size();
    // A width of 0 means that no size was typed. One picture gets 720 pixels a side, 2 to 12 get
    // 400 and more get 260; 2 subjects at 3 yaws make 6, so 400. A single full-screen subject
    // turns all of them to 540x960, since the sheet needs equal cells.
    if (options.size.x == 0) {
        const Vec2Int square{count == 1 ? 720 : count <= 12 ? 400 : 260};
        options.size = std::ranges::any_of(subjects, &Subject::FillsScreen) ? Vec2Int{540, 960} : square;
    }

    OffscreenSurface surface;
    std::vector<Picture> pictures;
    for (const Subject& subject : subjects) Photograph(content, surface, subject, options, count > 1, pictures);
    ContactSheet(pictures, options.columns).SavePng(options.output);
    return mistakes.empty();
}

}  // namespace
}  // namespace Velmora::Preview

// Ends with 1 for mistakes in the content as well as for an exception, though in the first case
// the PNG has been written. CLI11_PARSE returns from here by itself for wrong arguments or a call
// for help.
int main(int argc, char** argv) {
    Velmora::Preview::Options options;
    CLI::App app{"Draws meshes and templates to a PNG"};
    Velmora::Preview::AddOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    try {
        return Velmora::Preview::Run(options) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
