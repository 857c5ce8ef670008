/*
 * Keeps numbered files in a memory image that the caller owns. EeFsCreate or EeFsOpen must come
 * first: they bind the image and set the layout and block geometry from which the other methods
 * compute addresses. openRd then sets a single cursor that reading and writing share, so one
 * object works on one file at a time. On the chained layouts, a write goes through create(), an
 * encoder and closeTrunc(), taking blocks from a free list and recording the size last. The Sky9x
 * layouts bypass chains and compression and hold a file raw in one block.
 */
#include "rlefile.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

const uint32_t SKY9X_FAT_MAGIC = 0x84697771;
const unsigned int SKY9X_JOURNAL_BLOCK = 4096;
const unsigned int SKY9X_JOURNAL_HEADER = 8;
const unsigned int SKY9X_TABLE_BLOCK = 8192;
const unsigned int SKY9X_TABLE_HEADER = 4;
const unsigned int SKY9X_TABLE_SLOTS = 64;
const unsigned int SKY9X_TABLE_SLOT_SIZE = 128;
const unsigned int SKY9X_TABLE_FILES = 63;

// One 8-bit layout version.
struct AvrLayout {
  uint8_t version;
  uint8_t headerSize;
  int firstBlock;
  int blocksOffset;
  unsigned int blockCount;   // one past the last usable block
  unsigned int entries;
  unsigned int imageSize;
};

const AvrLayout avrLayouts[] = {
  { 4, 64, 4, 0, 128, 20, 2048 },
  { 5, 112, 1, 96, 250, 36, 4096 },
};

const unsigned int TARANIS_HEADER_SIZE = 256;
const unsigned int TARANIS_BLOCK_SIZE = 64;
// Puts block 1 at 192 + 64 = 256, directly after the header, which leaves number 0 free to mean
// "no block". The header is filled exactly by 8 bytes plus 62 entries of 4.
const unsigned int TARANIS_BLOCKS_OFFSET = 192;
const unsigned int TARANIS_ENTRIES = 62;

bool avrVersion5(Board::Type board)
{
  return board == Board::BOARD_TYPE_9X128 || board == Board::BOARD_TYPE_MEGA2560 ||
         board == Board::BOARD_TYPE_TORVEK9X;
}

// These helpers go byte by byte, low byte first, so the image needs no alignment and the host's
// byte order does not matter.
uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
void put16(uint8_t* p, unsigned int v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
void put32(uint8_t* p, uint32_t v) { put16(p, v & 0xFFFF); put16(p + 2, v >> 16); }

// The zero run and the literal run that one RLC1 or RLC2 control byte announces.
struct RunControl {
  unsigned int zeros = 0;
  unsigned int literals = 0;
};

// False (with the decoder's debug line) for a control byte that announces nothing.
bool decodeRunControl(uint8_t c, bool rlc2, RunControl& run)
{
  if ((c & 0x7F) == 0) {
    qDebug() << "RLC decoding error!";
    return false;
  }
  // RLC2 has three forms: 0xA3 is 2 zeros followed by 3 literals, 0x45 is 5 zeros, and 0x05 is 5
  // literals. RLC1 has no combined form, so there 0x85 is 5 zeros.
  if (rlc2) {
    if (c & 0x80) {
      run.zeros = (c >> 4) & 0x07;
      run.literals = c & 0x0F;
    }
    else if (c & 0x40) {
      run.zeros = c & 0x3F;
    }
    else {
      run.literals = c;
    }
  }
  else if (c & 0x80) {
    run.zeros = c & 0x7F;
  }
  else {
    run.literals = c;
  }
  return true;
}

}  // namespace

RleFile::RleFile() :
  openFile(0), offsetInFile(0), chainBlock(0), offsetInBlock(0), zeroRun(0), literalRun(0),
  writeFailed(0), blockFileSize(0), board(Board::BOARD_TYPE_UNKNOWN), createVersion(0), image(nullptr),
  imageSize(0), avrFsHeader(nullptr), taranisFsHeader(nullptr), fsVersion(0), fsBlockSize(0),
  fsHeaderSize(0), fsFirstBlock(0), fsBlocksOffset(0), fsBlockCount(0), fsLinkSize(1), sky9xTable(nullptr),
  layout(LAYOUT_NONE), openValid(false)
{
}

// Refuses the whole range if any part lies outside the image, and hands back zeros, which callers
// then see as an empty entry or the end of a chain. The sum is taken in 64 bits so that a huge
// offset cannot wrap around into range.
bool RleFile::eeprom_read_block(void* dst, unsigned int offset, unsigned int len) const
{
  if (!image || imageSize < 0 || uint64_t(offset) + len > uint64_t(imageSize)) {
    memset(dst, 0, len);
    return false;
  }
  memcpy(dst, image + offset, len);
  return true;
}

