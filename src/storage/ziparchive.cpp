/*
 * Wraps libzip to read and build zip archives in memory. An object is closed, reading or writing:
 * openForReading allows contains, entryNames and extract, while startWriting allows add and then
 * finish, which hands out the bytes. Both openers close what was open before. The object holds its
 * own reference to the libzip source beside the archive's, so the source outlives the archive and
 * the written bytes can be read back.
 */
#include "ziparchive.h"

#include "regularfile.h"

#include <zip.h>

ZipArchive::ZipArchive() : archive(nullptr), source(nullptr), writing(false)
{
}

ZipArchive::~ZipArchive()
{
  close();
}

// Drops all changes not yet finished. It may be called in any state and more than once, since each
// pointer is cleared after its release.
void ZipArchive::close()
{
  if (archive) {
    zip_discard(archive);  // also releases the source's reference held by the archive
    archive = nullptr;
  }
  if (source) {
    zip_source_free(source);
    source = nullptr;
  }
  writing = false;
}

bool ZipArchive::openForReading(const QByteArray& data)
{
  close();
  // The source is created without a copy and points into these bytes, so the member must stay
  // unchanged while it exists. That is also why close comes before the assignment.
  readData = data;
  zip_error_t ze;
  zip_error_init(&ze);
  source = zip_source_buffer_create(readData.constData(), readData.size(), 0, &ze);
  if (!source) {
    m_error = QString::fromLocal8Bit(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return false;
  }
  // A successful open takes over one reference; this second one belongs to the object and is
  // released in close.
  zip_source_keep(source);
  archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
  if (!archive) {
    m_error = QString::fromLocal8Bit(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    zip_source_free(source);  // the reference the failed open did not take
    zip_source_free(source);
    source = nullptr;
    return false;
  }
  zip_error_fini(&ze);
  return true;
}

bool ZipArchive::contains(const QString& name) const
{
  return archive && !writing && zip_name_locate(archive, name.toLocal8Bit().constData(), ZIP_FL_NOCASE) >= 0;
}

QStringList ZipArchive::entryNames() const
{
  QStringList names;
  if (!archive || writing)
    return names;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; i++)
    names.append(QString::fromUtf8(zip_get_name(archive, i, 0)));
  return names;
}

bool ZipArchive::extract(const QString& name, QByteArray& out, qint64 maxSize)
{
  if (!archive || writing) {
    m_error = tr("The archive is not open");
    return false;
  }
  zip_int64_t index = zip_name_locate(archive, name.toLocal8Bit().constData(), ZIP_FL_NOCASE);
  if (index < 0) {
    m_error = tr("The archive holds no entry %1").arg(RegularFile::shown(name));
    return false;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  // The size must be known here, as both the limit check and the buffer depend on it.
  if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    m_error = QString::fromLocal8Bit(zip_strerror(archive));
    return false;
  }
  // Refused before any memory is reserved or data unpacked; an entry of exactly maxSize bytes
  // still passes.
  if (st.size > zip_uint64_t(maxSize)) {
    m_error = tr("Entry %1 declares %2 bytes, at most %3 are allowed").arg(RegularFile::shown(name)).arg(st.size).arg(maxSize);
    return false;
  }
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) {
    m_error = QString::fromLocal8Bit(zip_strerror(archive));
    return false;
  }
  QByteArray data(int(st.size), '\0');
  zip_int64_t got = st.size ? zip_fread(file, data.data(), st.size) : 0;
  // One byte more than declared would mean a lying header.
  char extra;
  zip_int64_t more = zip_fread(file, &extra, 1);
  zip_fclose(file);
  // A failed extra read gives -1 and so counts as damage too. An empty entry skips the first read
  // and must still end at once.
  if (got != zip_int64_t(st.size) || more != 0) {
    m_error = tr("Entry %1 is damaged").arg(RegularFile::shown(name));
    return false;
  }
  out = data;
  return true;
}

bool ZipArchive::startWriting()
{
  close();
  zip_error_t ze;
  zip_error_init(&ze);
  source = zip_source_buffer_create(nullptr, 0, 0, &ze);
  if (!source) {
    m_error = QString::fromLocal8Bit(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return false;
  }
  zip_source_keep(source);
  // The source starts empty and receives the archive's bytes when finish closes it.
  archive = zip_open_from_source(source, ZIP_TRUNCATE, &ze);
  if (!archive) {
    m_error = QString::fromLocal8Bit(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    zip_source_free(source);
    zip_source_free(source);
    source = nullptr;
    return false;
  }
  zip_error_fini(&ze);
  writing = true;
  return true;
}

bool ZipArchive::add(const QString& name, const QByteArray& data)
{
  if (!archive || !writing) {
    m_error = tr("The archive is not being written");
    return false;
  }
  // The buffer source owns a copy, so the bytes live until the archive is finished.
  void* copy = nullptr;
  if (!data.isEmpty()) {
    // Must be malloc, since the last argument of zip_source_buffer tells libzip to release the
    // block with free.
    copy = malloc(data.size());
    if (!copy) {
      m_error = tr("Out of memory");
      return false;
    }
    memcpy(copy, data.constData(), data.size());
  }
  zip_source_t* entry = zip_source_buffer(archive, copy, data.size(), 1);
  if (!entry) {
    free(copy);
    m_error = QString::fromLocal8Bit(zip_strerror(archive));
    return false;
  }
  // On success the archive owns the entry source. On failure it is still ours, and freeing it
  // releases the copied bytes too, so they must not be freed again. An entry of the same name is
  // replaced.
  zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), entry, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(entry);
    m_error = QString::fromLocal8Bit(zip_strerror(archive));
    return false;
  }
  // With a fixed time the entries do not depend on when they were saved.
  if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 6) != 0 ||
      zip_file_set_mtime(archive, index, FIXED_MTIME, 0) != 0) {
    m_error = QString::fromLocal8Bit(zip_strerror(archive));
    return false;
  }
  return true;
}

bool ZipArchive::finish(QByteArray& out)
{
  if (!archive || !writing) {
    m_error = tr("The archive is not being written");
    return false;
  }
  // Counted now because a successful zip_close frees the archive handle.
  const zip_int64_t entries = zip_get_num_entries(archive, 0);
  if (zip_close(archive) != 0) {
    m_error = QString::fromLocal8Bit(zip_strerror(archive));
    return false;  // still open: close() discards it
  }
  archive = nullptr;
  writing = false;
  QByteArray bytes;
  if (entries <= 0) {
    // libzip leaves an empty archive as no bytes: write the end record alone.
    bytes = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
  }
  else {
    zip_stat_t st;
    zip_stat_init(&st);
    // The archive is gone by now, and only the object's own reference keeps the source readable.
    // After a failure here, close releases it.
    if (zip_source_stat(source, &st) != 0 || zip_source_open(source) != 0) {
      m_error = tr("Cannot read the archive back");
      return false;
    }
    bytes.resize(int(st.size));
    zip_int64_t got = zip_source_read(source, bytes.data(), st.size);
    zip_source_close(source);
    if (got != zip_int64_t(st.size)) {
      m_error = tr("Cannot read the archive back");
      return false;
    }
  }
  zip_source_free(source);
  source = nullptr;
  out = bytes;
  return true;
}
