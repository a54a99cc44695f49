// Where the saved-file manager puts a loaded design: the main window.
#pragma once

#include <QString>

namespace quindra {

class DesignTarget {
public:
    virtual ~DesignTarget() = default;
    // Sets, in this order, the waveguide position, the frequency, width and
    // height texts, the slot-count position (-1: no entry) and the status
    // line, each change handled as a user's change; then comes to the front.
    virtual void takeLoadedDesign(int waveguidePosition, const QString &frequency, const QString &width,
                                  const QString &height, int slotPosition, const QString &status) = 0;
};

} // namespace quindra