bool RleFile::eeprom_write_block(const void* src, unsigned int offset, unsigned int len)
{
  if (!image || imageSize < 0 || uint64_t(offset) + len > uint64_t(imageSize))
    return false;
  memcpy(image + offset, src, len);
  return true;
}

// The first usable block is at least 1 in each layout, so 0 never passes and can serve as the
// end-of-chain mark.
bool RleFile::validBlock(unsigned int blk) const
{
  return blk >= unsigned(fsFirstBlock) && blk < fsBlockCount;
}

uint8_t RleFile::EeFsRead(unsigned int blk, unsigned int ofs) const
{
  uint8_t ret = 0;
  eeprom_read_block(&ret, fsBlocksOffset + blk * fsBlockSize + ofs, 1);
  return ret;
}

void RleFile::EeFsWrite(unsigned int blk, unsigned int ofs, uint8_t val)
{
  eeprom_write_block(&val, fsBlocksOffset + blk * fsBlockSize + ofs, 1);
}

unsigned int RleFile::EeFsGetLink(unsigned int blk) const
{
  unsigned int link = EeFsRead(blk, 0);
  if (fsLinkSize == 2)
    link |= unsigned(EeFsRead(blk, 1)) << 8;
  // A link out of the usable range (damaged image) ends the chain.
  return validBlock(link) ? link : 0;
}

void RleFile::EeFsSetLink(unsigned int blk, unsigned int val)
{
  EeFsWrite(blk, 0, uint8_t(val));
  if (fsLinkSize == 2)
    EeFsWrite(blk, 1, uint8_t(val >> 8));
}

// Data offsets count from behind the link, so `ofs` must stay below dataCapacity(): 15 bytes in a
// 16-byte block with a 1-byte link, 62 in a 64-byte block with a 2-byte link.
uint8_t RleFile::EeFsGetDat(unsigned int blk, unsigned int ofs) const
{
  return EeFsRead(blk, ofs + fsLinkSize);
}

void RleFile::EeFsSetDat(unsigned int blk, unsigned int ofs, uint8_t dat)
{
  EeFsWrite(blk, ofs + fsLinkSize, dat);
}

unsigned int RleFile::directoryEntries() const
{
  if (layout == LAYOUT_TARANIS)
    return TARANIS_ENTRIES;
  if (layout == LAYOUT_AVR)
    return fsVersion == 5 ? avrLayouts[1].entries : avrLayouts[0].entries;
  return 0;
}

// An entry is the first block number, in one byte or two on Taranis, followed by two bytes that
// pack a 12-bit size and a 4-bit type.
unsigned int RleFile::dirOffset(unsigned int i) const
{
  return layout == LAYOUT_TARANIS ? 8 + 4 * i : 4 + 3 * i;
}

unsigned int RleFile::dirFirstBlock(unsigned int i) const
{
  if (i >= directoryEntries())
    return 0;
  uint8_t e[2];
  eeprom_read_block(e, dirOffset(i), layout == LAYOUT_TARANIS ? 2 : 1);
  unsigned int blk = layout == LAYOUT_TARANIS ? get16(e) : e[0];
  return validBlock(blk) ? blk : 0;
}

void RleFile::setDirFirstBlock(unsigned int i, unsigned int blk)
{
  if (i >= directoryEntries())
    return;
  uint8_t e[2];
  // Stored low byte first, so the one-byte entries can write just e[0].
  put16(e, blk);
  eeprom_write_block(e, dirOffset(i), layout == LAYOUT_TARANIS ? 2 : 1);
}

unsigned int RleFile::dirSize(unsigned int i) const
{
  if (i >= directoryEntries())
    return 0;
  uint8_t e[2];
  eeprom_read_block(e, dirOffset(i) + (layout == LAYOUT_TARANIS ? 2 : 1), 2);
  return e[0] | ((e[1] & 0x0F) << 8);
}

uint8_t RleFile::dirType(unsigned int i) const
{
  if (i >= directoryEntries())
    return 0;
  uint8_t e = 0;
  eeprom_read_block(&e, dirOffset(i) + (layout == LAYOUT_TARANIS ? 3 : 2), 1);
  return e >> 4;
}

