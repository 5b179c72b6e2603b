#include "translations/QtCatalogue.h"

#include <QCoreApplication>

std::string TQtCatalogue::Translate(std::string_view context, std::string_view source) const {
    // Qt looks texts up by null-terminated strings.
    return QCoreApplication::translate(std::string(context).c_str(), std::string(source).c_str())
        .toStdString();
}
