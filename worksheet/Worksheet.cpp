#include "worksheet/Worksheet.h"

#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "practice/ExerciseGenerator.h"
#include "widgets/TreeDrawing.h"
#include "widgets/TreePicture.h"
#include "worksheet/SheetPages.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr double MarginMillimetres = 15;
constexpr double TitlePoints = 16;
constexpr double TextPoints = 11;
constexpr double FormulaPoints = 10;
// Between two exercises or answers, and between the title and the first.
constexpr double GapMillimetres = 7;
// Between a row's label and what it holds.
constexpr double LabelGapMillimetres = 3;
// The lines to write on, so far apart that a hand fits between them.
constexpr double WritingLineMillimetres = 9;
// Room for a drawn tree: a level of more operands gets more, as its trees are wider and deeper.
constexpr double TreeRoomMillimetres = 20;
constexpr double TreeRoomPerOperand = 2.5;
// Levels of more operands get a second line to write each long text on.
constexpr int OneLineOperands = 9;
// A tree is drawn at 7/10 of the size that the steps window shows at zoom 1 on a screen of 96
// dots to the inch, where its labels read as 8-point characters and two trees of ten operands
// share a page; or smaller when it would not fit.
constexpr double PictureInchesPerPixel = 0.7 / 96;

// What the sheet says, worded by TWorksheet.
struct TSheetTexts {
    QString Title;
    QString Subtitle;
    QString Answers;
    QString Inverse;
    QString Tree;
    QString Simplified;
    QString Footer;
};

// An exercise with its answers, as the main window gives them: the inverse text, the tree built
// from it, and the infix text of that tree once simplified.
struct TAnswer {
    QString Exercise;
    QString Inverse;
    std::shared_ptr<const TTreeDrawing> Tree;
    QString Simplified;
};

TAnswer Answered(const std::string& exercise) {
    const std::string inverse = InfixToPostfix(exercise);
    TTree tree;
    tree.BuildFromPostfix(inverse);
    auto drawing = TTreeDrawing::Of(tree);
    tree.Simplify();
    return {QString::fromStdString(exercise), QString::fromStdString(inverse), std::move(drawing),
            QString::fromStdString(tree.ToInfix())};
}

QFont Font(double points, bool bold = false) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The answers' texts in the fixed font, as the steps window shows them: every blank of the
// inverse text as wide as a character, where it can be counted.
QFont FormulaFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(FormulaPoints);
    return font;
}

// Draws the sheet block by block onto its pages.
class TSheetDrawing {
public:
    TSheetDrawing(QPdfWriter& writer, QPainter& painter, const TSheetTexts& texts)
        : FPainter(painter), FTexts(texts), FPages(writer, painter, texts.Footer),
          FDotsPerInch(writer.logicalDpiX()) {
        FPainter.setFont(Font(TextPoints));
        const QFontMetricsF metrics(FPainter.font(), &writer);
        FLine = metrics.height();
        for (const QString* label : {&texts.Inverse, &texts.Tree, &texts.Simplified})
            FLabelWidth = std::max(FLabelWidth, metrics.horizontalAdvance(*label));
        FLabelWidth += FPages.Millimetres(LabelGapMillimetres);
    }

    void Heading(const QString& title, const QString& subtitle = {}) {
        QFont font = Font(TitlePoints, true);
        const double titleHeight = QFontMetricsF(font, FPainter.device()).height();
        const double height = titleHeight + (subtitle.isEmpty() ? 0 : FLine);
        const double top = FPages.Place(height + FPages.Millimetres(GapMillimetres));
        FPainter.save();
        FPainter.setFont(font);
        FPainter.drawText(QRectF(0, top, FPages.Width(), titleHeight), Qt::AlignLeft, title);
        FPainter.restore();
        if (!subtitle.isEmpty())
            FPainter.drawText(QRectF(0, top + titleHeight, FPages.Width(), FLine), Qt::AlignLeft,
                              subtitle);
    }

    // The exercise with lines to write its texts on and a frame to draw its tree in.
    void Exercise(int number, const QString& text, const TExerciseLevel& level) {
        const int lines = level.MaxOperators + 1 > OneLineOperands ? 2 : 1;
        const double writing = lines * FPages.Millimetres(WritingLineMillimetres);
        const double room =
            FPages.Millimetres(TreeRoomMillimetres + TreeRoomPerOperand * (level.MaxOperators + 1));
        const double height = FLine + writing + FLine / 2 + FLine + room + FLine / 2 + writing;
        double top = FPages.Place(height + FPages.Millimetres(GapMillimetres));
        top += Title(number, text, top);
        top += WritingRow(FTexts.Inverse, lines, top) + FLine / 2;
        FPainter.drawText(QRectF(0, top, FLabelWidth, FLine), Qt::AlignLeft, FTexts.Tree);
        top += FLine;
        FPainter.save();
        FPainter.setPen(QPen(Qt::lightGray, FPages.Millimetres(0.2)));
        FPainter.drawRect(QRectF(0, top, FPages.Width(), room));
        FPainter.restore();
        top += room + FLine / 2;
        WritingRow(FTexts.Simplified, lines, top);
    }