void RleFile::setDirSizeType(unsigned int i, unsigned int size, unsigned int typ)
{
  if (i >= directoryEntries())
    return;
  // The second byte is shared: size 300 (0x12C) with type 2 becomes 0x2C, 0x21. Twelve bits hold
  // sizes up to 4095, and both values must be written together.
  uint8_t e[2] = { uint8_t(size), uint8_t(((size >> 8) & 0x0F) | ((typ & 0x0F) << 4)) };
  eeprom_write_block(e, dirOffset(i) + (layout == LAYOUT_TARANIS ? 2 : 1), 2);
}

// The head sits in bytes 3 and 4 of the Taranis header and in byte 2 of the 8-bit one. A value
// outside the usable blocks counts as an empty list.
unsigned int RleFile::freeListHead() const
{
  unsigned int blk = 0;
  if (taranisFsHeader)
    blk = get16(taranisFsHeader + 3);
  else if (avrFsHeader)
    blk = avrFsHeader[2];
  return validBlock(blk) ? blk : 0;
}

void RleFile::setFreeListHead(unsigned int blk)
{
  if (taranisFsHeader)
    put16(taranisFsHeader + 3, blk);
  else if (avrFsHeader)
    avrFsHeader[2] = uint8_t(blk);
}

// Takes the head of the free list, or returns 0 when the list is empty. The link is read before it
// is cleared; clearing it makes the block the end of its new chain instead of leading on into the
// free list.
unsigned int RleFile::EeFsAlloc()
{
  unsigned int ret = freeListHead();
  if (ret) {
    setFreeListHead(EeFsGetLink(ret));
    EeFsSetLink(ret, 0);
  }
  return ret;
}

// Releases `blk` and everything chained after it by finding the tail and putting the whole chain
// in front of the free list. The caller must already have unlinked it from the file that used it.
void RleFile::EeFsFree(unsigned int blk)
{
  if (!validBlock(blk))
    return;
  unsigned int i = blk;
  // Bounded walk: a damaged chain may loop.
  for (unsigned int n = 0; n < fsBlockCount; n++) {
    unsigned int next = EeFsGetLink(i);
    if (!next)
      break;
    i = next;
  }
  EeFsSetLink(i, freeListHead());
  setFreeListHead(blk);
}

// Counts data bytes, without the links. A fresh version 4 image has blocks 4 to 127 free, so 124 *
// 15 = 1860. The walk is bounded because a damaged list may loop.
unsigned int RleFile::EeFsGetFree()
{
  if (layout != LAYOUT_AVR && layout != LAYOUT_TARANIS)
    return 0;
  unsigned int ret = 0;
  unsigned int i = freeListHead();
  for (unsigned int n = 0; i && n < fsBlockCount; n++) {
    ret += fsBlockSize - fsLinkSize;
    i = EeFsGetLink(i);
  }
  return ret;
}

