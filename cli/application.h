// The Qt application a drawing needs: painting text needs a GUI
// application, and the command has none on screen.
#pragma once

#include <QGuiApplication>

#include <memory>

namespace quindra::cli {

// An off-screen application, made the first time it is needed; nothing when
// one is already running.
std::unique_ptr<QGuiApplication> applicationForDrawing();

} // namespace quindra::cli
