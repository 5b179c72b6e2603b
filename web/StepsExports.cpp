// The web module's entry points for the steps view: the steps window's tables, row by row as the
// page scrolls to them, with their titles and cells in the installed language, and what its
// drawings need, each tree as its tidy layout. The records of a text are made once, by
// velmora_steps_open, and kept for the calls that read them; every answer is JSON.
#include "cli/RapidJson.h"
#include "core/Outline.h"
#include "core/UTree.h"
#include "explain/BuildTable.h"
#include "explain/ConversionTable.h"
#include "explain/SimplificationTable.h"
#include "steps/BuildSteps.h"
#include "steps/ConversionSteps.h"
#include "steps/RewritePlaces.h"
#include "steps/RewriteReplay.h"
#include "steps/SimplificationSteps.h"
#include "steps/StackOutline.h"
#include "web/LayoutJson.h"

#include <algorithm>
#include <cstddef>
#include <emscripten/emscripten.h>
#include <memory>
#include <new>
#include <rapidjson/stringbuffer.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum TTable { ConversionTable, BuildTable, SimplificationTable };

// What one text's steps are: its conversion, the build of the tree from the postfix text, and one
// simplification of that tree with the places of its rewrites.
struct TSteps {
    explicit TSteps(std::string_view infix) : Conversion(infix) {
        Build.Reserve(Conversion.Postfix());
        TTree built;
        built.BuildFromPostfix(Conversion.Postfix(), Build);
        TTree simplified;
        simplified.BuildFromPostfix(Conversion.Postfix());
        simplified.Simplify(Simplification);
        if (Simplification.Count() > 0)
            Places = TRewritePlaces(built, Simplification);
    }

    TConversionSteps Conversion;
    TBuildSteps Build;
    TSimplificationSteps Simplification;
    TRewritePlaces Places;
};

struct TStepsModule {
    std::unique_ptr<TSteps> Steps;
    std::string Text;
};

TStepsModule& Module() {
    static TStepsModule module;
    return module;
}

using TWriter = TJsonWriter;

void String(TWriter& writer, std::string_view text) {
    writer.String(text.data(), text.size());
}

// A number from JavaScript as a count of at most `most`: a negative one or NaN is 0, and one
// past `most`, which size_t may not hold in 32 bits, is `most`.
std::size_t Clamped(double number, std::size_t most) {
    if (!(number > 0))
        return 0;
    return number >= double(most) ? most : std::size_t(number);
}

void Finish(const rapidjson::StringBuffer& buffer) {
    Module().Text.assign(buffer.GetString(), buffer.GetSize());
}

std::size_t Rows(const TSteps& steps, int table) {
    switch (table) {
    case ConversionTable:
        return steps.Conversion.Count();
    case BuildTable:
        return steps.Build.Count();
    case SimplificationTable:
        return steps.Simplification.Count();
    default:
        return 0;
    }
}

int Columns(int table) {
    switch (table) {
    case ConversionTable:
        return TConversionTable::ColumnCount;
    case BuildTable:
        return TBuildTable::ColumnCount;
    case SimplificationTable:
        return TSimplificationTable::ColumnCount;
    default:
        return 0;
    }
}

std::string Title(int table, int column) {
    switch (table) {
    case ConversionTable:
        return TConversionTable::Title(column);
    case BuildTable:
        return TBuildTable::Title(column);
    default:
        return TSimplificationTable::Title(column);
    }
}

std::string Cell(const TSteps& steps, int table, std::size_t row, int column) {
    switch (table) {
    case ConversionTable:
        return TConversionTable::Cell(steps.Conversion, row, column);
    case BuildTable:
        return TBuildTable::Cell(steps.Build, row, column);
    default:
        return TSimplificationTable::Cell(steps.Simplification, steps.Places, row, column);
    }
}

// The nodes of the tree that the build kept, counted from its records without listing it.
std::size_t KeptNodes(const TBuildSteps& build) {
    if (!build.Kept())
        return 0;
    std::size_t count = 0;
    std::vector<TBuildSteps::TTreeId> pending{build.Result()};
    while (!pending.empty()) {
        const TBuildSteps::TTreeRecord& record = build.Tree(pending.back());
        pending.pop_back();
        ++count;
        if (record.Left != TBuildSteps::NoTree)
            pending.insert(pending.end(), {record.Left, record.Right});
    }
    return count;
}

// Runs the answer's work; memory running out leaves the answer {"failed": true}.
template <class Work> int Answer(Work work) {
    try {
        rapidjson::StringBuffer buffer;
        TWriter writer(buffer);
        work(writer);
        Finish(buffer);
        return 1;
    } catch (const std::bad_alloc&) {
        Module().Text = R"({"failed":true})";
        return 0;
    }
}

} // namespace