void RleFile::EeFsCreate(uint8_t* eeprom, int size, Board::Type board, unsigned int version)
{
  this->board = board;
  createVersion = version;
  image = eeprom;
  imageSize = std::max(size, 0);
  avrFsHeader = nullptr;
  taranisFsHeader = nullptr;
  sky9xTable = nullptr;
  openValid = false;

  if (isSky9xFamilyBoard(board)) {
    memset(image, 0xFF, imageSize);
    // The version decides between the two Sky9x layouts; an image that cannot hold the table's
    // block gets the journal.
    if (version >= 217 && imageSize >= int(SKY9X_TABLE_BLOCK)) {
      layout = LAYOUT_SKY9X_TABLE;
      memset(image, 0, SKY9X_TABLE_SLOT_SIZE);
      // The table goes into the second slot with counter 1, where searchFat() will find it, as no
      // other slot carries the magic number.
      uint8_t* table = image + SKY9X_TABLE_SLOT_SIZE;
      put32(table, SKY9X_FAT_MAGIC);
      put32(table + 4, 1);
      for (unsigned int i = 0; i < SKY9X_TABLE_FILES; i++)
        table[8 + i] = uint8_t(i + 1);
      sky9xTable = table;
    }
    else {
      layout = LAYOUT_SKY9X_JOURNAL;
    }
    return;
  }

  if (isHorusBoard(board)) {
    layout = LAYOUT_NONE;
    return;
  }

  unsigned int needed;
  if (isTaranisBoard(board)) {
    layout = LAYOUT_TARANIS;
    fsVersion = 5;
    fsHeaderSize = TARANIS_HEADER_SIZE;
    fsBlockSize = TARANIS_BLOCK_SIZE;
    fsFirstBlock = 1;
    fsBlocksOffset = TARANIS_BLOCKS_OFFSET;
    // One past the last block, because numbering starts at 1: an EEPROM of 32768 bytes gives 508 +
    // 1 = 509, so blocks 1 to 508 are usable and the last ends exactly at the end of the image.
    fsBlockCount = (Boards::getEEpromSize(board) - TARANIS_HEADER_SIZE) / TARANIS_BLOCK_SIZE + 1;
    fsLinkSize = 2;
    needed = Boards::getEEpromSize(board);
  }
  else {
    layout = LAYOUT_AVR;
    const AvrLayout& l = avrVersion5(board) ? avrLayouts[1] : avrLayouts[0];
    fsVersion = l.version;
    fsHeaderSize = l.headerSize;
    fsBlockSize = 16;
    fsFirstBlock = l.firstBlock;
    fsBlocksOffset = l.blocksOffset;
    fsBlockCount = l.blockCount;
    fsLinkSize = 1;
    needed = l.imageSize;
  }
  if (imageSize < int(needed)) {
    // Too small to hold the layout: leave the buffer alone, nothing can be written.
    layout = LAYOUT_NONE;
    return;
  }

  // Zeroed directory entries mean no first block and size 0, so every file starts out empty.
  memset(image, 0, imageSize);
  if (layout == LAYOUT_TARANIS) {
    taranisFsHeader = image;
    image[0] = uint8_t(fsVersion);
    put16(image + 1, fsHeaderSize);
    image[5] = uint8_t(fsBlockSize);
  }
  else {
    avrFsHeader = image;
    image[0] = uint8_t(fsVersion);
    image[1] = uint8_t(fsHeaderSize);
    image[3] = uint8_t(fsBlockSize);
  }
  // Chains all usable blocks into the free list, the last one ending it. This needs the geometry
  // and header pointer set above, as the link and head setters depend on them.
  for (unsigned int i = fsFirstBlock; i < fsBlockCount - 1; i++)
    EeFsSetLink(i, i + 1);
  EeFsSetLink(fsBlockCount - 1, 0);
  setFreeListHead(fsFirstBlock);
}

// Binds an existing image without changing it. On failure the layout stays LAYOUT_NONE, with which
// later reads return 0 and writes are refused.
bool RleFile::EeFsOpen(uint8_t* eeprom, int size, Board::Type board)
{
  this->board = board;
  image = eeprom;
  imageSize = std::max(size, 0);
  avrFsHeader = nullptr;
  taranisFsHeader = nullptr;
  sky9xTable = nullptr;
  openValid = false;
  layout = LAYOUT_NONE;

  if (isSky9xFamilyBoard(board)) {
    if (imageSize < int(Boards::getEEpromSize(board)) || imageSize < int(SKY9X_TABLE_BLOCK))
      return false;
    // The search covers 64 slots of 128 bytes, which is why a full 8192-byte block was required
    // above. If no slot holds a table, the image is taken as a journal.
    searchFat();
    layout = sky9xTable ? LAYOUT_SKY9X_TABLE : LAYOUT_SKY9X_JOURNAL;
    return true;
  }

  if (isHorusBoard(board))
    return true;

  if (isTaranisBoard(board)) {
    unsigned int boardSize = Boards::getEEpromSize(board);
    if (imageSize < int(boardSize) || boardSize < TARANIS_HEADER_SIZE)
      return false;
    fsVersion = image[0];
    fsHeaderSize = TARANIS_HEADER_SIZE;
    fsBlockSize = TARANIS_BLOCK_SIZE;
    fsFirstBlock = 1;
    fsBlocksOffset = TARANIS_BLOCKS_OFFSET;
    fsBlockCount = (boardSize - TARANIS_HEADER_SIZE) / TARANIS_BLOCK_SIZE + 1;
    fsLinkSize = 2;
    if (get16(image + 1) != TARANIS_HEADER_SIZE)
      return false;
    taranisFsHeader = image;
    layout = LAYOUT_TARANIS;
    return true;
  }

  if (imageSize < 2)
    return false;
  const AvrLayout* l = nullptr;
  // The version byte in the image picks the 8-bit layout, not the board, so an image made for a
  // board with the other layout still opens with its own geometry.
  for (const AvrLayout& candidate : avrLayouts) {
    if (candidate.version == image[0])
      l = &candidate;
  }
  if (!l || imageSize < int(l->imageSize) || image[1] != l->headerSize)
    return false;
  fsVersion = l->version;
  fsHeaderSize = l->headerSize;
  fsBlockSize = 16;
  fsFirstBlock = l->firstBlock;
  fsBlocksOffset = l->blocksOffset;
  fsBlockCount = l->blockCount;
  fsLinkSize = 1;
  avrFsHeader = image;
  layout = LAYOUT_AVR;
  return true;
}

