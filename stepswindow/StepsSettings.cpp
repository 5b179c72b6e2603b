/*
 * Keeps a few values between runs in a per-user QSettings store, with one key for each getter and
 * setter pair. Getters ask the store on each call, and a key never written reads as empty or 0.
 */
#include "stepswindow/StepsSettings.h"

TStepsSettings::TStepsSettings()
    : FSettings(QSettings::UserScope, QStringLiteral("velmora"), QStringLiteral("velmora")) {}

QByteArray TStepsSettings::Geometry() const {
    return FSettings.value(GeometryKey).toByteArray();
}

void TStepsSettings::SetGeometry(const QByteArray& geometry) {
    FSettings.setValue(GeometryKey, geometry);
}

int TStepsSettings::Tab() const {
    // A stored text that does not parse as a number also reads as 0.
    return FSettings.value(TabKey, 0).toInt();
}

void TStepsSettings::SetTab(int tab) {
    FSettings.setValue(TabKey, tab);
}

double TStepsSettings::Zoom() const {
    return FSettings.value(ZoomKey, 0.0).toDouble();
}

void TStepsSettings::SetZoom(double zoom) {
    FSettings.setValue(ZoomKey, zoom);
}

QString TStepsSettings::ExportFolder() const {
    return FSettings.value(ExportFolderKey).toString();
}

void TStepsSettings::SetExportFolder(const QString& folder) {
    FSettings.setValue(ExportFolderKey, folder);
}
