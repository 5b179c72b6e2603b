#include "worksheet/Worksheet.h"

#include "core/PlainInfix.h"
#include "core/UTree.h"
#include "explain/LevelWords.h"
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
#include <optional>
#include <vector>

namespace {

constexpr double MarginMillimetres = 15;
constexpr double TitlePoints = 16;
constexpr double TextPoints = 11;
constexpr double FormulaPoints = 10;
// The fully bracketed text, which the main window shows, set smaller below the plain one.
constexpr double BracketedPoints = 8;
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
    QString Meaning;
    QString Name;
    QString Date;
    QString Answers;
    QString Inverse;
    QString Tree;
    QString Simplified;
    QString Bracketed;
    // Holds %1 for the plain text of a tree that no rule changes.
    QString Unchanged;
    QString Footer;
};

// An exercise with its answers: the inverse text, the tree built from it, and that tree once
// simplified, in the fewest brackets and as the main window shows it, with every operand in
// brackets.
struct TAnswer {
    QString Exercise;
    QString Inverse;
    std::shared_ptr<const TTreeDrawing> Tree;
    QString Plain;
    QString Bracketed;
    bool Unchanged;
};

TAnswer Answered(const std::string& exercise) {
    const std::string inverse = InfixToPostfix(exercise);
    TTree tree;
    tree.BuildFromPostfix(inverse);
    auto drawing = TTreeDrawing::Of(tree);
    const std::string before = tree.ToInfix();
    tree.Simplify();
    const std::string after = tree.ToInfix();
    return {QString::fromStdString(exercise),
            QString::fromStdString(inverse),
            std::move(drawing),
            QString::fromStdString(PlainInfix(tree)),
            QString::fromStdString(after),
            after == before};
}

QFont Font(double points, bool bold = false) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The answers' texts in the fixed font, as the steps window shows them: every blank of the
// inverse text as wide as a character, where it can be counted.
QFont FormulaFont(double points = FormulaPoints) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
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
        for (const QString* label :
             {&texts.Inverse, &texts.Tree, &texts.Simplified, &texts.Bracketed})
            FLabelWidth = std::max(FLabelWidth, metrics.horizontalAdvance(*label));
        FLabelWidth += FPages.Millimetres(LabelGapMillimetres);
    }

    // The title and a line for each of the texts below it.
    void Heading(const QString& title, const QStringList& lines = {}) {
        QFont font = Font(TitlePoints, true);
        const double titleHeight = QFontMetricsF(font, FPainter.device()).height();
        // A long line wraps at its blanks.
        const QFontMetricsF metrics(FPainter.font(), FPainter.device());
        std::vector<double> heights;
        double height = titleHeight;
        for (const QString& line : lines) {
            heights.push_back(metrics
                                  .boundingRect(QRectF(0, 0, FPages.Width(), FPages.Height()),
                                                Qt::TextWordWrap, line)
                                  .height());
            height += heights.back();
        }
        double top = FPages.Place(height + FPages.Millimetres(GapMillimetres));
        FPainter.save();
        FPainter.setFont(font);
        FPainter.drawText(QRectF(0, top, FPages.Width(), titleHeight), Qt::AlignLeft, title);
        FPainter.restore();
        top += titleHeight;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            FPainter.drawText(QRectF(0, top, FPages.Width(), heights[std::size_t(i)]),
                              Qt::AlignLeft | Qt::TextWordWrap, lines[i]);
            top += heights[std::size_t(i)];
        }
    }

    // Where the learner writes their name and the date, side by side.
    void NameAndDate() {
        const double spacing = FPages.Millimetres(WritingLineMillimetres);
        const double top = FPages.Place(spacing + FPages.Millimetres(GapMillimetres));
        const double dateAt = FPages.Width() * 0.65;
        const QFontMetricsF metrics(FPainter.font(), FPainter.device());
        const double gap = FPages.Millimetres(LabelGapMillimetres);
        const double nameEnd = metrics.horizontalAdvance(FTexts.Name) + gap;
        const double dateEnd = dateAt + metrics.horizontalAdvance(FTexts.Date) + gap;
        const QRectF row(0, top, FPages.Width(), spacing);
        FPainter.drawText(row, Qt::AlignLeft | Qt::AlignBottom, FTexts.Name);
        FPainter.drawText(row.adjusted(dateAt, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom,
                          FTexts.Date);
        FPainter.save();
        FPainter.setPen(QPen(Qt::gray, FPages.Millimetres(0.2)));
        FPainter.drawLine(QPointF(nameEnd, top + spacing), QPointF(dateAt - gap, top + spacing));
        FPainter.drawLine(QPointF(dateEnd, top + spacing), QPointF(FPages.Width(), top + spacing));
        FPainter.restore();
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
        const QString plain = answer.Unchanged ? FTexts.Unchanged.arg(answer.Plain) : answer.Plain;
        const double simplified = TextHeight(plain, Qt::TextWrapAnywhere, valueWidth);
        const double bracketed =
            TextHeight(answer.Bracketed, Qt::TextWrapAnywhere, valueWidth, BracketedPoints);
        FPicture.SetTree(answer.Tree);
        const QSizeF size = FPicture.PictureSize();
        const double title = FLine;
        // A tree is never taller than a page holds below its texts.
        const double scale =
            size.isEmpty()
                ? 0
                : std::min({FDotsPerInch * PictureInchesPerPixel, FPages.Width() / size.width(),
                            (FPages.Height() - title - inverse - simplified - bracketed) /
                                size.height()});
        const double height = title + inverse + simplified + bracketed + size.height() * scale;
        double top = FPages.Place(height + FPages.Millimetres(GapMillimetres));
        top += Title(number, answer.Exercise, top);
        top += TextRow(FTexts.Inverse, answer.Inverse, Qt::TextWordWrap, inverse, top);
        top += TextRow(FTexts.Simplified, plain, Qt::TextWrapAnywhere, simplified, top);
        top += TextRow(FTexts.Bracketed, answer.Bracketed, Qt::TextWrapAnywhere, bracketed, top,
                       BracketedPoints);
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
    [[nodiscard]] double TextHeight(const QString& text, int wrap, double width,
                                    double points = FormulaPoints) const {
        const QFontMetricsF metrics(FormulaFont(points), FPainter.device());
        return std::max(
            FLine, metrics.boundingRect(QRectF(0, 0, width, FPages.Height()), wrap, text).height());
    }

    double TextRow(const QString& label, const QString& text, int wrap, double height, double top,
                   double points = FormulaPoints) {
        FPainter.drawText(QRectF(0, top, FLabelWidth, FLine), Qt::AlignLeft, label);
        FPainter.save();
        FPainter.setFont(FormulaFont(points));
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

// A PDF on A4 into a file that is replaced only once it is committed.
class TSheetFile {
public:
    TSheetFile(const QString& path, const QString& title) : FFile(path), FWriter(&FFile) {
        FWriter.setTitle(title);
        FWriter.setCreator(QCoreApplication::applicationName());
        FWriter.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter));
    }

    // False, with the reason, when the file cannot be opened for writing.
    bool Begin(QString& error) {
        if (FFile.open(QIODevice::WriteOnly) && FPainter.begin(&FWriter))
            return true;
        error = FFile.errorString();
        return false;
    }
    bool End(QString& error) {
        if (FPainter.end())
            return true;
        error = FFile.errorString();
        return false;
    }
    bool Commit(QString& error) {
        if (FFile.commit())
            return true;
        error = FFile.errorString();
        return false;
    }

    QPdfWriter& Writer() { return FWriter; }
    QPainter& Painter() { return FPainter; }

private:
    QSaveFile FFile;
    QPdfWriter FWriter;
    QPainter FPainter;
};

} // namespace

