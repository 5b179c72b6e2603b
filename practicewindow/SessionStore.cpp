/*
 * Keeps the practice session and the unfinished exercise as two small text files in the program's
 * data folder. Keep writes the session first and then writes or removes the exercise file; Session
 * and Left read them back. Nothing is held in memory, so each call goes to the disk.
 */
#include "practicewindow/SessionStore.h"

#include "input/Diagnosis.h"
#include "practice/ExerciseLevels.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const char* const SessionFile = "practice-session.txt";
const char* const LeftFile = "practice-left.txt";
// Far more than any session or exercise needs; a bigger file is not one that was kept here.
constexpr qint64 MostBytes = 1 << 20;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A missing, unreadable or oversized file gives the same empty bytes as an empty one, so
    // callers cannot tell these apart.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MostBytes)
        return {};
    return file.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile replaces the old file only at commit, so a failed or short write leaves the
    // earlier contents in place.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QString TSessionStore::Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

TPracticeSession TSessionStore::Session() {
    const QByteArray text = ReadAll(QDir(Folder()).filePath(SessionFile));
    return TPracticeSession::Read(text.toStdString()).value_or(TPracticeSession());
}

// The file holds the level, a blank and the text, on one line.
std::optional<TSessionStore::TLeft> TSessionStore::Left() {
    const QByteArray text = ReadAll(QDir(Folder()).filePath(LeftFile));
    const qsizetype blank = text.indexOf(' ');
    // The level must be one digit: the first blank has to be at index 1. Later blanks belong to
    // the exercise.
    if (blank != 1 || !text.endsWith('\n'))
        return std::nullopt;
    const int level = text.front() - '0';
    // Drops the digit, the blank and the line end: "3 a+b\n" has 6 characters, so 3 are taken from
    // index 2, giving "a+b".
    const std::string exercise = text.mid(2, text.size() - 3).toStdString();
    // The upper bound is included because 0 is the learner's own text and the levels count from 1.
    if (level < 0 || level > int(ExerciseLevels.size()) || !Diagnose(exercise).WellFormed)
        return std::nullopt;
    return TLeft{exercise, level};
}

bool TSessionStore::Keep(const TPracticeSession& session, const std::optional<TLeft>& left) {
    const QDir folder(Folder());
    if (!folder.mkpath(QStringLiteral(".")) ||
        !WriteAll(folder.filePath(SessionFile), QByteArray::fromStdString(session.Saved())))
        return false;
    // An old file must go, or Left would offer a finished exercise again. No file at all counts as
    // success.
    if (!left)
        return !QFile::exists(folder.filePath(LeftFile)) ||
               QFile::remove(folder.filePath(LeftFile));
    return WriteAll(folder.filePath(LeftFile), QByteArray::number(left->Level) + ' ' +
                                                   QByteArray::fromStdString(left->Exercise) +
                                                   '\n');
}
