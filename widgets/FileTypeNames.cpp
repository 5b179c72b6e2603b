/*
 * Labels an entry as drive, folder or file with upper-cased suffix.
 */
#include "widgets/FileTypeNames.h"

#include <QDir>
#include <QFileInfo>

QString TFileTypeNames::type(const QFileInfo& info) const {
    // A root is also a directory, so it is tested first.
    if (info.isRoot())
        return tr("Диск");
    if (info.isDir())
        return tr("Папка");
    // Only the last suffix counts: a.tar.gz gives GZ.
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? tr("Файл") : tr("Файл %1").arg(suffix.toUpper());
}