bool TWorksheet::Write(const QString& path, int count, int level, std::uint64_t seed,
                       QString* error, const QString& keyPath) {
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

    const TSheetTexts texts{
        tr("Лист упражнений"),
        tr("Уровень %1, упражнений: %2").arg(level).arg(count),
        QString::fromStdString(TLevelWords::Meaning(level)),
        tr("Имя и фамилия:"),
        tr("Дата:"),
        tr("Ответы"),
        tr("Инверсная запись:"),
        tr("Дерево:"),
        tr("Упрощённое выражение:"),
        tr("Со всеми скобками:"),
        tr("%1 (не упрощается)"),
        tr("Уровень %1, зерно %2 — стр. %3").arg(level).arg(seed).arg(QStringLiteral("%1")),
    };
    // Neither file is replaced unless both are whole: a failed write leaves what was there.
    QString reason;
    TSheetFile sheetFile(path, texts.Title);
    std::optional<TSheetFile> keyFile;
    if (!keyPath.isEmpty())
        keyFile.emplace(keyPath, texts.Answers);
    if (!sheetFile.Begin(reason) || (keyFile && !keyFile->Begin(reason)))
        return fail(reason);
    {
        TSheetDrawing sheet(sheetFile.Writer(), sheetFile.Painter(), texts);
        sheet.Heading(texts.Title, {texts.Subtitle, texts.Meaning});
        sheet.NameAndDate();
        const TExerciseLevel& limits = ExerciseLevels[std::size_t(level - 1)];
        for (int i = 0; i < count; ++i)
            sheet.Exercise(i + 1, answers[std::size_t(i)].Exercise, limits);
        // The key goes into a file of its own, which can stay with the teacher, or else from a
        // new page of the sheet.
        std::optional<TSheetDrawing> apart;
        if (keyFile)
            apart.emplace(keyFile->Writer(), keyFile->Painter(), texts);
        else
            sheet.NewPage();
        TSheetDrawing& key = apart ? *apart : sheet;
        key.Heading(texts.Answers, {texts.Subtitle});
        for (int i = 0; i < count; ++i)
            key.Answer(i + 1, answers[std::size_t(i)]);
    }
    if (!sheetFile.End(reason) || (keyFile && !keyFile->End(reason)))
        return fail(reason);
    if (!sheetFile.Commit(reason) || (keyFile && !keyFile->Commit(reason)))
        return fail(reason);
    return true;
}