// Among the slots with the magic number, the one with the highest counter is the current table.
// Comparing with >= lets a counter of 0 match the initial `best`, and makes the later slot win a
// tie.
void RleFile::searchFat()
{
  sky9xTable = nullptr;
  uint32_t best = 0;
  for (unsigned int i = 0; i < SKY9X_TABLE_SLOTS; i++) {
    uint8_t* slot = image + i * SKY9X_TABLE_SLOT_SIZE;
    if (get32(slot) == SKY9X_FAT_MAGIC && get32(slot + 4) >= best) {
      best = get32(slot + 4);
      sky9xTable = slot;
    }
  }
}

uint8_t RleFile::byte_checksum(const uint8_t* p, unsigned int size)
{
  uint32_t csum = 0;
  while (size--)
    csum += *p++;
  return uint8_t(csum);
}

// The eighth byte must be the sum of the first seven, modulo 256. An erased header of 0xFF bytes
// fails, since 7 * 255 leaves 0xF9, while an all-zero header passes.
bool RleFile::ee32_check_header(const uint8_t* hdr)
{
  return hdr[7] == byte_checksum(hdr, 7);
}

// Picks the current copy from a pair of journal blocks: the second one only if its header is valid
// and either its counter is higher or the first header is unusable. If neither is usable, the
// first block is returned with size 0. A stored length of 0xFFFF counts as 0.
unsigned int RleFile::get_current_block_number(unsigned int block, uint16_t* size)
{
  uint8_t first[8], second[8];
  eeprom_read_block(first, block * SKY9X_JOURNAL_BLOCK, 8);
  eeprom_read_block(second, (block + 1) * SKY9X_JOURNAL_BLOCK, 8);
  auto length = [](const uint8_t* h) { uint16_t s = get16(h + 4); return s == 0xFFFF ? uint16_t(0) : s; };

  if (!ee32_check_header(first)) {
    // Only the first seven bytes are cleared, so the check repeated below passes just when the
    // stored checksum is 0. Such a header then stands for an empty file with counter 0.
    memset(first, 0, 7);
  }
  if (!ee32_check_header(first)) {
    if (ee32_check_header(second)) {
      *size = length(second);
      return block + 1;
    }
    *size = 0;
    return block;
  }
  if (ee32_check_header(second) && get32(second) > get32(first)) {
    *size = length(second);
    return block + 1;
  }
  *size = length(first);
  return block;
}

unsigned int RleFile::sky9xBlockSize() const
{
  return layout == LAYOUT_SKY9X_TABLE ? SKY9X_TABLE_BLOCK : SKY9X_JOURNAL_BLOCK;
}

unsigned int RleFile::sky9xHeaderSize() const
{
  return layout == LAYOUT_SKY9X_TABLE ? SKY9X_TABLE_HEADER : SKY9X_JOURNAL_HEADER;
}

// Resets the cursor, both pending runs and the failure flag, so decoding starts at a control byte.
// Returns the stored type on the chained layouts and 1 on the others.
uint8_t RleFile::openRd(unsigned int i)
{
  offsetInFile = 0;
  chainBlock = 0;
  offsetInBlock = 0;
  zeroRun = 0;
  literalRun = 0;
  writeFailed = 0;
  blockFileSize = 0;
  openValid = false;

  switch (layout) {
    case LAYOUT_AVR:
    case LAYOUT_TARANIS:
      // Here openFile is the directory index; in the two Sky9x layouts below it is the number of
      // the block that holds the file.
      openFile = uint8_t(i);
      openValid = i < directoryEntries();
      chainBlock = dirFirstBlock(i);
      return dirType(i);
    case LAYOUT_SKY9X_TABLE: {
      // In the Sky9x layouts the offset counts from the start of the block, so it begins behind
      // the header; readRlc12() subtracts the header again.
      offsetInFile = SKY9X_TABLE_HEADER;
      if (i < SKY9X_TABLE_SLOT_SIZE - 8 && sky9xTable) {
        uint8_t entry = sky9xTable[8 + i];
        unsigned int blk = entry & 0x7F;
        openFile = uint8_t(blk);
        // Block 0 holds the table; a block past the image holds nothing.
        openValid = blk > 0 && uint64_t(blk + 1) * SKY9X_TABLE_BLOCK <= uint64_t(imageSize);
        // Without the top bit the file was never written: its size stays 0 for reading, but
        // openValid still lets writeSky9x() fill the block. The stored length is capped at what
        // fits behind the header.
        if (openValid && (entry & 0x80)) {
          uint8_t hdr[4];
          eeprom_read_block(hdr, blk * SKY9X_TABLE_BLOCK, 4);
          blockFileSize = std::min<unsigned int>(get16(hdr + 2), SKY9X_TABLE_BLOCK - SKY9X_TABLE_HEADER);
        }
      }
      return 1;
    }
    case LAYOUT_SKY9X_JOURNAL: {
      offsetInFile = SKY9X_JOURNAL_HEADER;
      // File i owns blocks 2 * i and 2 * i + 1, and both must lie inside the image: file 3 needs
      // blocks 6 and 7.
      if (uint64_t(2 * i + 2) * SKY9X_JOURNAL_BLOCK <= uint64_t(imageSize)) {
        uint16_t sz = 0;
        openFile = uint8_t(get_current_block_number(2 * i, &sz));
        blockFileSize = std::min<unsigned int>(sz, SKY9X_JOURNAL_BLOCK - SKY9X_JOURNAL_HEADER);
        openValid = true;
      }
      return 1;
    }
    case LAYOUT_NONE:
      break;
  }
  return 1;
}

