#pragma once

#include <QByteArray>
#include <QString>

// The 16-byte suffix that ends a DFU file: device, product and vendor ids, the DFU
// version, the signature "UFD", its length and a CRC-32 of everything before the CRC.
namespace DfuSuffix {

// True when the data ends in a DFU suffix.
bool has(const QByteArray& data);
// The CRC the suffix of the data must carry.
quint32 crc(const QByteArray& data);
// Makes the suffix CRC of the file match its contents; a file without a suffix is left
// as it is. False, with the reason in error, when the file cannot be read or written.
bool refreshCrc(const QString& fileName, QString* error);

}  // namespace DfuSuffix
