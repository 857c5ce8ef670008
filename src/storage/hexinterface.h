#pragma once

#include <QString>

#include <cstdint>

class QTextStream;

// Intel HEX reader and writer over a text stream (not owned).
class HexInterface
{
  public:
    explicit HexInterface(QTextStream& stream);

    // Reads records up to the end of the stream into buffer. Returns the
    // highest end offset of a data record, 0 on failure or without data.
    int load(uint8_t* buffer, int maxsize);
    // Writes size bytes as data records from address 0 and an end-of-file
    // record. False when the stream reports a write failure.
    bool save(const uint8_t* data, int size);

    static int getValueFromLine(const QString& line, int pos, int len = 2);
    static QString iHEXLine(const uint8_t* data, unsigned offset, uint8_t length);
    static QString iHEXExtRec(uint8_t segmentIndex);
    static QString iHEXExtLinearRec(uint16_t upperAddress);

  private:
    QTextStream& stream;
};
