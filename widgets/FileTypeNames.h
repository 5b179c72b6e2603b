#pragma once

#include <QCoreApplication>
#include <QFileIconProvider>

// The kinds of files as a file dialog names them in its «Тип» column, through the translation
// system: Qt's own translations leave them in English («Folder», «PNG image»).
class TFileTypeNames final : public QFileIconProvider {
    Q_DECLARE_TR_FUNCTIONS(TFileTypeNames)
public:
    [[nodiscard]] QString type(const QFileInfo& info) const override;
};
