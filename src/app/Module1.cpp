/*
 * Defines the variables the windows share, and small text helpers that work on their argument
 * alone and leave those variables untouched.
 */
#include "app/Module1.h"

#include <algorithm>

QString gAeroportoScelto;
QString gCodiceICAO;
QString gCartellaProcedure;
QString gFileProcedura;
qint16 gModoFS9 = 0;
platform::NOTIFYICONDATA gTrayIcon;

qint16 UpperCaseKey(qint16 KeyAscii) {
    // The two cases lie 32 apart: 97 (a) becomes 65 (A).
    if (KeyAscii >= 97 && KeyAscii <= 122) return qint16(KeyAscii - 32);
    return KeyAscii;
}

QString ReverseString(const QString& Text) {
    QString reversed = Text;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

QString StripExtension(const QString& Text) {
    if (Text.size() <= 4) return QString();
    return Text.left(Text.size() - 4);
}

QString GetFileExtension(const QString& Text) {
    return Text.right(3);
}
