/*
 * Finds, reads, writes and deletes a named style sheet, which exists as a built-in resource and as
 * an optional custom file. setUp() works out both paths once, load() picks between them, and
 * read() does the reading for each choice. Text, result and message are shared state that the next
 * operation overwrites. The message is set on success as well, so only the returned bool tells
 * whether a call worked.
 */
#include "stylesheet.h"

#include "htmlhelpers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

Stylesheet::Stylesheet(const QString& name) : mResult(false), mName(name)
{
  setUp();
}

Stylesheet::Stylesheet(const QString& name, StyleType type) : mResult(false), mName(name)
{
  setUp();
  load(type);
}

void Stylesheet::setUp()
{
  initPrintingResources();
  // Qt lists the writable location first. With no location mFolder stays empty, which update()
  // tests before it writes.
  const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
  mFolder = folders.isEmpty() ? QString() : folders.first();
  mCustomPath = mFolder + "/" + mName;
  mDefaultPath = ":/themes/default/" + mName;
}

bool Stylesheet::load(StyleType type)
{
  mResult = false;
  // The cast allows a case for 0, which is no enumerator and is treated as the default sheet. Any
  // other unknown value returns false and leaves text and message as they were.
  switch ((int)type) {
    case 0:
    case STYLE_TYPE_DEFAULT:
      read(mDefaultPath);
      break;
    case STYLE_TYPE_CUSTOM:
      read(mCustomPath);
      break;
    case STYLE_TYPE_EFFECTIVE:
      // The custom copy wins when it can be read. Otherwise the second read replaces text, result
      // and message, so if both fail the message names the default path.
      if (!read(mCustomPath))
        read(mDefaultPath);
      break;
    default:
      break;
  }
  return mResult;
}

bool Stylesheet::read(const QString& path)
{
  mResult = false;
  // Cleared up front, so a failed read never leaves the text of an earlier load behind.
  mText.clear();
  QFile file(path);
  if (file.exists() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream in(&file);
    if (in.status() == QTextStream::Ok) {
      mText = in.readAll();
      // The status is asked again after reading; text from a read that broke off halfway is thrown
      // away.
      if (in.status() == QTextStream::Ok)
        mResult = true;
      else
        mText.clear();
    }
    file.close();
  }
  if (mResult)
    mErrorMsg = tr("Style sheet data read from '%1'").arg(QDir::toNativeSeparators(path));
  else
    mErrorMsg = tr("Style sheet data unable to be read from '%1'").arg(QDir::toNativeSeparators(path));
  qDebug() << mErrorMsg;
  return mResult;
}

bool Stylesheet::update()
{
  mResult = false;
  mErrorMsg.clear();
  QDir dir(mFolder);
  // mkpath(".") creates mFolder itself along with missing parents. If that fails, the exists()
  // test below skips the writing and this message stands.
  if (mFolder.isEmpty() || (!dir.exists() && !dir.mkpath(".")))
    mErrorMsg = tr("Cannot create folder '%1'").arg(QDir::toNativeSeparators(mFolder));
  if (!mFolder.isEmpty() && dir.exists()) {
    QFile file(mCustomPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
      mErrorMsg = tr("Cannot open file for writing '%1': Error: %2")
                    .arg(QDir::toNativeSeparators(mCustomPath), file.errorString());
    }
    else {
      QTextStream out(&file);
      if (out.status() == QTextStream::Ok) {
        out << mText;
        // Pushes the stream's own buffer into the file, so the status checked next covers the
        // whole text.
        out.flush();
      }
      // A short write (a full disk) shows only when the file's buffer is flushed.
      if (out.status() == QTextStream::Ok && file.flush() && file.error() == QFileDevice::NoError) {
        mResult = true;
        mErrorMsg = tr("Style sheet written to '%1'").arg(QDir::toNativeSeparators(mCustomPath));
      }
      else if (out.status() != QTextStream::Ok) {
        mErrorMsg = tr("Cannot write to file '%1': Error: %2")
                      .arg(QDir::toNativeSeparators(mCustomPath), file.errorString());
      }
      else {
        mErrorMsg = tr("Cannot flush buffer for file '%1': Error: %2")
                      .arg(QDir::toNativeSeparators(mCustomPath), file.errorString());
      }
      // Closed only after flush() and errorString(), because close() gives no result and resets
      // the file's error.
      file.close();
    }
  }
  qDebug() << mErrorMsg;
  return mResult;
}

bool Stylesheet::deleteCustom()
{
  // Removing a file that does not exist also gives false. The loaded text stays in memory either
  // way.
  mResult = QFile::remove(mCustomPath);
  if (mResult)
    mErrorMsg = tr("Custom style sheet deleted: '%1'").arg(QDir::toNativeSeparators(mCustomPath));
  else
    mErrorMsg = tr("Unable to delete custom style sheet: '%1'").arg(QDir::toNativeSeparators(mCustomPath));
  qDebug() << mErrorMsg;
  return mResult;
}
