/*
 * Fills a caller's buffer of at least nine bytes, low bytes first, and finishes with the checksum,
 * which must come last because it covers bytes 1 to 7.
 */
#include "sportpacket.h"

bool getBit(unsigned char position, unsigned char value)
{
  return (value & (1 << position)) != 0;
}

// Carries are folded back in: 0xF0 + 0x20 = 0x110 becomes 0x11, stored as 0xEE.
void setSportPacketCrc(unsigned char* packet)
{
  unsigned short sum = 0;
  for (int i = 1; i < 8; ++i) {
    sum += packet[i];
    sum += sum >> 8;
    sum &= 0xFF;
  }
  packet[8] = 0xFF - sum;
}

bool generateSportPacket(unsigned char* packet, unsigned char dataId, unsigned char prim, unsigned short appId,
                         unsigned int data)
{
  if (dataId > 0x1B)
    return false;
  // Id 0x01 sets bit5 and bit7, giving 0xA1.
  const bool bit5 = getBit(0, dataId) ^ getBit(1, dataId) ^ getBit(2, dataId);
  const bool bit6 = getBit(2, dataId) ^ getBit(3, dataId) ^ getBit(4, dataId);
  const bool bit7 = getBit(0, dataId) ^ getBit(2, dataId) ^ getBit(4, dataId);
  packet[0] = (bit7 << 7) + (bit6 << 6) + (bit5 << 5) + dataId;
  packet[1] = prim;
  packet[2] = appId & 0xFF;
  packet[3] = appId >> 8;
  for (int i = 0; i < 4; ++i)
    packet[4 + i] = (data >> (8 * i)) & 0xFF;
  setSportPacketCrc(packet);
  return true;
}