    // The exercise's answers: its texts, and its tree drawn as the steps window draws it.
    void Answer(int number, const TAnswer& answer) {
        const double valueWidth = FPages.Width() - FLabelWidth;
        const double inverse = TextHeight(answer.Inverse, Qt::TextWordWrap, valueWidth);
        const double simplified = TextHeight(answer.Simplified, Qt::TextWrapAnywhere, valueWidth);
        FPicture.SetTree(answer.Tree);
        const QSizeF size = FPicture.PictureSize();
        const double title = FLine;
        // A tree is never taller than a page holds below its texts.
        const double scale =
            size.isEmpty()
                ? 0
                : std::min({FDotsPerInch * PictureInchesPerPixel, FPages.Width() / size.width(),
                            (FPages.Height() - title - inverse - simplified) / size.height()});
        const double height = title + inverse + simplified + size.height() * scale;
        double top = FPages.Place(height + FPages.Millimetres(GapMillimetres));
        top += Title(number, answer.Exercise, top);
        top += TextRow(FTexts.Inverse, answer.Inverse, Qt::TextWordWrap, inverse, top);
        top += TextRow(FTexts.Simplified, answer.Simplified, Qt::TextWrapAnywhere, simplified, top);
        if (scale <= 0)
            return;
        FPainter.save();
        FPainter.translate((FPages.Width() - size.width() * scale) / 2, top);
        FPainter.scale(scale, scale);
        FPicture.Render(FPainter, QRectF(QPointF(0, 30), size), TPictureColours::Print(), false);
        FPainter.restore();
    }

    void NewPage() { FPages.NewPage(); }

private:
    double Title(int number, const QString& text, double top) {
        FPainter.save();
        FPainter.setFont(Font(TextPoints, true));
        FPainter.drawText(QRectF(0, top, FPages.Width(), FLine), Qt::AlignLeft,
                          QStringLiteral("%1. %2").arg(QString::number(number), text));
        FPainter.restore();
        return FLine;
    }

    // A label and lines to write on after it; the height taken.
    double WritingRow(const QString& label, int lines, double top) {
        const double spacing = FPages.Millimetres(WritingLineMillimetres);
        FPainter.drawText(QRectF(0, top + spacing - FLine, FLabelWidth, FLine),
                          Qt::AlignLeft | Qt::AlignBottom, label);
        FPainter.save();
        FPainter.setPen(QPen(Qt::gray, FPages.Millimetres(0.2)));
        for (int line = 1; line <= lines; ++line)
            FPainter.drawLine(QPointF(FLabelWidth, top + line * spacing),
                              QPointF(FPages.Width(), top + line * spacing));
        FPainter.restore();
        return lines * spacing;
    }

    // The rows of an answer wrap when they must: the inverse text at its blanks, the infix text,
    // which has none, anywhere.
    [[nodiscard]] double TextHeight(const QString& text, int wrap, double width) const {
        const QFontMetricsF metrics(FormulaFont(), FPainter.device());
        return std::max(
            FLine, metrics.boundingRect(QRectF(0, 0, width, FPages.Height()), wrap, text).height());
    }

    double TextRow(const QString& label, const QString& text, int wrap, double height, double top) {
        FPainter.drawText(QRectF(0, top, FLabelWidth, FLine), Qt::AlignLeft, label);
        FPainter.save();
        FPainter.setFont(FormulaFont());
        FPainter.drawText(QRectF(FLabelWidth, top, FPages.Width() - FLabelWidth, height),
                          Qt::AlignLeft | wrap, text);
        FPainter.restore();
        return height;
    }

    QPainter& FPainter;
    const TSheetTexts& FTexts;
    TSheetPages FPages;
    // Draws each answer's tree; never shown.
    TTreePicture FPicture;
    double FDotsPerInch;
    double FLine = 0;
    double FLabelWidth = 0;
};

} // namespace

bool TWorksheet::Write(const QString& path, int count, int level, std::uint64_t seed,
                       QString* error) {
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (count < 1 || count > MaxCount)
        return fail(tr("В листе может быть от 1 до %1 упражнений.").arg(MaxCount));
    if (level < 1 || level > int(ExerciseLevels.size()))
        return fail(tr("Уровень может быть от 1 до %1.").arg(ExerciseLevels.size()));

    TExerciseGenerator generator(seed, level);
    std::vector<TAnswer> answers;
    answers.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        answers.push_back(Answered(generator.Next()));

    // The file is replaced only when the sheet is whole: a failed write leaves what was there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    QPdfWriter writer(&file);
    const QString title = tr("Лист упражнений");
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return fail(file.errorString());
    {
        const TSheetTexts texts{
            title,
            tr("Уровень %1, упражнений: %2").arg(level).arg(count),
            tr("Ответы"),
            tr("Инверсная запись:"),
            tr("Дерево:"),
            tr("Упрощённое выражение:"),
            tr("Уровень %1, зерно %2 — стр. %3").arg(level).arg(seed).arg(QStringLiteral("%1")),
        };
        TSheetDrawing sheet(writer, painter, texts);
        sheet.Heading(texts.Title, texts.Subtitle);
        const TExerciseLevel& limits = ExerciseLevels[std::size_t(level - 1)];
        for (int i = 0; i < count; ++i)
            sheet.Exercise(i + 1, answers[std::size_t(i)].Exercise, limits);
        sheet.NewPage();
        sheet.Heading(texts.Answers);
        for (int i = 0; i < count; ++i)
            sheet.Answer(i + 1, answers[std::size_t(i)]);
    }
    if (!painter.end() || !file.commit())
        return fail(file.errorString());
    return true;
}