unsigned int RleFile::size(unsigned int id)
{
  switch (layout) {
    case LAYOUT_AVR:
    case LAYOUT_TARANIS:
      return dirSize(id);
    case LAYOUT_SKY9X_TABLE:
    case LAYOUT_SKY9X_JOURNAL: {
      // The size is known only after opening, so a copy is opened to leave this object's cursor
      // and pending runs untouched. The copy shares the image, which openRd() only reads.
      RleFile probe = *this;
      probe.openRd(id);
      return probe.blockFileSize;
    }
    case LAYOUT_NONE:
      break;
  }
  return 0;
}

// Reads stored bytes without decoding them, following the links. The result is shorter than `len`
// at the recorded size, or earlier if the chain breaks off.
unsigned int RleFile::read(uint8_t* buf, unsigned int len)
{
  if (layout != LAYOUT_AVR && layout != LAYOUT_TARANIS)
    return 0;
  unsigned int sz = dirSize(openFile);
  if (offsetInFile >= sz)
    return 0;
  len = std::min(len, sz - offsetInFile);
  unsigned int i;
  for (i = 0; i < len; i++) {
    if (!chainBlock)
      break;
    buf[i] = EeFsGetDat(chainBlock, offsetInBlock);
    if (++offsetInBlock >= dataCapacity()) {
      offsetInBlock = 0;
      chainBlock = EeFsGetLink(chainBlock);
    }
  }
  offsetInFile += i;
  return i;
}

// Fills `buf` with up to `len` decoded bytes. What is left of a run stays in zeroRun and
// literalRun, so a file can be read in pieces of any length; raw Sky9x files are simply copied. A
// result below `len` means the data ended, and a bad control byte gives 0 even if bytes were
// already decoded.
unsigned int RleFile::readRlc12(uint8_t* buf, unsigned int len, bool rlc2)
{
  if (layout == LAYOUT_NONE)
    return 0;
  memset(buf, 0, len);

  if (layout == LAYOUT_SKY9X_TABLE || layout == LAYOUT_SKY9X_JOURNAL) {
    if (!openValid)
      return 0;
    unsigned int consumed = offsetInFile - sky9xHeaderSize();
    if (consumed >= blockFileSize)
      return 0;
    unsigned int n = std::min(len, blockFileSize - consumed);
    eeprom_read_block(buf, sky9xBlockSize() * openFile + offsetInFile, n);
    offsetInFile += n;
    return n;
  }

  unsigned int i = 0;
  for (;;) {
    unsigned int l = std::min<unsigned int>(len - i, zeroRun);
    i += l;  // the buffer is already zero
    zeroRun -= l;
    // Zeros left over mean the buffer is full; they open the next call's output.
    if (zeroRun)
      return i;

    l = std::min<unsigned int>(len - i, literalRun);
    unsigned int got = read(buf + i, l);
    i += got;
    literalRun -= got;
    // Either the buffer is full or the file ended inside the run.
    if (literalRun)
      return i;

    uint8_t c;
    if (read(&c, 1) != 1)
      return i;
    RunControl run;
    if (!decodeRunControl(c, rlc2, run))
      return 0;
    zeroRun = uint8_t(run.zeros);
    literalRun = uint8_t(run.literals);
  }
}

void RleFile::create(unsigned int i, unsigned int typ)
{
  // Any chain the file already has is kept, and write() overwrites it from the start; closeTrunc()
  // releases what is not needed.
  openRd(i);
  setDirSizeType(i, 0, typ);
}

