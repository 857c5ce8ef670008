#pragma once

// Nine-byte S.PORT data frames: physical id with parity bits, primary id, data id, value, checksum.

bool generateSportPacket(unsigned char* packet, unsigned char dataId, unsigned char prim, unsigned short appId,
                         unsigned int data);
void setSportPacketCrc(unsigned char* packet);
bool getBit(unsigned char position, unsigned char value);
