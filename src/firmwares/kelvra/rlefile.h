#pragma once

#include "boards.h"

#include <QByteArray>

#include <cstdint>

// File types stored in the directory of the EEPROM file system.
enum EepromFileType {
  FILE_TYPE_RADIO_SETTINGS = 1,
  FILE_TYPE_MODEL = 2
};

// The EEPROM file system of the radios over an image held in memory. File 0
// holds the radio settings, file i + 1 model i. On the 8-bit and Taranis
// layouts files are run-length compressed (RLC2); the Sky9x family keeps them
// raw in a journal of 4 KB block pairs or in a table of 8 KB blocks.
// The image is never owned: it must outlive every call made after
// EeFsCreate/EeFsOpen bound it. Every access stays inside the bound image,
// whatever its content.
class RleFile
{
  public:
    RleFile();

    void EeFsCreate(uint8_t* eeprom, int size, Board::Type board, unsigned int version);
    bool EeFsOpen(uint8_t* eeprom, int size, Board::Type board);

    uint8_t openRd(unsigned int i);
    unsigned int size(unsigned int id);
    unsigned int read(uint8_t* buf, unsigned int len);
    unsigned int readRlc12(uint8_t* buf, unsigned int len, bool rlc2);
    unsigned int readRlc2(uint8_t* buf, unsigned int len) { return readRlc12(buf, len, true); }

    void create(unsigned int i, unsigned int typ);
    unsigned int write(const uint8_t* buf, unsigned int len);
    unsigned int write1(uint8_t b);
    void closeTrunc();
    unsigned int writeRlc1(unsigned int i, unsigned int typ, const uint8_t* buf, unsigned int len);
    unsigned int writeRlc2(unsigned int i, unsigned int typ, const uint8_t* buf, unsigned int len);

    unsigned int EeFsGetFree();

    bool writeHasFailed() const { return writeFailed != 0; }

  private:
    enum Layout {
      LAYOUT_NONE,     // Horus: no image
      LAYOUT_AVR,
      LAYOUT_TARANIS,
      LAYOUT_SKY9X_JOURNAL,
      LAYOUT_SKY9X_TABLE
    };

    bool eeprom_read_block(void* dst, unsigned int offset, unsigned int len) const;
    bool eeprom_write_block(const void* src, unsigned int offset, unsigned int len);
    uint8_t EeFsRead(unsigned int blk, unsigned int ofs) const;
    void EeFsWrite(unsigned int blk, unsigned int ofs, uint8_t val);
    unsigned int EeFsGetLink(unsigned int blk) const;
    void EeFsSetLink(unsigned int blk, unsigned int val);
    uint8_t EeFsGetDat(unsigned int blk, unsigned int ofs) const;
    void EeFsSetDat(unsigned int blk, unsigned int ofs, uint8_t dat);
    unsigned int EeFsAlloc();
    void EeFsFree(unsigned int blk);
    void searchFat();
    static uint8_t byte_checksum(const uint8_t* p, unsigned int size);
    static bool ee32_check_header(const uint8_t* hdr);
    unsigned int get_current_block_number(unsigned int block, uint16_t* size);

    bool validBlock(unsigned int blk) const;
    unsigned int directoryEntries() const;
    unsigned int dirOffset(unsigned int i) const;
    unsigned int dirFirstBlock(unsigned int i) const;
    void setDirFirstBlock(unsigned int i, unsigned int blk);
    unsigned int dirSize(unsigned int i) const;
    uint8_t dirType(unsigned int i) const;
    void setDirSizeType(unsigned int i, unsigned int size, unsigned int typ);
    unsigned int freeListHead() const;
    void setFreeListHead(unsigned int blk);
    unsigned int dataCapacity() const { return fsBlockSize - fsLinkSize; }
    unsigned int sky9xBlockSize() const;
    unsigned int sky9xHeaderSize() const;
    unsigned int writeSky9x(unsigned int i, const uint8_t* buf, unsigned int len);
    // Whole file in the RLC2 (else RLC1) code; the Sky9x family keeps it raw.
    unsigned int writeRlc(unsigned int i, unsigned int typ, const uint8_t* buf, unsigned int len, bool rlc2);
    // Encode `len` (> 0) bytes into the file opened by create(); input bytes stored.
    unsigned int encodeRlc1(const uint8_t* buf, unsigned int len);
    unsigned int encodeRlc2(const uint8_t* buf, unsigned int len);

    uint8_t openFile;
    uint32_t offsetInFile;
    uint32_t chainBlock;
    uint32_t offsetInBlock;
    uint8_t zeroRun;
    uint8_t literalRun;
    uint32_t writeFailed;
    uint16_t blockFileSize;
    Board::Type board;
    uint32_t createVersion;
    uint8_t* image;
    int imageSize;
    uint8_t* avrFsHeader;
    uint8_t* taranisFsHeader;
    uint32_t fsVersion;
    uint32_t fsBlockSize;
    uint32_t fsHeaderSize;
    int fsFirstBlock;
    int fsBlocksOffset;
    uint32_t fsBlockCount;
    uint32_t fsLinkSize;
    uint8_t* sky9xTable;
    Layout layout;
    bool openValid;
};

// Decodes a whole run-length compressed array (rlcVersion 2 = RLC2, else RLC1).
// Returns the output length, 0 on a decoding error.
unsigned int importRlc(QByteArray& dst, const QByteArray& src, unsigned int rlcVersion = 2);
