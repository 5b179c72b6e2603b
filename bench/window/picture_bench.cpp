// The tree picture: one repaint of the view at zooms from the whole tree down to legible
// characters, which only draws what the view shows, and a PNG export by its size in pixels,
// which sets the most pixels that a PNG may have.
#include "bench/ExpressionTexts.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "widgets/PictureExport.h"
#include "widgets/TreePicture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A balanced product of 2^levels operands: 2^(levels + 1) - 1 nodes.
std::string Balanced(int levels) {
    std::string text = "a";
    for (int level = 0; level < levels; ++level)
        text = "(" + text + ")*(" + text + ")";
    return text;
}

std::shared_ptr<const TTreeDrawing> Drawn(const std::string& text) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(text));
    return TTreeDrawing::Of(tree);
}

// One repaint of a picture of 1000 × 700 pixels at the zoom (0: fitted), looking at the node in
// the middle of the preorder, where a random tree is dense.
void Paint(benchmark::State& state, const std::string& text, double zoom) {
    TTreePicture picture;
    picture.resize(1000, 700);
    picture.show();
    picture.SetTree(Drawn(text));
    if (zoom > 0) {
        picture.SetZoom(zoom);
        picture.CentreOn(TTreePicture::Centre(picture.Tree()[picture.Tree().Count() / 2]));
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        picture.viewport()->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["nodes"] = double(picture.Tree().Count());
}

// The PNG of a balanced tree of 2^range(0) operands: drawn at its scale and written to a file.
void ExportPng(benchmark::State& state) {
    TTreePicture picture;
    picture.SetTree(Drawn(Balanced(int(state.range(0)))));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tree.png"));
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureExport::SavePng(picture, path));
    const double scale = PictureExport::PngScale(picture);
    const QSizeF size = picture.PictureSize() * scale;
    state.counters["megapixels"] = size.width() * size.height() / 1e6;
    state.counters["scale"] = scale;
}

const std::string Balanced4095 = Balanced(11);
const std::string Chain2000 = texts::LeftDeepChain(2000);
const std::string Nest2000 = texts::RightDeepChain(2000);
// About as many nodes as are drawn.
const std::string Random50000 = texts::RandomText(25'000);

#define PAINT(name, text)                                                                          \
    BENCHMARK_CAPTURE(Paint, name##_fitted, text, 0)->Unit(benchmark::kMillisecond);               \
    BENCHMARK_CAPTURE(Paint, name##_zoom_0_05, text, 0.05)->Unit(benchmark::kMillisecond);         \
    BENCHMARK_CAPTURE(Paint, name##_zoom_0_25, text, 0.25)->Unit(benchmark::kMillisecond);         \
    BENCHMARK_CAPTURE(Paint, name##_zoom_1, text, 1)->Unit(benchmark::kMillisecond)

PAINT(balanced_4095, Balanced4095);
PAINT(chain_2000, Chain2000);
PAINT(nest_2000, Nest2000);
PAINT(random_50000, Random50000);

BENCHMARK(ExportPng)->DenseRange(8, 13)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
