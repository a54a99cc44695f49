// The program's look: Qt's Fusion, with the toolbar's extension arrow read
// as the PNG it is.
#pragma once

#include <QProxyStyle>

namespace quindra {

// Fusion, but for the arrow that a toolbar too narrow for its buttons shows:
// Qt reads that picture without naming its format, which loads every image
// plugin (GIF, ICO, JPEG, SVG) at the first toolbar made. Drawn from the same
// pictures, read as PNG.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace quindra
