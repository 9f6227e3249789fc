#pragma once

#include <QSize>
#include <QString>

// What is wrong with a printed PDF file that should hold one page with one picture of the given size in
// pixels; empty when it does.
QString onePagePictureProblem(const QString& pdfPath, QSize pictureSize);
