#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// What the steps window remembers between runs, in the user's own settings (on Linux
// ~/.config/velmora/velmora.conf): its frame's place and size, its current tab, and for the
// picture its zoom and the folder of the last export. Each key is named here once.
class TStepsSettings final {
public:
    static constexpr const char* GeometryKey = "stepswindow/geometry";
    static constexpr const char* TabKey = "stepswindow/tab";
    static constexpr const char* ZoomKey = "picture/zoom";
    static constexpr const char* ExportFolderKey = "picture/exportFolder";

    TStepsSettings();

    // As QWidget::saveGeometry gives it; empty before the window was first closed.
    [[nodiscard]] QByteArray Geometry() const;
    void SetGeometry(const QByteArray& geometry);
    // 0, the first tab, until another was left current.
    [[nodiscard]] int Tab() const;
    void SetTab(int tab);
    // 0 until a zoom was kept.
    [[nodiscard]] double Zoom() const;
    void SetZoom(double zoom);
    // Empty until a picture was exported.
    [[nodiscard]] QString ExportFolder() const;
    void SetExportFolder(const QString& folder);

private:
    QSettings FSettings;
};