extern "C" {

// Records the steps of the text of `size` bytes and answers how many rows each table has:
// {"rows": [conversion, build, simplification]}. Returns 0 when memory ran out.
EMSCRIPTEN_KEEPALIVE int velmora_steps_open(const char* text, std::size_t size) {
    TStepsModule& module = Module();
    module.Steps.reset();
    try {
        module.Steps = std::make_unique<TSteps>(std::string_view(text, size));
    } catch (const std::bad_alloc&) {
        module.Text = R"({"failed":true})";
        return 0;
    }
    return Answer([&module](TWriter& writer) {
        writer.StartObject();
        writer.Key("rows");
        writer.StartArray();
        for (const int table : {ConversionTable, BuildTable, SimplificationTable})
            writer.Uint64(Rows(*module.Steps, table));
        writer.EndArray();
        writer.EndObject();
    });
}

// The titles of the table's columns (0 conversion, 1 build, 2 simplification), as an array.
EMSCRIPTEN_KEEPALIVE int velmora_steps_titles(int table) {
    return Answer([table](TWriter& writer) {
        writer.StartArray();
        for (int column = 0; column < Columns(table); ++column)
            String(writer, Title(table, column));
        writer.EndArray();
    });
}

// The cells of the table's rows from `first`, at most `count` of them, as an array of arrays; the
// rows past the end are left out. Counts come as doubles, which JavaScript gives whole up to 2^53.
EMSCRIPTEN_KEEPALIVE int velmora_steps_rows(int table, double first, double count) {
    return Answer([table, first, count](TWriter& writer) {
        writer.StartArray();
        const TStepsModule& module = Module();
        const std::size_t rows = module.Steps ? Rows(*module.Steps, table) : 0;
        const std::size_t from = Clamped(first, rows);
        const std::size_t to = from + Clamped(count, rows - from);
        for (std::size_t row = from; row < to; ++row) {
            writer.StartArray();
            for (int column = 0; column < Columns(table); ++column)
                String(writer, Cell(*module.Steps, table, row, column));
            writer.EndArray();
        }
        writer.EndArray();
    });
}

// The trees on the working stack after the build's row, as TStackOutline lists them: {"trees",
// "shown", "cut", "highlight", "layout"}; {} for a row that is not there.
EMSCRIPTEN_KEEPALIVE int velmora_steps_stack(double row) {
    return Answer([row](TWriter& writer) {
        writer.StartObject();
        const TStepsModule& module = Module();
        if (module.Steps && row >= 0 && row < double(module.Steps->Build.Count())) {
            const TStackOutline stack = TStackOutline::Of(module.Steps->Build, std::size_t(row));
            writer.Key("trees");
            writer.Uint64(stack.Trees);
            writer.Key("shown");
            writer.Uint64(stack.Shown);
            writer.Key("cut");
            writer.Bool(stack.Cut);
            writer.Key("highlight");
            writer.Int64(stack.Highlight);
            writer.Key("layout");
            WriteLayout(writer, stack.Items);
        }
        writer.EndObject();
    });
}

// The tree just before and just after the rewrite, each with the item of the rewritten node:
// {"before": {"layout", "marked"}, "after": {...}}; {} for a rewrite that is not there.
EMSCRIPTEN_KEEPALIVE int velmora_steps_rewrite(double rewrite) {
    return Answer([rewrite](TWriter& writer) {
        writer.StartObject();
        const TStepsModule& module = Module();
        if (module.Steps && rewrite >= 0 &&
            rewrite < double(module.Steps->Simplification.Count())) {
            const TRewriteReplay replay(module.Steps->Conversion.Postfix(), std::size_t(rewrite));
            for (const auto& [name, state] :
                 {std::pair{"before", &replay.Before()}, std::pair{"after", &replay.After()}}) {
                writer.Key(name);
                writer.StartObject();
                writer.Key("marked");
                writer.Uint64(state->Marked);
                writer.Key("layout");
                WriteLayout(writer, state->Items);
                writer.EndObject();
            }
        }
        writer.EndObject();
    });
}

// The converted tree's layout, for the picture; {"count": 0} before a text is opened. A tree too
// big to draw is only counted, which costs far less than listing it.
EMSCRIPTEN_KEEPALIVE int velmora_steps_picture() {
    return Answer([](TWriter& writer) {
        TOutline outline;
        if (const TSteps* steps = Module().Steps.get()) {
            const std::size_t nodes = KeptNodes(steps->Build);
            if (nodes > DrawnNodes) {
                writer.StartObject();
                writer.Key("count");
                writer.Uint64(nodes);
                writer.Key("limit");
                writer.Uint64(DrawnNodes);
                writer.EndObject();
                return;
            }
            TTree tree;
            tree.BuildFromPostfix(steps->Conversion.Postfix());
            tree.Display(outline);
        }
        WriteLayout(writer, outline);
    });
}

EMSCRIPTEN_KEEPALIVE const char* velmora_steps_text() {
    return Module().Text.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t velmora_steps_text_size() {
    return Module().Text.size();
}

} // extern "C"
