#pragma once

#include "kelvramodeldata.h"
#include "modeldata.h"
#include "rlefile.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// A single-model backup file: "m9x", board digit, data version, type, payload length (the payload's own
// unless declared is given), then the payload.
inline QByteArray modelBackup(char boardDigit, uint8_t version, char type, const QByteArray& payload,
                              int declared = -1)
{
  QByteArray data("m9x");
  data += boardDigit;
  data += char(version);
  data += type;
  const int length = declared < 0 ? payload.size() : declared;
  data += char(length & 0xFF);
  data += char(length >> 8);
  return data + payload;
}

// The record of a model as an X9D radio of data version 218 backs it up: in the radio's run-length code.
inline QByteArray x9dModelPayload(ModelData model)
{
  QByteArray record;
  KelvraModelData codec(model, Board::BOARD_TYPE_X9D, 218, 0);
  codec.Export(record);
  std::vector<uint8_t> scratch(32768);
  RleFile file;
  file.EeFsCreate(scratch.data(), int(scratch.size()), Board::BOARD_TYPE_X9D, 218);
  file.writeRlc2(1, FILE_TYPE_MODEL, reinterpret_cast<const uint8_t*>(record.constData()), record.size());
  file.openRd(1);
  QByteArray payload(int(file.size(1)), '\0');
  file.read(reinterpret_cast<uint8_t*>(payload.data()), payload.size());
  return payload;
}
