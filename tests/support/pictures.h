#pragma once

#include <QByteArray>
#include <QSize>

// The bytes of a plain PNG picture of the given size, for tests that need a readable picture file.
QByteArray pngPicture(QSize size);
