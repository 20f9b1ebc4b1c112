/*
 * Makes each named shape in five grades of fineness, keeps them until shutdown, and picks a grade
 * by radius in pixels. Built-in names are generated in code; any other name is read from a kit's
 * Form element, whose lathe, tube and extrude runs all go into one mesh. A Form is only a pointer
 * into the stored set, so copies share their meshes.
 */
#include "engine/render/form.h"

#include <algorithm>

#include "engine/base/shutdown.h"
#include "engine/render/modelling.h"
#include "engine/scene/fields.h"
#include "engine/scene/markup.h"

namespace Zorvane {
namespace {

struct Grade {
    float pixelRadius;  // the largest that it is good for
    int sides;
    int cornerSteps;
    int splineSteps;
};

// Rows go from coarse to fine in the order of Fineness, since both index the same array. The
// infinite last radius is what ends the search in `ForPixels`.
constexpr Grade kGrades[std::tuple_size_v<Form::Meshes>] = {
    {8, 6, 1, 1}, {19, 10, 1, 1}, {46, 14, 2, 1}, {80, 22, 3, 3}, {INFINITY, 36, 5, 5}};

const Markup::KitTag formTag("Form");

// Every Form points at a value in here, so values must not move or be erased while a Form is in
// use.
StringMap<Form::Meshes> forms;

const AtShutdown forgetForms([] { forms.clear(); });

// Runs of points between semicolons.
template <class Point>
struct Runs {
    std::vector<std::vector<Point>> runs;
};

template <class Point>
void Parse(std::string_view text, Runs<Point>& line) {
    for (std::string_view run : Split(text, ';')) {
        line.runs.push_back(Parsed<std::vector<Point>>(run));
        if (line.runs.back().size() < 2) ThrowExpected("at least two points between commas", run);
    }
}

struct AuthoredForm {
    std::string name;
    Runs<Vec2> lathe, extrude;
    Runs<Vec3> tube;
    int sides = 0;
    float arc = 360;
    float bevel = 0;
    bool faceted = false;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("lathe", lathe);
        fields.Optional("extrude", extrude);
        fields.Optional("tube", tube);
        fields.Optional("sides", sides);
        fields.Optional("arc", arc);
        fields.Optional("bevel", bevel);
        fields.Optional("faceted", faceted);
    }

    Mesh Build(const Grade& grade) const {
        // A part turn gets its share of the sides: 180 degrees at 22 sides gives 11. It never
        // falls below 3, the fewest that enclose a space. An authored `sides` holds for all
        // grades.
        const int around = sides > 0 ? sides : std::max(3, RoundToInt(grade.sides * arc / 360));
        const int steps = faceted ? 1 : grade.splineSteps;
        Mesh mesh;
        for (const auto& run : lathe.runs) Modelling::AddLathe(mesh, Modelling::Spline(run, steps), around, arc);
        for (const auto& run : tube.runs) Modelling::AddTube(mesh, Modelling::Spline(run, steps), around);
        std::vector<std::vector<Vec2>> outline;
        for (const auto& run : extrude.runs) {
            if (!faceted) outline.push_back(Modelling::Spline(run, steps));
            // Each segment becomes an outline of its own, so neighbours share no smoothed corner:
            // a run of 4 points gives 3 pieces.
            for (size_t i = 1; faceted && i < run.size(); ++i) outline.push_back({run[i - 1], run[i]});
        }
        if (!outline.empty()) Modelling::AddExtrusion(mesh, outline, bevel);
        if (faceted) mesh = Modelling::Faceted(mesh);
        // DrawList flips this axis to draw a mirrored instance. A lathe run decides it even when
        // tubes or extrusions are present too.
        mesh.symmetryAxis = lathe.runs.empty() ? 2 : 0;
        return mesh;
    }
};

Mesh Build(std::string_view name, const Grade& grade) {
    if (name == "sphere") return Modelling::Ball(grade.sides);
    if (name == "capsule") return Modelling::Capsule(grade.sides);
    if (name == "box") return Modelling::RoundBox(0, 0);
    if (name == "roundBox") return Modelling::RoundBox(0.22f, grade.cornerSteps);
    AuthoredForm authored;
    Fields::Read(Markup::KitElement("Form", name), authored);
    return authored.Build(grade);
}

// Grades that come out alike share a mesh, and so a draw call.
Form::Meshes BuildAll(std::string_view name) {
    Form::Meshes meshes;
    for (size_t i = 0; i < meshes.size(); ++i) {
        Mesh mesh = Build(name, kGrades[i]);
        mesh.UpdateBounds();
        // Only the index counts are compared. A box takes nothing from the grade, so all five of
        // its entries are one mesh.
        const bool same = i > 0 && meshes[i - 1]->indices.size() == mesh.indices.size();
        meshes[i] = same ? meshes[i - 1] : std::make_shared<const Mesh>(std::move(mesh));
    }
    return meshes;
}

}  // namespace

Form Form::Named(std::string_view name) {
    auto found = forms.find(name);
    // The meshes are built before the entry is made, so a name that throws is not stored.
    if (found == forms.end()) found = forms.emplace(name, BuildAll(name)).first;
    Form form;
    form.meshes = &found->second;
    return form;
}

const std::shared_ptr<const Mesh>& Form::ForPixels(float radius) const {
    // The limits are inclusive: a radius of 19 takes the second grade and 20 the third.
    size_t grade = 0;
    while (radius > kGrades[grade].pixelRadius) ++grade;
    return (*meshes)[grade];
}

}  // namespace Zorvane