// Appends at the cursor and returns `len`, or 0 once a block cannot be had. After a failure some
// bytes may already be in the blocks, but offsetInFile does not count them, so closeTrunc() leaves
// them out of the size. writeFailed stays set until the next openRd().
unsigned int RleFile::write(const uint8_t* buf, unsigned int len)
{
  if ((layout != LAYOUT_AVR && layout != LAYOUT_TARANIS) || !openValid) {
    writeFailed = 1;
    return 0;
  }
  for (unsigned int i = 0; i < len; i++) {
    // Only the first byte of a file without a chain may start one; the new block must also be
    // entered in the directory or the file could not be found again.
    if (!chainBlock && !offsetInFile && !i) {
      unsigned int blk = EeFsAlloc();
      if (!blk) {
        writeFailed = 1;
        return 0;
      }
      chainBlock = blk;
      offsetInBlock = 0;
      setDirFirstBlock(openFile, blk);
    }
    if (!chainBlock) {
      writeFailed = 1;
      return 0;
    }
    // The step to the next block waits until a byte needs it, so a file that exactly fills a block
    // takes no extra one. Blocks of the old chain are reused before new ones are allocated.
    if (offsetInBlock >= dataCapacity()) {
      unsigned int next = EeFsGetLink(chainBlock);
      if (!next) {
        next = EeFsAlloc();
        if (!next) {
          writeFailed = 1;
          return 0;
        }
        EeFsSetLink(chainBlock, next);
      }
      chainBlock = next;
      offsetInBlock = 0;
    }
    EeFsSetDat(chainBlock, offsetInBlock++, buf[i]);
  }
  offsetInFile += len;
  return len;
}

unsigned int RleFile::write1(uint8_t b)
{
  return write(&b, 1);
}

// Records the final size, keeping the type set by create(), and gives back the blocks behind the
// last one used.
void RleFile::closeTrunc()
{
  if ((layout != LAYOUT_AVR && layout != LAYOUT_TARANIS) || !openValid)
    return;
  setDirSizeType(openFile, offsetInFile, dirType(openFile));
  if (chainBlock) {
    unsigned int next = EeFsGetLink(chainBlock);
    if (next) {
      // Cut first: EeFsFree() joins the released blocks to the free list, and a link left in place
      // would lead the file's chain into it.
      EeFsSetLink(chainBlock, 0);
      EeFsFree(next);
    }
  }
}

// Stores a file whole or not at all: one longer than the block's capacity, 8188 bytes in the table
// layout and 4088 in the journal, returns 0 with nothing written.
unsigned int RleFile::writeSky9x(unsigned int i, const uint8_t* buf, unsigned int len)
{
  openRd(i);
  unsigned int capacity = sky9xBlockSize() - sky9xHeaderSize();
  if (!openValid || len > capacity)
    return 0;
  unsigned int base = sky9xBlockSize() * openFile;
  if (layout == LAYOUT_SKY9X_TABLE) {
    uint8_t hdr[4];
    put16(hdr, i);
    put16(hdr + 2, len);
    if (!eeprom_write_block(buf, base + SKY9X_TABLE_HEADER, len) || !eeprom_write_block(hdr, base, 4))
      return 0;
    // Marks the file as written only after both block writes succeeded; openRd() reports size 0
    // without this bit.
    sky9xTable[8 + i] |= 0x80;
  }
  else {
    uint8_t hdr[8];
    put32(hdr, 1);
    put16(hdr + 4, len);
    hdr[6] = 0;
    // Computed last because it covers the seven bytes before it.
    hdr[7] = byte_checksum(hdr, 7);
    if (!eeprom_write_block(buf, base + SKY9X_JOURNAL_HEADER, len) || !eeprom_write_block(hdr, base, 8))
      return 0;
  }
  return len;
}

unsigned int RleFile::writeRlc1(unsigned int i, unsigned int typ, const uint8_t* buf, unsigned int len)
{
  return writeRlc(i, typ, buf, len, false);
}

unsigned int RleFile::writeRlc2(unsigned int i, unsigned int typ, const uint8_t* buf, unsigned int len)
{
  return writeRlc(i, typ, buf, len, true);
}

