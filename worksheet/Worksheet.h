#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

// A worksheet of generated exercises as a PDF file on A4: under the title what the level asks,
// and a field for the learner's name and the date; the exercises, numbered, each with room to
// write its inverse text, its tree and its simplified text. Then the answer key, from a new page
// or in a file of its own: each exercise's inverse text, its simplified text in the fewest
// brackets (or that it does not simplify) and, smaller, with every operand in brackets, and its
// tree drawn. Every page's footer names the level and the seed, which make the same sheet again.
// The trees are drawn by the steps window's picture, a widget, so a QApplication must exist.
class TWorksheet {
    Q_DECLARE_TR_FUNCTIONS(TWorksheet)
public:
    // A sheet holds 1 to MaxCount exercises: a hundred fill 60 to 110 pages, more than a class
    // is given at once.
    static constexpr int MaxCount = 100;

    // Writes the sheet of `count` exercises of the level, generated from the seed, to the file,
    // and its answer key into `keyPath`, or after the exercises when that is empty; the files
    // are replaced only once both are whole. False, with the reason in `error`
    // when it is given, for a count or level out of range and for a file that cannot be written
    // (Qt's own words: a missing folder, no permission).
    static bool Write(const QString& path, int count, int level, std::uint64_t seed,
                      QString* error = nullptr, const QString& keyPath = {});
};
