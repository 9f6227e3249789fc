#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <vector>

// GIF files laid out byte by byte, for tests and benchmarks. Qt writes no GIF, and the tests need what
// no encoder makes on request: indices beyond the colour table, frames beside the logical screen,
// extension blocks of every kind, broken image data.

struct GifFrame {
    QRect area;                   // on the logical screen, in pixels
    std::vector<quint8> indices;  // row by row from the top, area.width() * area.height() of them
    QList<QRgb> localTable;       // none when empty; 2, 4, ... or 256 colours
    bool interlaced = false;
    int transparentIndex = -1;       // written in a graphic control block just before the frame; -1: none
    QList<QByteArray> blocksBefore;  // written before the frame (and its control block) as they stand
    QByteArray imageData;            // written in place of the coded indices when not empty
};

struct GifPicture {
    QByteArray version = "89a";
    QSize screen;
    QList<QRgb> globalTable;  // none when empty; 2, 4, ... or 256 colours
    int backgroundIndex = 0;
    std::vector<GifFrame> frames;
};

QByteArray gifBytes(const GifPicture& picture);

// An extension block: introducer, label, the data in sub-blocks of at most 255 bytes, terminator.
QByteArray gifExtension(quint8 label, const QByteArray& data);

// The LZW-coded image data of the indices: the minimum code size byte, the codes (minCodeSize + 1 up to
// 12 bits; the table starts again after its 4096th code) in sub-blocks, and the block terminator.
QByteArray gifImageData(const std::vector<quint8>& indices, int minCodeSize);

// Image data holding the given codes as they stand, each of minCodeSize + 1 bits: for short hand-made
// code streams, before the table grows to the next code width.
QByteArray gifCodes(int minCodeSize, const std::vector<int>& codes);

// The smallest code size that holds every index of a table of that many colours (at least 2).
int gifCodeSize(int colours);