// Returns how many input bytes were stored, not the compressed size, so callers can compare the
// result with `len`.
unsigned int RleFile::writeRlc(unsigned int i, unsigned int typ, const uint8_t* buf, unsigned int len, bool rlc2)
{
  if (layout == LAYOUT_NONE)
    return 0;
  if (layout == LAYOUT_SKY9X_TABLE || layout == LAYOUT_SKY9X_JOURNAL)
    return writeSky9x(i, buf, len);

  create(i, typ);
  // The encoders read buf[0] at once, so empty input must not reach them; it leaves an entry of
  // size 0. closeTrunc() runs even after a failed encode, so the recorded size matches the
  // completed writes.
  const unsigned int stored = len == 0 ? 0 : rlc2 ? encodeRlc2(buf, len) : encodeRlc1(buf, len);
  closeTrunc();
  return stored;
}

// Holds back a run of 1 to 7 zeros in cnt0 so that it can share a control byte with the literals
// that follow. For 0 0 5 6 7, cnt0 becomes 2 at the 5, and the end of input writes 0xA3 5 6 7.
unsigned int RleFile::encodeRlc2(const uint8_t* buf, unsigned int len)
{
  bool state0 = buf[0] == 0;
  unsigned int cnt = 1;
  unsigned int cnt0 = 0;
  unsigned int p;
  for (p = 1;; p++) {
    // At the end of the input there is no byte to look at, so the state is repeated and p == len
    // alone forces the flush.
    bool nst0 = p < len ? buf[p] == 0 : state0;
    // A run also ends when its count field is full: 63 alone, or 15 for literals that share their
    // control byte with held zeros.
    if (p == len || nst0 != state0 || cnt == 0x3F || (cnt0 && cnt == 0x0F)) {
      if (state0) {
        // Zeros at the very end have no literals to join and must be written on their own.
        if (cnt < 8 && p != len) {
          cnt0 = cnt;
        }
        else if (write1(uint8_t(0x40 | cnt)) != 1) {
          break;
        }
      }
      else {
        uint8_t control = cnt0 ? uint8_t(0x80 | (cnt0 << 4) | cnt) : uint8_t(cnt);
        if (write1(control) != 1 || write(&buf[p - cnt], cnt) != cnt)
          break;
        cnt0 = 0;
      }
      cnt = 0;
      if (p == len)
        return len;
      state0 = nst0;
    }
    cnt++;
  }
  // On failure, the unfinished run and any zeros held back for it do not count as stored.
  return p - cnt - cnt0;
}

// Writes pure runs of up to 127 bytes. Keeping a lone zero among literals saves space: 5 0 6
// becomes 3 5 0 6, four bytes, where three separate runs would take five.
unsigned int RleFile::encodeRlc1(const uint8_t* buf, unsigned int len)
{
  auto flush = [&](bool zeros, unsigned int start, unsigned int cnt) {
    if (zeros)
      return write1(uint8_t(0x80 | cnt)) == 1;
    return write1(uint8_t(cnt)) == 1 && write(buf + start, cnt) == cnt;
  };
  bool run0 = buf[0] == 0;
  unsigned int cnt = 1;
  for (unsigned int p = 1; p < len; p++) {
    bool st0 = buf[p] == 0;
    // A single zero between literal bytes stays in the literal run.
    bool joins = !run0 && st0 && p + 1 < len && buf[p + 1] != 0;
    if ((st0 != run0 && !joins) || cnt == 127) {
      // A failed flush returns the bytes before the current run, the only ones completely stored.
      if (!flush(run0, p - cnt, cnt))
        return p - (cnt & 0x7F);
      run0 = st0;
      cnt = 0;
    }
    cnt++;
  }
  if (!flush(run0, len - cnt, cnt))
    return len - (cnt & 0x7F);
  return len;
}

// Works on arrays alone, apart from any file or image. Input that ends inside a literal run yields
// the bytes that are there, while a bad control byte returns 0 and leaves the output decoded so
// far in `dst`.
unsigned int importRlc(QByteArray& dst, const QByteArray& src, unsigned int rlcVersion)
{
  dst.clear();
  unsigned int zeroRun = 0;
  unsigned int literalRun = 0;
  int pos = 0;
  const int n = src.size();
  for (;;) {
    // Zeros are added before the end check, since a final control byte may announce zeros with no
    // input left after it.
    if (zeroRun) {
      dst.append(int(zeroRun), '\0');
      zeroRun = 0;
    }
    if (pos >= n)
      break;
    if (literalRun) {
      int take = std::min<int>(int(literalRun), n - pos);
      dst.append(src.constData() + pos, take);
      pos += take;
      literalRun = 0;
      if (pos >= n)
        break;
    }
    RunControl run;
    if (!decodeRunControl(uint8_t(src[pos++]), rlcVersion == 2, run))
      return 0;
    zeroRun = run.zeros;
    literalRun = run.literals;
  }
  return dst.size();
}
